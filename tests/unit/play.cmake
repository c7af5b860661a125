# The play screen: its input, the turned board, the reports; headless on the built data.
pawn_unit(play_test SOURCES unit/play_test.cpp LIBS pawn_game)
target_compile_definitions(play_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
if(TARGET art)
  add_dependencies(play_test art)
endif()
