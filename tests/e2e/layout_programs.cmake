# The layout of every window and element in screen pixels, written at build
# time for a 1024 x 768 screen: the end-to-end tests and the benchmarks source
# it to know where to click; a test on another screen runs the program itself.
add_executable(tessolo_layout ${CMAKE_CURRENT_LIST_DIR}/layout_main.cpp)
target_link_libraries(tessolo_layout PRIVATE tessolo_rules)
set(TESSOLO_LAYOUT_FILE ${CMAKE_BINARY_DIR}/layout.sh)
add_custom_command(
  OUTPUT ${TESSOLO_LAYOUT_FILE}
  COMMAND tessolo_layout ${TESSOLO_LAYOUT_FILE}
  DEPENDS tessolo_layout
  COMMENT "Writing where the game's elements lie"
  VERBATIM)
add_custom_target(game_layout ALL DEPENDS ${TESSOLO_LAYOUT_FILE})
