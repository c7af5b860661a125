# The chess engine's unit tests, with their own front end (virtual clock, scripted stop).
file(GLOB engine_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/engine_*.cpp)
pawn_unit(engine_tests SOURCES ${engine_test_sources} LIBS pawn_engine)

# The engine linked whole and alone (see link_engine_alone.cpp).
add_executable(link_engine_alone ${CMAKE_CURRENT_LIST_DIR}/link_engine_alone.cpp)
target_link_libraries(link_engine_alone PRIVATE -Wl,--whole-archive pawn_engine -Wl,--no-whole-archive)
add_test(NAME engine_links_alone COMMAND link_engine_alone)
