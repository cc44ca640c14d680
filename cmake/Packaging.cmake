# A Debian package of the installed layout. desktop/debian/build-package.sh builds it hardened in
# a folder of its own, as a Debian build does; cmake --build BUILD --target package packages a
# build as it was configured.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Tarnix developers <tarnix@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Wayland platform plugin is loaded at run time, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert text between Windows ANSI code pages and UTF-8")
# CPack puts the summary on the Description line and this below it.
set(CPACK_PACKAGE_DESCRIPTION "Tarnix is a small desktop utility that converts text between an 8-bit
Windows ANSI code page (windows-874 and windows-1250 to windows-1258) and
UTF-8, showing the bytes as the code page's characters.")

# Debian wants the man page and the changelog compressed without a timestamp, and the copyright
# file next to the changelog: done in the staging tree, so a plain install stays as it is.
set(TARNIX_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/desktop/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageStaging.cmake.in ${PROJECT_BINARY_DIR}/PackageStaging.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/PackageStaging.cmake)
include(CPack)
