# Installs the game as desktops expect a game: the binary in bin/, its
# content under share/ravelin/, and the desktop entry, icons and AppStream
# metainfo under their common names. `cpack -G DEB` packages the same tree.
include(GNUInstallDirs)

set(RAVELIN_APP_ID com.ravelin.game)
# The installed game looks for its content here, relative to bin/.
set(RAVELIN_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/ravelin)

install(TARGETS ravelin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content DESTINATION ${RAVELIN_DATA_SUBDIR})
if(EXISTS ${CMAKE_SOURCE_DIR}/assets)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets DESTINATION ${RAVELIN_DATA_SUBDIR})
endif()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${RAVELIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/${RAVELIN_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${RAVELIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${RAVELIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by the game's own picture code when the game is built.
set(RAVELIN_ICON_DIR ${CMAKE_BINARY_DIR}/packaging/icons)
add_custom_command(
  OUTPUT ${RAVELIN_ICON_DIR}/256x256/apps/${RAVELIN_APP_ID}.png
  COMMAND ravelin-icons ${RAVELIN_ICON_DIR} ${RAVELIN_APP_ID}
  DEPENDS ravelin-icons
  COMMENT "Drawing the game's icons")
add_custom_target(ravelin_icons ALL DEPENDS ${RAVELIN_ICON_DIR}/256x256/apps/${RAVELIN_APP_ID}.png)
install(DIRECTORY ${RAVELIN_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual page is the game's own --help, made when the game is built.
find_program(RAVELIN_HELP2MAN help2man)
if(RAVELIN_HELP2MAN)
  set(RAVELIN_MANUAL ${CMAKE_BINARY_DIR}/packaging/ravelin.6.gz)
  add_custom_command(
    OUTPUT ${RAVELIN_MANUAL}
    COMMAND ${RAVELIN_HELP2MAN} --no-info --section 6 --name "first-person shooter played with touch, mouse or gamepad"
            --output ${CMAKE_BINARY_DIR}/packaging/ravelin.6 $<TARGET_FILE:ravelin>
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/ravelin.6
    DEPENDS ravelin
    COMMENT "Making the manual page from ravelin --help")
  add_custom_target(ravelin_manual ALL DEPENDS ${RAVELIN_MANUAL})
  install(FILES ${RAVELIN_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man is missing, so the install has no manual page")
endif()

set(CPACK_PACKAGE_NAME ravelin)
set(CPACK_PACKAGE_VENDOR "The Ravelin developers")
set(CPACK_PACKAGE_CONTACT "The Ravelin developers <ravelin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person shooter played with touch, mouse or gamepad")
set(CPACK_PACKAGE_DESCRIPTION
    "Ravelin is a single-player first-person shooter: waves of enemies on three maps, six modes, a store of weapons and companions, keyboard, mouse, gamepad and touch controls.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The font every text is set in, and EGL, which SDL opens at run time; the
# leaderboard's one web request loads libcurl when it is first made.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcurl4")
include(CPack)
