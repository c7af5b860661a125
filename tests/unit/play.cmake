# The play screen: its input, the turned board, the reports; headless on the built data.
pawn_unit(play_test SOURCES unit/play_test.cpp LIBS pawn_play)
target_compile_definitions(play_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
if(TARGET art)
  add_dependencies(play_test art)
endif()

# Lesson 13 in the real window under Xvfb: thinking on the user's time keeps it responsive
# (skipped without Xvfb, xdotool and ImageMagick).
add_test(NAME window.l13_ponder COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/l13_window_ponder.sh $<TARGET_FILE:pawnschool>
         ${PAWN_DATA_DIR} ${CMAKE_BINARY_DIR}/shots/l13_window_ponder)
set_tests_properties(window.l13_ponder PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240 RUN_SERIAL TRUE
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")  # X and SDL keep their own memory
