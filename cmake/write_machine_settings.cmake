# Install-time script: writes the machine settings that map each document format to its installed
# program. Reads ZW_MACHINE_SETTINGS_FILE (relative: under the prefix), ZW_INSTALL_BINDIR and
# ZW_INSTALL_STAGING_DIR, set by install.cmake.
cmake_path(ABSOLUTE_PATH ZW_MACHINE_SETTINGS_FILE BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE settings_file)
cmake_path(ABSOLUTE_PATH ZW_INSTALL_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE bindir)
cmake_path(GET settings_file FILENAME settings_name)
cmake_path(GET settings_file PARENT_PATH settings_dir)

set(pier_program "${bindir}/velquin")
set(abutment_program "${bindir}/tamsolo")
foreach(program IN ITEMS "${pier_program}" "${abutment_program}")
  string(LENGTH "${program}" length)
  if(length GREATER 255)
    message(WARNING "${program}: a program path of more than 255 bytes is not accepted by the launcher")
  endif()
endforeach()

# Staged in the build tree, then installed like any file: DESTDIR, the manifest and the mode apply.
set(staged "${ZW_INSTALL_STAGING_DIR}/${settings_name}")
file(WRITE "${staged}"
"; Programs that open the Zelkam Works documents, by the format name at the head of a document.
; Written by the installation; read by orvane.
[Environment]
FT_ZWTARVOPIER=${pier_program}
FT_ZWTARVOABUT=${abutment_program}
")
file(INSTALL DESTINATION "${settings_dir}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     FILES "${staged}")
