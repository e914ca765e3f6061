# Install-time helpers: the absolute folders of the prefix the install really uses
# (CMAKE_INSTALL_PREFIX as cmake --install sets it), by the rules of the GNU installation directories:
# the configuration folder of /usr and / is /etc, of /opt/<name> /etc/opt/<name>, else <prefix>/etc.
# launcher/installed_settings.cpp finds the settings file by the same rule.

function(zw_absolute_install_dir out relative kind)
  if(IS_ABSOLUTE "${relative}")
    set(dir "${relative}")
  elseif(kind STREQUAL "SYSCONFDIR" AND CMAKE_INSTALL_PREFIX MATCHES "^/(usr/?)?$")
    set(dir "/${relative}")
  elseif(kind STREQUAL "SYSCONFDIR" AND CMAKE_INSTALL_PREFIX MATCHES "^/opt/" AND NOT CMAKE_INSTALL_PREFIX MATCHES "^/opt/homebrew/")
    set(dir "/${relative}${CMAKE_INSTALL_PREFIX}")
  else()
    set(dir "${CMAKE_INSTALL_PREFIX}/${relative}")
  endif()
  cmake_path(NORMAL_PATH dir)
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# Writes content to the build tree, then installs it like any file: DESTDIR, the manifest and the
# mode apply.
function(zw_install_generated_file destination_dir name content)
  set(staged "${ZW_INSTALL_STAGING_DIR}/${name}")
  file(WRITE "${staged}" "${content}")
  file(INSTALL DESTINATION "${destination_dir}" TYPE FILE
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
       FILES "${staged}")
endfunction()
