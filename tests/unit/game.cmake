# The game level, the game driver, the opening library and saved games, with a play screen
# of their own that records every report (game_recording_screen).
file(GLOB game_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/game_*.cpp)
if(TARGET pawn_book)
  pawn_unit(game_tests SOURCES ${game_test_sources} LIBS pawn_book pawn_engine)
  target_compile_definitions(game_tests PRIVATE PAWN_OPENINGS="${CMAKE_SOURCE_DIR}/assets/openings.txt"
                             PAWN_LIBRARY="${PAWN_DATA_DIR}/OPENING.LIB")
  add_dependencies(game_tests book)
endif()
