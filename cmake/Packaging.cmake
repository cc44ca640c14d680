# A Debian package of the installed layout, and an RPM of the same files. desktop/debian/
# build-package.sh builds them hardened in a folder of its own, as a Debian build does;
# cmake --build BUILD --target package packages a build as it was configured, as a .deb.
include(GNUInstallDirs)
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
# Qt's own catalogue, for the texts of Qt's the window shows in the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert text between Windows ANSI code pages and UTF-8")
# CPack puts the summary on the Description line and this below it.
set(CPACK_PACKAGE_DESCRIPTION "Tarnix is a small desktop utility that converts text between an 8-bit
Windows ANSI code page (windows-874 and windows-1250 to windows-1258) and
UTF-8, showing the bytes as the code page's characters.")

# The same layout as an RPM: cpack -G RPM makes tarnix-VERSION-1.ARCH.rpm. rpm finds the
# libraries the program needs in its ELF; the files are listed, and the directories the
# package makes its own, by CPack from the staging tree.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Text")
set(CPACK_RPM_PACKAGE_URL "https://tarnix.example.org/")
set(CPACK_RPM_PACKAGE_AUTOREQ yes)
# The Wayland platform plugin, as for Debian; Fedora and openSUSE name its package differently.
set(CPACK_RPM_PACKAGE_REQUIRES "(qt6-qtwayland or qt6-wayland)")
# rpm's summaries start with a capital, Debian's do not.
set(CPACK_RPM_PACKAGE_SUMMARY "Convert text between Windows ANSI code pages and UTF-8")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_VENDOR "The Tarnix developers")
# The desktop entry, icons and metainfo are found only under /usr: not relocatable.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# No /usr/lib/.build-id links: there is no debuginfo package for them to lead to, and the
# files stay the .deb's.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}
%define _build_id_links none")
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_SOURCE_DIR}/desktop/rpm/changelog)
# The staging below puts the copyright file, which carries the licenses of the program and of
# the code-page tables built into it, where Debian wants it; for rpm it is the license.
set(doc_dir ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/doc/tarnix)
set(CPACK_RPM_USER_FILELIST "%license ${doc_dir}/copyright" "%doc ${doc_dir}/changelog.gz")
# Directories other packages own (filesystem, hicolor-icon-theme, ...): the package only
# puts files in them.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION)
foreach(dir ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo
    ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_DATADIR}/icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor
    ${CMAKE_INSTALL_DATADIR}/bash-completion ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION ${CPACK_PACKAGING_INSTALL_PREFIX}/${dir})
endforeach()
# The icon sizes app/CMakeLists.txt may install; the rpm_package test finds one missed here.
foreach(size 16x16 32x32 48x48 64x64 128x128 256x256 scalable)
  set(dir ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size})
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION ${dir} ${dir}/apps)
endforeach()

# Debian wants the man page and the changelog compressed without a timestamp, and the copyright
# file next to the changelog: done in the staging tree, so a plain install stays as it is.
set(TARNIX_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/desktop/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageStaging.cmake.in ${PROJECT_BINARY_DIR}/PackageStaging.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/PackageStaging.cmake)
include(CPack)
