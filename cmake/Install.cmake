# Installs Tarnholt the way a Linux desktop expects it (cmake --install, DESTDIR honoured) and
# packs the same tree as a Debian package (cpack -G DEB).
include(GNUInstallDirs)

if(NOT TARGET tarnholt)
  return()
endif()

set(TARNHOLT_APP_ID com.orrelsoft.tarnholt)
set(TARNHOLT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TARNHOLT_ICON_DIR ${PROJECT_SOURCE_DIR}/assets/icons)

# Tarnholt is an amusement, so it installs where Debian keeps games: the program in games/
# (/usr/games and /usr/local/games are on every user's PATH in Debian, which the desktop
# entry's Exec relies on) and its manual page in section 6. Distributions that keep games
# in bin/ can say so here.
set(TARNHOLT_INSTALL_GAMESDIR games CACHE STRING
  "Folder under the prefix that the program is installed in")

# Our own libraries are static: the installed program finds every library it needs on the
# system's path and must not search beside itself.
set_target_properties(tarnholt PROPERTIES INSTALL_RPATH "")
install(TARGETS tarnholt RUNTIME DESTINATION ${TARNHOLT_INSTALL_GAMESDIR})

install(FILES ${TARNHOLT_PACKAGING_DIR}/${TARNHOLT_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARNHOLT_PACKAGING_DIR}/${TARNHOLT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop looks the icon up by the application id in the hicolor theme.
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${TARNHOLT_ICON_DIR}/tarnholt-32.png
  DESTINATION ${hicolor}/32x32/apps RENAME ${TARNHOLT_APP_ID}.png)
foreach(size 48 64 128 256)
  install(FILES ${TARNHOLT_ICON_DIR}/hicolor/${size}x${size}/apps/${TARNHOLT_APP_ID}.png
    DESTINATION ${hicolor}/${size}x${size}/apps)
endforeach()
install(FILES ${TARNHOLT_ICON_DIR}/hicolor/scalable/apps/${TARNHOLT_APP_ID}.svg
  DESTINATION ${hicolor}/scalable/apps)

# Debian wants documentation compressed at the highest level and without the name and time
# stamp that would make two builds of the same source differ (gzip -9n).
find_program(TARNHOLT_GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
function(tarnholt_install_gzipped source destination)
  cmake_path(GET source FILENAME name)
  # Kept apart by destination: the manual page has the same name in every language.
  set(folder ${PROJECT_BINARY_DIR}/packaging/gz/${destination})
  file(MAKE_DIRECTORY ${folder})
  set(compressed ${folder}/${name}.gz)
  string(MAKE_C_IDENTIFIER "${destination}/${name}" target)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${TARNHOLT_GZIP} -9n --stdout ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${destination}/${name}"
    VERBATIM)
  add_custom_target(tarnholt_gzip_${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()

# Debian looks for the licence and the changelog under these names; the changelog is in
# Debian's format, which dpkg-parsechangelog and lintian read.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
tarnholt_install_gzipped(${TARNHOLT_PACKAGING_DIR}/changelog ${CMAKE_INSTALL_DOCDIR})

# The manual page, in English and in German: games are in section 6. Its version and date come
# from the project and from the metainfo's entry for this release, so that neither drifts.
file(READ ${TARNHOLT_PACKAGING_DIR}/${TARNHOLT_APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"${PROJECT_VERSION}\" date=\"([0-9-]+)\"" release "${metainfo}")
set(TARNHOLT_RELEASE_DATE ${CMAKE_MATCH_1})
configure_file(${TARNHOLT_PACKAGING_DIR}/tarnholt.6.in ${PROJECT_BINARY_DIR}/packaging/man/tarnholt.6 @ONLY)
tarnholt_install_gzipped(${PROJECT_BINARY_DIR}/packaging/man/tarnholt.6 ${CMAKE_INSTALL_MANDIR}/man6)
configure_file(${TARNHOLT_PACKAGING_DIR}/tarnholt.de.6.in ${PROJECT_BINARY_DIR}/packaging/man/de/tarnholt.6
  @ONLY)
tarnholt_install_gzipped(${PROJECT_BINARY_DIR}/packaging/man/de/tarnholt.6
  ${CMAKE_INSTALL_MANDIR}/de/man6)

# The Debian package. Its library dependencies come from dpkg-shlibdeps (dpkg-dev and file
# must be installed); the Qt platform and image plugins ship in libqt6gui6, which the
# libraries already pull in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnholt)
set(CPACK_PACKAGE_VENDOR Orrelsoft)
set(CPACK_PACKAGE_CONTACT "Orrelsoft <support@orrelsoft.com>")
# Debian wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tarnholt names your Celtic animal birth sign, one of fourteen from the Stag"
  "to the Wren, from your date of birth. It shows the animal's picture and"
  "record (Gaelic name, birthstone, ruling planet, magickal ability, keywords,"
  "compatibility and character) and composes a report that you can save as"
  "Rich Text Format, PDF or OpenDocument text, and print.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open hands the publisher's pages and the report's links to the browser; Qt's own
# translations put its standard buttons and dialogs in the user's language; Qt's Wayland
# platform lets the program run as a native client of a Wayland session (without it, through
# XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n, qt6-wayland")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
