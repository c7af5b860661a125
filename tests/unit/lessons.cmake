# The exercise framework (series, scoring, the runners) and the lessons' data: chess checked
# on a small board model, texts checked against the panel on the built font.
foreach(t lutil l4)
  pawn_unit(${t}_test SOURCES unit/${t}_test.cpp LIBS pawn_game)
  target_compile_definitions(${t}_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
  if(TARGET art)
    add_dependencies(${t}_test art)
  endif()
endforeach()
