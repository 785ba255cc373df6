# The program the sound end-to-end test plays the game's sounds with.
add_executable(tessolo_play_sound ${CMAKE_CURRENT_LIST_DIR}/play_sound_main.cpp)
target_link_libraries(tessolo_play_sound PRIVATE tessolo_ui)
# It finds the sound plugin beside itself, as the game does: a copy made
# whenever the plugin is built again.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/tessolo-sound.so
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tessolo_sound> ${CMAKE_CURRENT_BINARY_DIR}/tessolo-sound.so
  DEPENDS tessolo_sound
  VERBATIM)
add_custom_target(tessolo_play_sound_plugin ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/tessolo-sound.so)
add_dependencies(tessolo_play_sound tessolo_play_sound_plugin)
