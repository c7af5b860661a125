# Keys, mouse, icons and the answer widgets; the text panel and its pop-ups; the language
# screen and the lesson menu. They run the program's code headless on the built data.
foreach(t input panel menu)
  pawn_unit(${t}_test SOURCES unit/${t}_test.cpp LIBS pawn_game)
  target_compile_definitions(${t}_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
  if(TARGET art)
    add_dependencies(${t}_test art)
  endif()
endforeach()
