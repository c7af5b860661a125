# The board view and square picking, on the board set the build draws.
pawn_unit(board_test SOURCES unit/board_test.cpp LIBS pawn_board)
target_compile_definitions(board_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
if(TARGET art)
  add_dependencies(board_test art)
endif()
