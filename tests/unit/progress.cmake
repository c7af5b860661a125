# The progress file kept between runs, and the language screen's offer.
pawn_unit(progress_test SOURCES unit/progress_test.cpp LIBS pawn_shell)
target_compile_definitions(progress_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
if(TARGET art)
  add_dependencies(progress_test art)
endif()

# The progress reader under any bytes (see fuzz.cmake for pawn_fuzz), seeded with files of a
# run some way through.
file(GLOB progress_seeds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/progress/*)
pawn_fuzz(progress LIBS pawn_shell SEEDS ${progress_seeds})

# The lessons' cards, the report, the games' tally, the profiles and where their texts go.
pawn_unit(report_test SOURCES unit/report_test.cpp LIBS pawn_shell)
target_compile_definitions(report_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
if(TARGET art)
  add_dependencies(report_test art)
endif()
