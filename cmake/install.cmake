install(TARGETS plonx DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/plonx)
install(FILES assets/art/brand/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME plonx.svg)
# The menu entry names the program by its full path, since the prefix's bin folder need not be on PATH. The prefix
# is known only once installing starts, as "cmake --install --prefix" may give another.
# Within the quotes, a backslash, quote, backquote or dollar takes a backslash, which as a string takes another; a
# percent sign is doubled.
install(CODE [[
    set(program "${CMAKE_INSTALL_PREFIX}/bin/plonx")
    string(REPLACE "\\" "\\\\\\\\" program "${program}")
    foreach(character "\"" "`" "$")
        string(REPLACE "${character}" "\\\\${character}" program "${program}")
    endforeach()
    string(REPLACE "%" "%%" program "${program}")
    set(PLONX_PROGRAM "${program}")
]])
install(CODE "
    file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/cmake/plonx.desktop\" entry)
    string(REPLACE \"Exec=plonx \" \"Exec=\\\"\${PLONX_PROGRAM}\\\" \" entry \"\${entry}\")
    file(WRITE \"${CMAKE_CURRENT_BINARY_DIR}/plonx.desktop\" \"\${entry}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
         FILES \"${CMAKE_CURRENT_BINARY_DIR}/plonx.desktop\")
")
