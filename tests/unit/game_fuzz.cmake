# The saved game and the opening library under any bytes (see fuzz.cmake for pawn_fuzz).
if(TARGET pawn_engine)
  pawn_fuzz(game LIBS pawn_engine
            SEEDS ${PAWN_DATA_DIR}/OPENING.LIB ${CMAKE_SOURCE_DIR}/tests/fuzz/initial.sav)
  if(TARGET book)
    add_dependencies(fuzz_game book)
  endif()
endif()
# The engine's PGN reader under any bytes.
if(TARGET pawn_engine)
  file(GLOB pgn_seeds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/pgn/*)
  pawn_fuzz(pgn LIBS pawn_engine SEEDS ${pgn_seeds})
endif()
# The UCI engine answers the initial position from the library.
if(TARGET pawnschool-uci AND TARGET book)
  add_test(NAME engine_uci_book COMMAND sh -c "printf 'position startpos moves e2e4\\ngo depth 2\\nquit\\n' | $<TARGET_FILE:pawnschool-uci>")
  set_tests_properties(engine_uci_book PROPERTIES PASS_REGULAR_EXPRESSION "info string book move\nbestmove e7e5")
endif()
# Numbers no game has (a move number of two billion, an endless increment) and a search of no
# nodes: each still ends in a legal best move, without waiting for stop.
if(TARGET pawnschool-uci)
  add_test(NAME engine_uci_edges COMMAND sh -c "(printf 'setoption name OwnBook value false\\nposition fen 7k/5P2/8/8/8/8/8/K7 w - - 0 2000000000\\ngo depth 1\\nposition startpos\\ngo winc 9223372036854775807 wtime 1000 movestogo -5\\ngo nodes 0\\n') | timeout 10 $<TARGET_FILE:pawnschool-uci> | grep -c '^bestmove [a-h][1-8][a-h][1-8]'")
  set_tests_properties(engine_uci_edges PROPERTIES PASS_REGULAR_EXPRESSION "^3\n" TIMEOUT 30)
endif()
