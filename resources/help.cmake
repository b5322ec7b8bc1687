# The Help pages: the build copies them into <build>/bin/Help, beside the programs, where the Help
# command looks first; installation puts them into <prefix>/share/ostrell/help, where the installed
# program finds them (shell/WHelp).
file(GLOB OSTRELL_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Help/*)
set(OSTRELL_HELP_COPIES)
foreach(page IN LISTS OSTRELL_HELP_PAGES)
  get_filename_component(name ${page} NAME)
  set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Help/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${copy}
    DEPENDS ${page}
    COMMENT "Copying Help/${name}")
  list(APPEND OSTRELL_HELP_COPIES ${copy})
endforeach()
add_custom_target(ostrell_help ALL DEPENDS ${OSTRELL_HELP_COPIES})

install(DIRECTORY Help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ostrell/help)
