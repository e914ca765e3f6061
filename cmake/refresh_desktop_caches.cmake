# Install-time script: brings the MIME and desktop-entry caches of the prefix up to date so that
# .zwd documents open through the launcher at once. A staged install (DESTDIR) leaves that to the
# package's own scripts; missing tools are skipped.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
cmake_path(ABSOLUTE_PATH ZW_INSTALL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE datadir)
find_program(ZW_UPDATE_MIME_DATABASE update-mime-database)
if(ZW_UPDATE_MIME_DATABASE)
  execute_process(COMMAND "${ZW_UPDATE_MIME_DATABASE}" "${datadir}/mime")
endif()
find_program(ZW_UPDATE_DESKTOP_DATABASE update-desktop-database)
if(ZW_UPDATE_DESKTOP_DATABASE)
  execute_process(COMMAND "${ZW_UPDATE_DESKTOP_DATABASE}" "${datadir}/applications")
endif()
