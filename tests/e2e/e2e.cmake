# The engine's own PGN reader as a program, for the scripts' "#! pgn-check" (run.sh).
add_executable(pgn_read ${CMAKE_CURRENT_SOURCE_DIR}/e2e/pgn_read.cpp)
target_link_libraries(pgn_read PRIVATE pawn_engine)
target_include_directories(pgn_read PRIVATE ${CMAKE_SOURCE_DIR}/src)

# Every tests/e2e/*.script is one test: the program runs it headless on the built data.
file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/*.script)
foreach(script ${e2e_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.${name}
           COMMAND ${CMAKE_COMMAND} -E env PGN_READ=$<TARGET_FILE:pgn_read>
                   ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run.sh $<TARGET_FILE:pawnschool> ${PAWN_DATA_DIR}
                   ${CMAKE_BINARY_DIR}/shots/${name} ${script})
  set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 300)
endforeach()

# Without a desktop session the window cannot open: one clear line and a non-zero status.
add_test(NAME window.no_display
         COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/expect_run.sh nonzero "--headless" $<TARGET_FILE:pawnschool>)
set_tests_properties(window.no_display PROPERTIES TIMEOUT 20)

# The real window under Xvfb with real key and mouse events (skipped without Xvfb and xdotool).
add_test(NAME window.smoke COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_smoke.sh $<TARGET_FILE:pawnschool>
         ${PAWN_DATA_DIR} ${CMAKE_BINARY_DIR}/shots/window_smoke)
set_tests_properties(window.smoke PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")  # X and SDL keep their own memory

# A script with a number out of range is refused when it is read, with the line that has it.
file(WRITE ${CMAKE_BINARY_DIR}/bad.script "expect-line 2147483647 x\n")
add_test(NAME e2e.script_numbers_out_of_range
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/expect_run.sh 2 "bad.script:1: a panel line is 1 to 13"
                 $<TARGET_FILE:pawnschool> --headless --data ${PAWN_DATA_DIR} --script bad.script
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(e2e.script_numbers_out_of_range PROPERTIES TIMEOUT 20)

# A key wakes the window that sleeps in its wait (skipped without Xvfb and xdotool).
add_test(NAME window.wake COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_wake.sh $<TARGET_FILE:pawnschool> ${PAWN_DATA_DIR})
set_tests_properties(window.wake PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# Alt+Enter twice under a window manager gives the window back at its scale (skipped without
# Xvfb, xdotool, openbox or ImageMagick).
add_test(NAME window.fullscreen COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_fullscreen.sh $<TARGET_FILE:pawnschool>
         ${PAWN_DATA_DIR} ${CMAKE_BINARY_DIR}/shots/window_fullscreen)
set_tests_properties(window.fullscreen PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# Lesson 13's panel in the real window while the engine thinks and after a checkmate, against
# the headless pictures; the menu by arrow keys with the pointer in the window.
add_test(NAME window.l13_panel COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/l13_window_panel.sh $<TARGET_FILE:pawnschool>
         ${PAWN_DATA_DIR} ${CMAKE_BINARY_DIR}/shots/l13_window_panel)
set_tests_properties(window.l13_panel PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# The real window's sound through SDL's disk driver, checked with sox: heard where the log says,
# silent between, after and when muted, peaks under -6 dBFS; silent with one line without a
# device (skipped without Xvfb, xdotool or sox).
add_test(NAME window.sound COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_sound.sh $<TARGET_FILE:pawnschool>
         ${PAWN_DATA_DIR})
set_tests_properties(window.sound PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# Every lesson with kept exercises, taken up again: the offer, a key on where it stood, the
# left arrow for the opening again (one script a lesson, from the table in the shell script).
add_test(NAME e2e.taken_up_again
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/taken_up_again.sh $<TARGET_FILE:pawnschool> ${PAWN_DATA_DIR}
                 ${CMAKE_BINARY_DIR}/shots/taken_up_again)
set_tests_properties(e2e.taken_up_again PROPERTIES TIMEOUT 300)
