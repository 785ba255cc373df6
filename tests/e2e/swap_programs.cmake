# The two sides of the swapped-names test (swapped_names_e2e.sh): the player's
# saves, through the game's own storage, and the other user's swaps.
add_executable(tessolo_save_storm ${CMAKE_CURRENT_LIST_DIR}/swap_save_storm.cpp)
target_link_libraries(tessolo_save_storm PRIVATE tessolo_rules)
add_executable(tessolo_swap_names ${CMAKE_CURRENT_LIST_DIR}/swap_names.cpp)
