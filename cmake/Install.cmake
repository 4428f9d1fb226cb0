# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules: the program in bin/, the texts in share/tovmar (found there through ../share/tovmar beside the
# executable; the Czech and English ones in its cs/ and en/), the example files in its examples/, the icon, the desktop entry, the AppStream
# metadata and the type of saved constructions.
# The sanitizer build is for tests only and installs nothing.
if(TOVMAR_SANITIZE)
    return()
endif()

include(GNUInstallDirs)
# Installing and packaging take what the build made (`make install` and `make package` build first), so the
# package test does not start a second build of the tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(TOVMAR_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(TOVMAR_RELEASE_DATE 2026-12-16)

install(TARGETS tovmar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tovmar)
foreach(language ${TOVMAR_TEXT_LANGUAGES})
    install(FILES ${DATA_FILES_${language}} DESTINATION ${CMAKE_INSTALL_DATADIR}/tovmar/${language})
endforeach()
install(FILES ${EXAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tovmar/examples)

# The PNG sizes are rendered from the SVG at build time (a small Qt tool), so the SVG stays the only source.
find_package(Qt6 REQUIRED COMPONENTS Svg)
qt_add_executable(tovmar_render_icon ${TOVMAR_PACKAGING_DIR}/render_icon.cpp)
target_link_libraries(tovmar_render_icon PRIVATE Qt6::Svg Qt6::Gui)
set_target_properties(tovmar_render_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(TOVMAR_ICON_SIZES 16 22 24 32 48 64 128 256)
set(TOVMAR_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(TOVMAR_ICON_PNGS)
foreach(size ${TOVMAR_ICON_SIZES})
    list(APPEND TOVMAR_ICON_PNGS ${TOVMAR_ICON_DIR}/${size}x${size}/apps/tovmar.png)
endforeach()
add_custom_command(OUTPUT ${TOVMAR_ICON_PNGS}
    COMMAND tovmar_render_icon ${TOVMAR_PACKAGING_DIR}/tovmar.svg ${TOVMAR_ICON_DIR} ${TOVMAR_ICON_SIZES}
    DEPENDS tovmar_render_icon ${TOVMAR_PACKAGING_DIR}/tovmar.svg
    COMMENT "Rendering the icon to PNG")
add_custom_target(tovmar_icons ALL DEPENDS ${TOVMAR_ICON_PNGS})
install(FILES ${TOVMAR_PACKAGING_DIR}/tovmar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${TOVMAR_ICON_SIZES})
    install(FILES ${TOVMAR_ICON_DIR}/${size}x${size}/apps/tovmar.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# AppStream wants a reverse domain name as the component's id and as the metadata file's name.
set(TOVMAR_APPSTREAM_ID sk.tovmar.Kocky)
set(TOVMAR_METAINFO ${CMAKE_BINARY_DIR}/packaging/${TOVMAR_APPSTREAM_ID}.metainfo.xml)
configure_file(${TOVMAR_PACKAGING_DIR}/tovmar.metainfo.xml.in ${TOVMAR_METAINFO} @ONLY)
install(FILES ${TOVMAR_PACKAGING_DIR}/tovmar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TOVMAR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TOVMAR_PACKAGING_DIR}/tovmar-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tovmar.xml)

# Installs into a temporary DESTDIR and starts the installed program from an empty folder.
add_test(NAME install_tree
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/check_install.sh ${CMAKE_BINARY_DIR}
                 ${PROJECT_VERSION})
set_tests_properties(install_tree PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300
                                             RESOURCE_LOCK build_tree_install)
