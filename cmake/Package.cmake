# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (`make package`): tovmar_<version>_amd64.deb from the install rules of cmake/Install.cmake.
if(TOVMAR_SANITIZE)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovmar)
set(CPACK_PACKAGE_VENDOR "The Tovmar kocky developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for sections of a cube")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${TOVMAR_PACKAGING_DIR}/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
    "The Tovmar kocky developers <maintainers@users.noreply.c-seed-8b5c95cf.example>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in Slovak (the program loads qtbase_sk); dpkg-shlibdeps adds the libraries to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The dpkg file triggers of desktop-file-utils, shared-mime-info and the icon cache do the rest.

# Debian wants its changelog and copyright in /usr/share/doc/tovmar, the changelog compressed.
set(TOVMAR_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${TOVMAR_CHANGELOG_GZ}
    COMMAND gzip -9nc ${TOVMAR_PACKAGING_DIR}/changelog > ${TOVMAR_CHANGELOG_GZ}
    DEPENDS ${TOVMAR_PACKAGING_DIR}/changelog)
add_custom_target(tovmar_changelog ALL DEPENDS ${TOVMAR_CHANGELOG_GZ})
install(FILES ${TOVMAR_CHANGELOG_GZ} ${TOVMAR_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)

# Builds the package from this build tree (no second build) and runs desktop-file-validate, appstreamcli and
# lintian on it; skipped, with the reason, when the tools are not installed (`make deps` installs them).
add_test(NAME debian_package
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/check_package.sh ${CMAKE_BINARY_DIR}
                 ${PROJECT_VERSION})
# Both read the build tree's install rules and staging folders: never at the same time.
set_tests_properties(debian_package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 400 RESOURCE_LOCK build_tree_install
                                                COST 12)
