# The Debian package, built by cpack from the install tree (scripts/package.sh does the whole way).

set(ZINKEL_MAINTAINER "Arbeitsgruppe Zinkel <paket@zinkel-projekt.de>")
set(ZINKEL_DEBIAN_REVISION 1)
set(ZINKEL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zinkel)

# Documentation as Debian wants it: the licence in a machine-readable copyright file, the package's
# history as changelog.Debian.gz (compressed reproducibly: no name, no time stamp in the gzip header).
set(_changelog ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
add_custom_command(OUTPUT ${_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${_changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(zinkel_changelog ALL DEPENDS ${_changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${_changelog} ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${ZINKEL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zinkel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZINKEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "probability teaching suite - Wahrscheinlichkeit im Unterricht")
# The extended description (cpack puts the summary line above it), English first, then German.
file(READ ${CMAKE_CURRENT_LIST_DIR}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZINKEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZINKEL_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link, with the versions their symbols need (dpkg-shlibdeps) ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ... and what they load at run time without linking it: Liberation Sans (the face with Arial's
# metrics the windows are laid out in) and Qt's German texts for the file and print dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
# Natively on a Wayland desktop the toolkit needs its Wayland platform; without it the programs run
# through XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Files 0644 and folders 0755 whatever the umask of the machine that builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
