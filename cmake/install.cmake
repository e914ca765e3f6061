# Installation: the three programs with their tables and figures beside them (they read them from
# their own folder), the machine settings that tell the launcher which program opens which document
# format, and the desktop entry and MIME type that open .zwd documents through the launcher.

install(TARGETS velquin tamsolo orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The same files the build copies beside the programs (resources/CMakeLists.txt).
file(GLOB_RECURSE ZW_INSTALLED_RESOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/resources/*.TBL ${PROJECT_SOURCE_DIR}/resources/figures/*
     ${PROJECT_SOURCE_DIR}/resources/bitmaps/*)
foreach(src IN LISTS ZW_INSTALLED_RESOURCES)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/resources ${src})
  cmake_path(GET rel PARENT_PATH rel_dir)
  install(FILES ${src} DESTINATION ${CMAKE_INSTALL_BINDIR}/${rel_dir})
endforeach()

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
