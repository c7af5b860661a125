# Every text table of every language against the built font's letters, and the list of
# tables against the tables the sources define.
pawn_unit(texts_test SOURCES unit/texts_test.cpp LIBS pawn_texts pawn_font)
target_compile_definitions(texts_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}" PAWN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
if(TARGET art)
  add_dependencies(texts_test art)
endif()
