# Installation: the three programs (each program's tables, figures and bitmaps go into its folder
# under the data folder: resources/CMakeLists.txt), the machine settings that tell the launcher which
# program opens which document format, and the desktop entry and MIME type that open .zwd documents through the launcher.

install(TARGETS velquin tamsolo orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/launcher/zelkamworks-document.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The settings and the desktop entry name the installed programs by their full paths, so they are
# written when the prefix is known: at install time (cmake --install --prefix may change it). Both
# land under the prefix (and DESTDIR) only.
install(CODE "
set(ZW_FIXED_SETTINGS_FILE [==[${ZW_FIXED_SETTINGS_FILE}]==])
set(ZW_INSTALL_BINDIR [==[${CMAKE_INSTALL_BINDIR}]==])
set(ZW_INSTALL_SYSCONFDIR [==[${CMAKE_INSTALL_SYSCONFDIR}]==])
set(ZW_INSTALL_DATADIR [==[${CMAKE_INSTALL_DATADIR}]==])
set(ZW_INSTALL_STAGING_DIR [==[${CMAKE_BINARY_DIR}/install-staging]==])
set(ZW_DESKTOP_ENTRY_TEMPLATE [==[${PROJECT_SOURCE_DIR}/launcher/orvane.desktop.in]==])
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/write_machine_settings.cmake)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/write_desktop_entry.cmake)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/refresh_desktop_caches.cmake)
