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
configure_file("${TESSOLO_DESKTOP_IN}" "${TESSOLO_DESKTOP_OUT}" @ONLY)
file(INSTALL DESTINATION "${TESSOLO_APPLICATIONS_DIR}" TYPE FILE FILES "${TESSOLO_DESKTOP_OUT}")
