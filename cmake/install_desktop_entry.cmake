# Writes the menu entry at install time with the program's full path in its
# Exec, quoted as the desktop entry rules ask when the path holds a character
# they reserve, and installs it. Given: TESSOLO_DESKTOP_IN, TESSOLO_DESKTOP_OUT,
# TESSOLO_PROGRAM and TESSOLO_APPLICATIONS_DIR.
set(exec "${TESSOLO_PROGRAM}")
if(exec MATCHES "[^A-Za-z0-9_./+@,:=-]")
  # Inside the quotes a backslash, a quote, a backquote and a dollar are
  # escaped; then the whole value is a desktop string, whose backslashes
  # are doubled again.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
# A per cent sign starts a field code.
string(REPLACE "%" "%%" exec "${exec}")
set(TESSOLO_EXEC "${exec}")
# A folder of this install's own: installs into other prefixes from the same
# build may run at the same time (the tests' do).
string(RANDOM LENGTH 16 own)
get_filename_component(name "${TESSOLO_DESKTOP_OUT}" NAME)
get_filename_component(folder "${TESSOLO_DESKTOP_OUT}" DIRECTORY)
set(entry "${folder}/${own}/${name}")
configure_file("${TESSOLO_DESKTOP_IN}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${TESSOLO_APPLICATIONS_DIR}" TYPE FILE FILES "${entry}")
file(REMOVE_RECURSE "${folder}/${own}")
