# The program the board end-to-end test plays: the 4x4 board opened directly.
add_executable(tessolo_board_e2e ${CMAKE_CURRENT_LIST_DIR}/board_e2e_main.cpp)
target_link_libraries(tessolo_board_e2e PRIVATE tessolo_ui)
