# The saved game and the opening library under any bytes: with PAWN_FUZZ a libFuzzer program,
# otherwise a test over the built library, a saved game and their mutations.
if(TARGET pawn_engine)
  if(PAWN_FUZZ)
    add_executable(fuzz_game ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_game.cpp)
    target_compile_options(fuzz_game PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_game PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_game ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_game.cpp ${CMAKE_SOURCE_DIR}/tests/fuzz/driver.cpp)
    add_test(NAME fuzz.game COMMAND fuzz_game ${PAWN_DATA_DIR}/OPENING.LIB
             ${CMAKE_SOURCE_DIR}/tests/fuzz/initial.sav)
  endif()
  target_link_libraries(fuzz_game PRIVATE pawn_engine_quietplay pawn_engine)
  target_include_directories(fuzz_game PRIVATE ${CMAKE_SOURCE_DIR}/src)
  if(TARGET book)
    add_dependencies(fuzz_game book)
  endif()
endif()
# The UCI engine answers the initial position from the library.
if(TARGET pawnschool-uci AND TARGET book)
  add_test(NAME engine_uci_book COMMAND sh -c "printf 'position startpos moves e2e4\\ngo depth 2\\nquit\\n' | $<TARGET_FILE:pawnschool-uci>")
  set_tests_properties(engine_uci_book PROPERTIES PASS_REGULAR_EXPRESSION "info string book move\nbestmove e7e5")
endif()
