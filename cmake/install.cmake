# The installed game, `cmake --install` and `make package`:
#   bin/tessolo                               the program
#   lib/.../tessolo/tessolo-sound.so           its sound plugin, loaded on the first sound
#   share/tessolo/                            Images/, wav/ and the default saved files
#   share/applications/ID.desktop             the menu entry
#   share/metainfo/ID.metainfo.xml            the software centre's description
#   share/icons/hicolor/*/apps/ID.{png,svg}   the icons
#   share/doc/tessolo/                        the licence and the README
# ID is TESSOLO_APP_ID. Each player's saved files live in the player's own
# folder, never in share/tessolo (see src/core/game_folder.h).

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

configure_file(${CMAKE_SOURCE_DIR}/data/tessolo.desktop.in ${CMAKE_BINARY_DIR}/data/${TESSOLO_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/tessolo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${TESSOLO_APP_ID}.metainfo.xml @ONLY)

install(TARGETS tessolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound plugin, which the program looks for there when it is not beside it.
install(TARGETS tessolo_sound LIBRARY DESTINATION ${TESSOLO_PLUGIN_DIR})
install(DIRECTORY ${TESSOLO_GAME_DIR}/Images ${TESSOLO_GAME_DIR}/wav
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tessolo)
install(FILES ${TESSOLO_DEFAULT_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessolo)
install(FILES ${CMAKE_BINARY_DIR}/data/${TESSOLO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${TESSOLO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TESSOLO_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessolo RENAME copyright)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessolo)

# `make package`: a Debian package, its library dependencies worked out by
# dpkg-shlibdeps; the fonts the screens are drawn in are named by hand.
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
