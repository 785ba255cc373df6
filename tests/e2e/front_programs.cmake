# The program the front screens' end-to-end test reads a board with.
add_executable(tessolo_front_solver ${CMAKE_CURRENT_LIST_DIR}/front_solver_main.cpp)
target_link_libraries(tessolo_front_solver PRIVATE tessolo_rules Qt6::Gui)
