# The program the translated screens' end-to-end test reads each screen's
# lettering with.
add_executable(tessolo_ink_checker ${CMAKE_CURRENT_LIST_DIR}/ink_checker_main.cpp)
target_link_libraries(tessolo_ink_checker PRIVATE tessolo_design Qt6::Gui)
