# A board on its own for the headless scripts in e2e/board/: the board view and square
# picking before any lesson uses them. It reads the same scripts as the program.
add_executable(board_demo ${CMAKE_CURRENT_SOURCE_DIR}/e2e/board_demo.cpp)
target_link_libraries(board_demo PRIVATE pawn_app)
if(TARGET art)
  add_dependencies(board_demo art)
endif()
file(GLOB board_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/board/*.script)
foreach(script ${board_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.board.${name}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run.sh $<TARGET_FILE:board_demo> ${PAWN_DATA_DIR}
                   ${CMAKE_BINARY_DIR}/shots/board_${name} ${script})
  set_tests_properties(e2e.board.${name} PROPERTIES TIMEOUT 300)
endforeach()
