# One process holds one program's classes. Both design programs register records under the same
# names (CFootingOption, CTarvoVolume, CTarvoCalcCaseInfo, ...) in layouts of their own, and the class
# registry ends a process that registers a name twice. So no target may link the pier's model and the
# abutment's: configuring fails and names the target. Included after every target is defined.

# Every target defined in dir and the folders below it.
function(zw_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zw_targets_below("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets of the project that target's link line reaches, itself included: its libraries
# (private and public, through generator expressions such as $<LINK_LIBRARY:WHOLE_ARCHIVE,...>) and
# archives named in its link options ($<TARGET_FILE:...>), followed to the end.
function(zw_linked_targets target out)
  get_property(known GLOBAL PROPERTY ZW_LINKED_${target} SET)
  if(known)
    get_property(linked GLOBAL PROPERTY ZW_LINKED_${target})
    set(${out} ${linked} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY ZW_LINKED_${target} ${target})  # a cycle of static libraries ends here
  set(items)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES LINK_OPTIONS INTERFACE_LINK_OPTIONS)
    get_target_property(value ${target} ${property})
    if(value)
      list(APPEND items ${value})
    endif()
  endforeach()
  string(REGEX MATCHALL "[A-Za-z0-9_.+-]+" names "${items}")
  list(REMOVE_DUPLICATES names)
  set(linked ${target})
  foreach(name IN LISTS names)
    if(TARGET ${name} AND NOT name STREQUAL target)
      zw_linked_targets(${name} more)
      list(APPEND linked ${more})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES linked)
  set_property(GLOBAL PROPERTY ZW_LINKED_${target} ${linked})
  set(${out} ${linked} PARENT_SCOPE)
endfunction()

zw_targets_below("${PROJECT_SOURCE_DIR}" zw_all_targets)
foreach(zw_target IN LISTS zw_all_targets)
  zw_linked_targets(${zw_target} zw_linked)
  if("pier_model" IN_LIST zw_linked AND "abutment_model" IN_LIST zw_linked)
    message(FATAL_ERROR "${zw_target} links both pier_model and abutment_model. One process holds the classes "
                        "of one program only: the two programs register records under the same names.")
  endif()
endforeach()
