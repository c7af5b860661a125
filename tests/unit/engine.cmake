# The chess engine's unit tests, with their own front end (virtual clock, scripted stop).
file(GLOB engine_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/engine_*.cpp)
pawn_unit(engine_tests SOURCES ${engine_test_sources} LIBS pawn_engine)
