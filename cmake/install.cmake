# What `cmake --install build` puts under the prefix (default /usr/local): the
# three programs, the help pages and templates in share/arkivo, the desktop
# entry and the icon at the usual sizes.
include(GNUInstallDirs)

install(TARGETS arkivo arkivo-backup arkivo-tune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help DESTINATION ${CMAKE_INSTALL_DATADIR}/arkivo)
if(EXISTS ${PROJECT_SOURCE_DIR}/data/templates)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/templates DESTINATION ${CMAKE_INSTALL_DATADIR}/arkivo)
endif()
file(GLOB _templates ${PROJECT_SOURCE_DIR}/data/*.tim)
if(_templates)
    install(FILES ${_templates} DESTINATION ${CMAKE_INSTALL_DATADIR}/arkivo)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/arkivo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/arkivo-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME arkivo.png)
endforeach()
