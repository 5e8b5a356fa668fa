install(TARGETS plonx DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/plonx)
install(FILES assets/art/brand/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME plonx.svg)
# The menu entry names the program by its full path, since the prefix's bin folder need not be on PATH. The prefix
# is known only once installing starts, as "cmake --install --prefix" may give another.
install(CODE "
    file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/cmake/plonx.desktop\" entry)
    string(REPLACE \"Exec=plonx \" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/bin/plonx\\\" \" entry \"\${entry}\")
    file(WRITE \"${CMAKE_CURRENT_BINARY_DIR}/plonx.desktop\" \"\${entry}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
         FILES \"${CMAKE_CURRENT_BINARY_DIR}/plonx.desktop\")
")
