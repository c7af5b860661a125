# The lesson registry against the menu, the texts, the progress file and the README.
pawn_unit(registry_test SOURCES unit/registry_test.cpp LIBS pawn_shell pawn_text_places)
target_compile_definitions(registry_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}" PAWN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                 PAWN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/unit/data")
if(TARGET art)
  add_dependencies(registry_test art)
endif()
