# The exercise framework (series, scoring, the runners) and the lessons' data: chess checked
# on a small board model, texts checked against the panel on the built font. Every
# unit/l<lesson>_test.cpp is one test program.
file(GLOB lesson_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/unit/l[0-9]*_test.cpp)
set(lesson_names framework)
foreach(f ${lesson_tests})
  get_filename_component(n ${f} NAME_WE)
  string(REGEX REPLACE "_test$" "" n ${n})
  list(APPEND lesson_names ${n})
endforeach()
# The framework's test links the framework alone, each lesson's test the lessons.
foreach(t ${lesson_names})
  set(lib pawn_lessons)
  if(t STREQUAL "framework")
    set(lib pawn_framework)
  endif()
  pawn_unit(${t}_test SOURCES unit/${t}_test.cpp LIBS ${lib})
  target_compile_definitions(${t}_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
  if(TARGET art)
    add_dependencies(${t}_test art)
  endif()
endforeach()
