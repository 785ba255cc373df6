# The bad-input end-to-end tests' spy on the game's X requests: preloaded into
# the real program, it notes the bells and the picture pointers it asks for.
find_path(TESSOLO_XCB_INCLUDE xcb/xcb.h)
if(TESSOLO_XCB_INCLUDE)
  add_library(tessolo_badinput_xspy MODULE ${CMAKE_CURRENT_LIST_DIR}/badinput_xspy.cpp)
  target_include_directories(tessolo_badinput_xspy PRIVATE ${TESSOLO_XCB_INCLUDE})
  target_link_libraries(tessolo_badinput_xspy PRIVATE ${CMAKE_DL_LIBS})
else()
  message(STATUS "xcb/xcb.h not found: the bad-input tests of sounds and pointers will fail")
endif()

# A full disk where no test may mount one: fails the game's writes into one folder.
add_library(tessolo_full_disk MODULE ${CMAKE_CURRENT_LIST_DIR}/badinput_full_disk.cpp)
target_link_libraries(tessolo_full_disk PRIVATE ${CMAKE_DL_LIBS})
