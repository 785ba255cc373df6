# The program the boards' end-to-end test reads a verdict on screen with.
add_executable(tessolo_verdict_reader ${CMAKE_CURRENT_LIST_DIR}/verdict_reader_main.cpp)
target_link_libraries(tessolo_verdict_reader PRIVATE tessolo_ui tessolo_board)
