# The rules of play, and what they stand on, see Qt Core only. Their include
# path holds Qt's root folder all the same (Qt Core's headers are named from
# it), so a header of Qt Gui or Widgets would compile there, and one of Qt
# Multimedia too on a machine that has it for other programs (the game plays
# its sounds without it and needs none). The folder core_only/, searched
# first, holds those modules' global headers, which every header of a module
# includes first: each stops the build with "the rules library is Qt Core
# only". tests/layers checks that it does.
function(tessolo_core_only target)
  target_include_directories(${target} BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/cmake/core_only)
endfunction()
