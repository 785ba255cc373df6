# The program the HiDPI end-to-end test compares the board's pieces with their picture files by.
add_executable(tessolo_hidpi_checker ${CMAKE_CURRENT_LIST_DIR}/hidpi_checker_main.cpp)
target_link_libraries(tessolo_hidpi_checker PRIVATE tessolo_rules Qt6::Gui)
