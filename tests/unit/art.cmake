# The built sprite sets: what the program draws from them, checked through its own loader.
pawn_unit(art_sets_test SOURCES ${CMAKE_SOURCE_DIR}/tests/unit/art_sets_test.cpp LIBS pawn_font pawn_png)
target_compile_definitions(art_sets_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
add_dependencies(art_sets_test art)
