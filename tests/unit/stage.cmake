# The title, intro, presentation and credits sets, checked through the program's loader.
pawn_unit(stage_sets_test SOURCES ${CMAKE_SOURCE_DIR}/tests/unit/stage_sets_test.cpp LIBS pawn_font)
target_compile_definitions(stage_sets_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
add_dependencies(stage_sets_test art)
