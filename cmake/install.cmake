install(TARGETS plonx DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/plonx)
install(FILES cmake/plonx.desktop DESTINATION share/applications)
install(FILES assets/art/brand/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME plonx.svg)
