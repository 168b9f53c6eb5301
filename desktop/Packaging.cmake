# `make package`: a Debian package of what `cmake --install` puts into /usr.
# Who makes the package; the Debian changelog signs with it too.
set(TALVERO_MAINTAINER "Talvero <talvero@talvero.org>")
# The Debian revision of this version's package: 1 is the version's first package.
set(TALVERO_DEBIAN_REVISION 1)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvero)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TALVERO_DEBIAN_REVISION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${TALVERO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue of 150 creatures drawn as a hand-held device")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A small desktop catalogue of the 150 first-generation creatures, drawn on\n screen as a hand-held device, with pictures, sound effects and looping\n background music.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Packaged without the debugging symbols the RelWithDebInfo build carries.
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps finds every library linked, the audio modules' SDL2_mixer and FluidSynth among
# them; the list's file holds what the program reads as files or starts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/runtime-packages runtime_packages REGEX "^[a-z0-9]")
list(TRANSFORM runtime_packages REPLACE "[ \t]*#.*" "")
list(JOIN runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/runtime-packages)
# The launcher finds the user's pictures folder with it, and does without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs")
include(CPack)
