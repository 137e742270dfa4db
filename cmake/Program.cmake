# The game as it is played, and its installation.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_source ${CMAKE_SOURCE_DIR}/assets/Sprites/Icons/game_icon.svg)
set(icon ${CMAKE_BINARY_DIR}/baked/orvanta.png)
add_custom_command(OUTPUT ${icon} DEPENDS ${icon_source}
                   COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${icon} ${icon_source} VERBATIM)

add_executable(orvanta src/main.cpp ${icon})
target_link_libraries(orvanta PRIVATE whole_game)

install(TARGETS orvanta DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/orvanta REGEX "/assets/(Sprites|sounds|Music)$" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked/ DESTINATION share/orvanta)
install(FILES packaging/orvanta.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${icon_source} DESTINATION share/icons/hicolor/scalable/apps RENAME orvanta.svg)
