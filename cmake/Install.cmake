# Installs the game as desktops expect a game: the binary, its content under
# share/ravelin/, and the desktop entry, icons, AppStream metainfo and the
# Debian changelog and copyright under their common names. `cpack -G DEB`
# packages the same tree.
include(GNUInstallDirs)

set(RAVELIN_APP_ID com.ravelin.game)
# The installed game looks for its content here, relative to its binary.
set(RAVELIN_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/ravelin)
set(RAVELIN_RELEASE_DATE 2027-01-04)
set(RAVELIN_PACKAGE_MAINTAINER "The Ravelin developers <developers@ravelin.invalid>"
    CACHE STRING "The package's Maintainer field: a name and a mail address that reaches them")

# Debian keeps games in games/ under /usr and /usr/local; any other prefix
# (~/.local, /opt/ravelin) keeps bin/, which is where its owner's PATH looks.
# Known only at install time, since `cmake --install --prefix` and cpack
# choose the prefix then.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\" OR CMAKE_INSTALL_PREFIX STREQUAL \"/usr/local\")
    set(RAVELIN_BINDIR ${RAVELIN_GAMES_BINDIR})
  else()
    set(RAVELIN_BINDIR ${CMAKE_INSTALL_BINDIR})
  endif()")
install(TARGETS ravelin RUNTIME DESTINATION "\${RAVELIN_BINDIR}")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content DESTINATION ${RAVELIN_DATA_SUBDIR})
if(EXISTS ${CMAKE_SOURCE_DIR}/assets)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets DESTINATION ${RAVELIN_DATA_SUBDIR})
endif()

# The menu starts the binary where it was put, whether or not its folder is
# on the PATH the desktop session was given.
set(RAVELIN_DESKTOP_TEMPLATE ${CMAKE_SOURCE_DIR}/packaging/linux/${RAVELIN_APP_ID}.desktop.in)
install(CODE "
  set(RAVELIN_EXEC \"\${CMAKE_INSTALL_PREFIX}/\${RAVELIN_BINDIR}/ravelin\")
  configure_file(${RAVELIN_DESKTOP_TEMPLATE} ${CMAKE_BINARY_DIR}/packaging/${RAVELIN_APP_ID}.desktop @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES ${CMAKE_BINARY_DIR}/packaging/${RAVELIN_APP_ID}.desktop)")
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

# What Debian asks of every package: its changelog, compressed as the policy
# says, and a machine-readable copyright file.
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(RAVELIN_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${RAVELIN_CHANGELOG}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${RAVELIN_CHANGELOG}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(ravelin_changelog ALL DEPENDS ${RAVELIN_CHANGELOG})
install(FILES ${RAVELIN_CHANGELOG} ${CMAKE_SOURCE_DIR}/packaging/linux/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ravelin)

set(CPACK_PACKAGE_NAME ravelin)
set(CPACK_PACKAGE_VENDOR "The Ravelin developers")
set(CPACK_PACKAGE_CONTACT "${RAVELIN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RAVELIN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person shooter played with touch, mouse or gamepad")
# dpkg shows the description's lines as they are: each under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Ravelin is a single-player first-person shooter: waves of enemies on three\n\
maps, six modes, a store of weapons and companions, and keyboard, mouse,\n\
gamepad and touch controls.")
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
