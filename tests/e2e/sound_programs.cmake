# The program the sound end-to-end test plays the game's sounds with.
add_executable(tessolo_play_sound ${CMAKE_CURRENT_LIST_DIR}/play_sound_main.cpp)
target_link_libraries(tessolo_play_sound PRIVATE tessolo_ui)
