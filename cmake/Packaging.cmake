# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a build folder
# configured with -DCMAKE_INSTALL_PREFIX=/usr (scripts/check-package.sh builds and checks it).
# The run-time dependencies are read off the programs' shared libraries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME ostrell)
set(CPACK_PACKAGE_VENDOR "Kimbrel Software")
set(CPACK_PACKAGE_CONTACT "Kimbrel Software <help@kimbrel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rescue the data of a damaged SQLite database file")
set(CPACK_PACKAGE_DESCRIPTION
    "Ostrell copies every row that can still be read from a damaged SQLite\n\
database file into a new database file, table by table and row by row. The\n\
damaged file, its -wal and its -journal are only ever read. It comes as a\n\
desktop wizard (ostrell) and as a console program (ostrell-cli) for servers\n\
and scripts, and reads encrypted databases in the SQLCipher 3 and 4 formats\n\
and legacy RC4 files when given their key.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.kimbrel.example")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped by the install rule below instead, which keeps the function symbols crash reports name.
set(CPACK_STRIP_FILES OFF)
# A Debian revision of its own: the package's changelog is then changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The copyright file and the changelog every Debian package carries.
set(ostrell_doc "${CMAKE_CURRENT_BINARY_DIR}/package-doc")
configure_file(resources/debian/changelog.in "${ostrell_doc}/changelog.Debian" @ONLY)
execute_process(COMMAND gzip -9nf "${ostrell_doc}/changelog.Debian" COMMAND_ERROR_IS_FATAL ANY)
install(FILES resources/debian/copyright "${ostrell_doc}/changelog.Debian.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ostrell)

# Installed programs (the package's) are stripped, their function symbols kept for the crash
# report; the build folder keeps them whole for debugging.
install(CODE "
  file(GLOB programs \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ostrell*\")
  execute_process(COMMAND \"${PROJECT_SOURCE_DIR}/scripts/strip-keeping-symbols.sh\" \${programs}
                  COMMAND_ERROR_IS_FATAL ANY)
")

include(CPack)
