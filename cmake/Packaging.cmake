# The Debian package: `cmake --build build --target package` makes norvane_<version>_<arch>.deb
# from every install() rule of the project. Included by the root CMakeLists.txt after its own
# install rules; the desktop's files (menu entry, icons, AppStream description, manual page,
# copyright and changelog) are installed from here.

# Where the project lives on the web and its AppStream name. No public address has been chosen
# yet: the default is a placeholder in a reserved domain, to be set when there is one.
set(NORVANE_HOMEPAGE_URL "https://norvane.example.org" CACHE STRING
    "Web address of the project, for the package and its AppStream description")
set(NORVANE_PACKAGE_MAINTAINER "Équipe Norvane <norvane@example.org>" CACHE STRING
    "Maintainer of the Debian package: name <address>")
set(NORVANE_APPSTREAM_ID org.norvane.Norvane)
set(NORVANE_SCREENSHOT_URL ${NORVANE_HOMEPAGE_URL}/docs/images/frmPoids.png)
# The day of this version, for the changelog, the manual page and the AppStream release.
set(NORVANE_RELEASE_DATE 2026-12-23)
set(NORVANE_RELEASE_TIME "Wed, 23 Dec 2026 12:00:00 +0000")

set(NORVANE_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${NORVANE_PACKAGE_MAINTAINER})

# The menu entry and the icon at every size the hicolor theme asks for.
install(FILES ${PROJECT_SOURCE_DIR}/resources/norvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/norvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME norvane.png)
endforeach()
foreach(size 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/norvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME norvane.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/norvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${PROJECT_SOURCE_DIR}/packaging/norvane.metainfo.xml.in
               ${NORVANE_PACKAGING_DIR}/${NORVANE_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${NORVANE_PACKAGING_DIR}/${NORVANE_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian wants them: gzip -9 without the name
# and time of the file, so that two builds give the same bytes.
configure_file(${PROJECT_SOURCE_DIR}/packaging/norvane.1.in ${NORVANE_PACKAGING_DIR}/norvane.1
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${NORVANE_PACKAGING_DIR}/changelog
               @ONLY)
find_program(NORVANE_GZIP gzip REQUIRED)
foreach(doc norvane.1 changelog)
  add_custom_command(OUTPUT ${NORVANE_PACKAGING_DIR}/${doc}.gz
                     COMMAND ${NORVANE_GZIP} -9nkf ${NORVANE_PACKAGING_DIR}/${doc}
                     DEPENDS ${NORVANE_PACKAGING_DIR}/${doc} VERBATIM)
endforeach()
add_custom_target(norvane_package_docs ALL
                  DEPENDS ${NORVANE_PACKAGING_DIR}/norvane.1.gz
                          ${NORVANE_PACKAGING_DIR}/changelog.gz)
install(FILES ${NORVANE_PACKAGING_DIR}/norvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${NORVANE_PACKAGING_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/norvane)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME norvane)

# The files a user edits are configuration files: dpkg asks before replacing an edited one.
set(NORVANE_CONFFILES)
foreach(name IN LISTS NORVANE_EDITABLE_DATA)
  string(APPEND NORVANE_CONFFILES "/etc/norvane/${name}\n")
endforeach()
file(WRITE ${NORVANE_PACKAGING_DIR}/conffiles ${NORVANE_CONFFILES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME norvane)
set(CPACK_PACKAGE_VENDOR "Norvane")
set(CPACK_PACKAGE_CONTACT ${NORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "outils de calcul et tests pour le médecin")
# The long description, below the summary; CPack starts each line with a space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Norvane est une boîte à outils de bureau pour le médecin, entièrement en
français : poids et obésité, conversions entre unités de masse et unités
molaires, clearance de la créatinine, débit de filtration glomérulaire, test
de Fagerström, médicaments et dopage, Mini Mental Status Evaluation et son
compte rendu imprimé, épreuve de Ruffier avec son métronome sonore.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${NORVANE_HOMEPAGE_URL})
# The package installs in /usr with its configuration files in /etc: CPack runs the install
# rules with DESTDIR and this prefix, so that the rules see the real prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links, computed by dpkg-shlibdeps (dpkg-dev) ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries of the program's own folder, if any, are found there (a path inside the package).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${NORVANE_APP_DIR})
# ... and what Qt loads only at run time: the French text of its dialogs and the fonts standing
# in for the old ones. The rest comes with the linked libraries: Debian 12 ships Qt's media
# back-end plug-ins in libqt6multimedia6 itself (which the sound module links), the CUPS
# plug-in in libqt6printsupport6 (which the print module links) and the X11 platform plug-in in
# libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${NORVANE_PACKAGING_DIR}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
