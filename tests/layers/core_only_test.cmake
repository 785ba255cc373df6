# A rules library refuses every header beyond Qt Core at compile time: small
# sources compiled with the very line the build compiles one of its files with
# (from compile_commands.json). Qt Core's own header must compile, so the line
# is a working one; each header of Qt Gui, Widgets or Multimedia must stop the
# compiler, named by module with the core_only message, or not be found at all.
# The game needs no Qt Multimedia, so a machine may lack it: a stand-in of its
# header, searched after every folder of the line, begins as Qt's does, so the
# Multimedia case stops at the same guard with or without Qt's own.
#   cmake -DCOMPILE_COMMANDS=FILE -DSOURCE=FILE -DWORK=DIR -P core_only_test.cmake
# SOURCE is one file of the library under test.
foreach(var COMPILE_COMMANDS SOURCE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "core_only_test: ${var} is not given")
  endif()
endforeach()

# The entry of SOURCE, found as text first: parsing the whole file once per
# entry would take seconds.
file(READ ${COMPILE_COMMANDS} commands)
set(line "")
string(FIND "${commands}" "\"file\": \"${SOURCE}\"" at)
if(NOT at EQUAL -1)
  string(SUBSTRING "${commands}" 0 ${at} before)
  string(FIND "${before}" "{" start REVERSE)
  string(SUBSTRING "${commands}" ${start} -1 rest)
  string(FIND "${rest}" "}" end)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" 0 ${end} entry)
  string(JSON line GET "${entry}" command)
  string(JSON directory GET "${entry}" directory)
endif()
if(line STREQUAL "")
  message(FATAL_ERROR "core_only_test: ${SOURCE} has no compile line in ${COMPILE_COMMANDS}")
endif()

# The compile line without its output, its dependency file and its source:
# the scratch source is only checked, nothing is written, and the first error
# ends it.
separate_arguments(words UNIX_COMMAND "${line}")
set(flags "")
set(skip 0)
foreach(word IN LISTS words)
  if(skip)
    set(skip 0)
  elseif(word MATCHES "^-(o|c|MT|MF|MQ)$")
    set(skip 1)
  elseif(NOT word MATCHES "^-(MD|MMD)$")
    list(APPEND flags "${word}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/stand_in/QtMultimedia/QSoundEffect "#include <QtMultimedia/qtmultimediaglobal.h>\n")
list(APPEND flags -idirafter ${WORK}/stand_in)
set(failures 0)
# include | pass, or the text the compiler must stop with
set(cases
  "<QString>|pass"
  "\"core/twips.h\"|pass"
  "<QtWidgets/QWidget>|the rules library is Qt Core only: Qt Widgets"
  "<QWidget>|QWidget: No such file"
  "<QtWidgets/QLabel>|the rules library is Qt Core only: Qt Widgets"
  "<QtGui/QImage>|the rules library is Qt Core only: Qt Gui"
  "<QImage>|QImage: No such file"
  "<QtGui/QColor>|the rules library is Qt Core only: Qt Gui"
  "<QtMultimedia/QSoundEffect>|the rules library is Qt Core only: Qt Multimedia"
)
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 header)
  list(GET parts 1 expected)
  math(EXPR n "${n} + 1")
  set(scratch ${WORK}/probe_${n}.cpp)
  file(WRITE ${scratch} "#include ${header}\n")
  execute_process(COMMAND ${flags} -fsyntax-only -Wfatal-errors ${scratch}
                  WORKING_DIRECTORY ${directory}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "pass")
    if(NOT status EQUAL 0)
      message("FAIL: #include ${header} should compile with the line of ${SOURCE}:\n${out}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(status EQUAL 0)
    message("FAIL: #include ${header} compiled with the line of ${SOURCE}")
    math(EXPR failures "${failures} + 1")
  else()
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
      message("FAIL: #include ${header} failed, but without \"${expected}\":\n${out}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${n} cases failed")
endif()
message("${n} cases: the line of ${SOURCE} sees Qt Core only")
