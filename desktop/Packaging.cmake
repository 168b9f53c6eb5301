# `make package`: a Debian package of what `cmake --install` puts into /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvero)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Talvero <talvero@talvero.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue of 150 creatures drawn as a hand-held device")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A small desktop catalogue of the 150 first-generation creatures, drawn on screen\n as a hand-held device, with pictures, sound effects and looping background music.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Packaged without the debugging symbols the RelWithDebInfo build carries.
set(CPACK_STRIP_FILES ON)
# The libraries linked (Qt, libjpeg-turbo, fontconfig) are found by dpkg-shlibdeps; these are opened at run time or read as files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, libfluidsynth3, timgm6mb-soundfont, fonts-wine, fonts-liberation, sound-theme-freedesktop, xdg-utils")
include(CPack)
