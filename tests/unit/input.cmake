# Keys, mouse, icons and the answer widgets; the text panel and its pop-ups; the language
# screen and the lesson menu. They run the program's code headless on the built data.
# The panel's test links the panel; the input and menu tests take End to the shell's quit
# question, so they link the shell.
set(input_test_lib pawn_shell)
set(panel_test_lib pawn_panel)
set(menu_test_lib pawn_shell)
foreach(t input panel menu)
  pawn_unit(${t}_test SOURCES unit/${t}_test.cpp LIBS ${${t}_test_lib})
  target_compile_definitions(${t}_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
  if(TARGET art)
    add_dependencies(${t}_test art)
  endif()
endforeach()
