# The installed game, `cmake --install` and `make package`, laid out as Debian
# lays out games:
#   games/tessolo                              the program
#   lib/games/tessolo/tessolo-sound.so         its sound plugin, loaded on the first sound
#   share/games/tessolo/                       Images/, wav/ and the default saved files
#   share/applications/ID.desktop              the menu entry, which names the program by its full path
#   share/metainfo/ID.metainfo.xml             the software centre's description
#   share/icons/hicolor/*/apps/ID.{png,svg}    the icons
#   share/man/man6/tessolo.6.gz                the manual page
#   share/doc/tessolo/                         the licence (copyright), the changelog and the README
# ID is TESSOLO_APP_ID. Each player's saved files live in the player's own
# folder (~/.local/share/tessolo), seeded from share/games/tessolo on the first
# start; no installed folder is ever one (see src/core/game_folder.h), so an
# install or an uninstall never touches a file the game wrote.
# The default saved files as the generator writes them, apart from the build's
# game folder, where `make run` keeps a developer's own options and times.
set(TESSOLO_DEFAULTS_DIR ${CMAKE_BINARY_DIR}/installed-defaults)
set(TESSOLO_DEFAULT_FILES ${TESSOLO_DEFAULTS_DIR}/lastgame.inf ${TESSOLO_DEFAULTS_DIR}/highscore.inf)
add_custom_command(
  OUTPUT ${TESSOLO_DEFAULT_FILES}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${TESSOLO_DEFAULT_FILES}
  COMMAND tessolo_assets --saved-files ${TESSOLO_DEFAULTS_DIR}
  DEPENDS tessolo_assets
  COMMENT "Writing the default saved files of the installed game"
  VERBATIM)
add_custom_target(installed_defaults ALL DEPENDS ${TESSOLO_DEFAULT_FILES})

# The menu entry's Exec is the program's full path, known only once the
# prefix is (`cmake --install --prefix P`): it is written at install time, so
# the menu starts the game whatever PATH holds.
set(TESSOLO_EXEC @TESSOLO_EXEC@)
configure_file(${CMAKE_SOURCE_DIR}/data/tessolo.desktop.in ${CMAKE_BINARY_DIR}/data/${TESSOLO_APP_ID}.desktop.in @ONLY)
unset(TESSOLO_EXEC)
configure_file(${CMAKE_SOURCE_DIR}/data/tessolo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${TESSOLO_APP_ID}.metainfo.xml @ONLY)

# The manual page and the changelog, compressed as Debian keeps them (most
# compressed, no time stamp or name inside).
set(TESSOLO_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(TESSOLO_MANUAL_PAGE ${TESSOLO_DOC_DIR}/tessolo.6.gz)
set(TESSOLO_CHANGELOG ${TESSOLO_DOC_DIR}/changelog.gz)
configure_file(${CMAKE_SOURCE_DIR}/data/tessolo.6.in ${TESSOLO_DOC_DIR}/tessolo.6 @ONLY)
foreach(pair "${TESSOLO_DOC_DIR}/tessolo.6|${TESSOLO_MANUAL_PAGE}" "${CMAKE_SOURCE_DIR}/data/changelog|${TESSOLO_CHANGELOG}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(
    OUTPUT ${to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSOLO_DOC_DIR}
    COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" ${from} ${to}
    DEPENDS ${from}
    VERBATIM)
endforeach()
add_custom_target(game_docs ALL DEPENDS ${TESSOLO_MANUAL_PAGE} ${TESSOLO_CHANGELOG})

# What an installation takes, and nothing more: `make install` and
# `make package` build this alone, never the tests or the benchmarks.
add_custom_target(installed_game)
add_dependencies(installed_game tessolo tessolo_sound game_assets installed_defaults game_icons game_docs)

install(TARGETS tessolo RUNTIME DESTINATION ${TESSOLO_INSTALL_BINDIR})
# The sound plugin, which the program looks for there when it is not beside it.
install(TARGETS tessolo_sound LIBRARY DESTINATION ${TESSOLO_PLUGIN_DIR})
install(DIRECTORY ${TESSOLO_GAME_DIR}/Images ${TESSOLO_GAME_DIR}/wav DESTINATION ${TESSOLO_INSTALL_DATADIR})
install(FILES ${TESSOLO_DEFAULT_FILES} DESTINATION ${TESSOLO_INSTALL_DATADIR})
install(CODE "
  set(TESSOLO_DESKTOP_IN \"${CMAKE_BINARY_DIR}/data/${TESSOLO_APP_ID}.desktop.in\")
  set(TESSOLO_DESKTOP_OUT \"${CMAKE_BINARY_DIR}/data/installed/${TESSOLO_APP_ID}.desktop\")
  set(TESSOLO_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${TESSOLO_INSTALL_BINDIR}/tessolo\")
  set(TESSOLO_APPLICATIONS_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/install_desktop_entry.cmake\")")
install(FILES ${CMAKE_BINARY_DIR}/data/${TESSOLO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TESSOLO_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessolo RENAME copyright)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${TESSOLO_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessolo)
install(FILES ${TESSOLO_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# `make package`: a Debian package, its library dependencies worked out by
# dpkg-shlibdeps; the fonts the screens are drawn in are named by hand. The
# sound plugin lies outside the library folders, so the package runs no
# ldconfig.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessolo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessolo developers")
set(CPACK_PACKAGE_CONTACT "The Tessolo developers <tessolo@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture logic puzzle")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Fill a 4x4, 5x5 or 6x6 grid with pictures so that no picture repeats in\n"
    "any row, column or coloured region. Several picture sets per board size,\n"
    "three levels, and the five fastest times of each size and level.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TESSOLO_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-quicksand | fonts-comfortaa, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine")
include(CPack)
