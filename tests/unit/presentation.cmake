# The presentation screens on the built sets; screenshots of chosen frames go to shots/present.
pawn_unit(presentation_test SOURCES unit/presentation_test.cpp LIBS pawn_framework)
target_compile_definitions(presentation_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}"
                           PAWN_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots/present")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/shots/present)
if(TARGET art)
  add_dependencies(presentation_test art)
endif()
