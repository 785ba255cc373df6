# The languages the game speaks, from translations/languages.txt:
#   TESSOLO_LANGUAGES          the translated ones' codes (each has a .ts file)
#   TESSOLO_LANGUAGE_SOURCE    a source of the core library that names them all
#                              for the program (their codes and English names,
#                              marked for translation)
#   TESSOLO_MAN_LANGUAGES      "English, German, French and Spanish"
#   TESSOLO_MAN_LANGUAGE_CODES the codes with their names, as the manual page
#                              sets them
set(tessolo_language_list ${CMAKE_SOURCE_DIR}/translations/languages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tessolo_language_list})
file(STRINGS ${tessolo_language_list} tessolo_language_lines REGEX "^[a-z][a-z] ")

set(TESSOLO_LANGUAGES)
set(tessolo_language_rows)
set(tessolo_names)
set(tessolo_translated_man)
set(tessolo_english_man)
foreach(line ${tessolo_language_lines})
  string(REGEX MATCH "^([a-z][a-z]) +([^ ]+)" _ "${line}")
  set(code ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" name)
  string(APPEND tessolo_language_rows "        {\"${code}\", QT_TRANSLATE_NOOP(\"CommandLine\", \"${name}\")},\n")
  list(APPEND tessolo_names "${name}")
  if(code STREQUAL "en")
    set(tessolo_english_man ".B ${code}\n(${name})")
  else()
    list(APPEND TESSOLO_LANGUAGES ${code})
    list(APPEND tessolo_translated_man ".B ${code}\n(${name}),")
  endif()
endforeach()

# "A, B, C and D"; "... (Spanish) or\n.B en\n(English)".
list(POP_BACK tessolo_names tessolo_last_name)
list(JOIN tessolo_names ", " TESSOLO_MAN_LANGUAGES)
string(APPEND TESSOLO_MAN_LANGUAGES " and ${tessolo_last_name}")
list(JOIN tessolo_translated_man "\n" TESSOLO_MAN_LANGUAGE_CODES)
string(REGEX REPLACE ",$" " or" TESSOLO_MAN_LANGUAGE_CODES "${TESSOLO_MAN_LANGUAGE_CODES}")
string(APPEND TESSOLO_MAN_LANGUAGE_CODES "\n${tessolo_english_man}")

set(TESSOLO_LANGUAGE_SOURCE ${CMAKE_BINARY_DIR}/generated/language_rows.cpp)
set(tessolo_language_text "// Made by the build from translations/languages.txt: change that list, not this.
#include \"core/languages.h\"

namespace tessolo {

std::span<const LanguageRow> languageRows()
{
    static constexpr LanguageRow rows[] = {
${tessolo_language_rows}    };
    return rows;
}

}  // namespace tessolo
")
# Written only when it changes, so that a configure rebuilds nothing.
file(CONFIGURE OUTPUT ${TESSOLO_LANGUAGE_SOURCE} CONTENT "${tessolo_language_text}" @ONLY)
