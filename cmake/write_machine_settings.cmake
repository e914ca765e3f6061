# Install-time script: writes the machine settings that map each document format to its installed
# program, into the configuration folder of the prefix (or the file ZW_FIXED_SETTINGS_FILE fixes).
# Reads the ZW_INSTALL_* values that install.cmake sets.
include(${CMAKE_CURRENT_LIST_DIR}/install_paths.cmake)

zw_absolute_install_dir(bindir "${ZW_INSTALL_BINDIR}" BINDIR)
if(ZW_FIXED_SETTINGS_FILE)
  set(settings_file "${ZW_FIXED_SETTINGS_FILE}")
else()
  zw_absolute_install_dir(sysconfdir "${ZW_INSTALL_SYSCONFDIR}" SYSCONFDIR)
  set(settings_file "${sysconfdir}/zelkamworks/settings.ini")
endif()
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

zw_install_generated_file("${settings_dir}" "${settings_name}"
"; Programs that open the Zelkam Works documents, by the format name at the head of a document.
; Written by the installation; read by orvane.
[Environment]
FT_ZWTARVOPIER=${pier_program}
FT_ZWTARVOABUT=${abutment_program}
")
