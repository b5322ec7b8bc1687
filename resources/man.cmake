# Manual pages: man/<page> with the version and the installed Help folder filled in, compressed as
# Debian ships them, installed into <prefix>/share/man/man<section>.
find_program(OSTRELL_GZIP gzip REQUIRED)
set(OSTRELL_HELP_DIR ${CMAKE_INSTALL_FULL_DATADIR}/ostrell/help)
add_custom_target(ostrell_man ALL)

# ostrell_man_page(<name>.<section>)
function(ostrell_man_page page)
  string(REGEX MATCH "[0-9]$" section ${page})
  set(filled ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
  configure_file(man/${page} ${filled} @ONLY)
  add_custom_command(OUTPUT ${filled}.gz
    COMMAND ${OSTRELL_GZIP} -9 -n -c ${filled} > ${filled}.gz
    DEPENDS ${filled}
    COMMENT "Compressing the manual page ${page}")
  add_custom_target(ostrell_man_${page} DEPENDS ${filled}.gz)
  add_dependencies(ostrell_man ostrell_man_${page})
  install(FILES ${filled}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
