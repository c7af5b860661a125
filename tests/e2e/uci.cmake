# The engine as a UCI engine: games against itself under a referee, and the protocol's corners.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND TARGET pawnschool-uci)
  add_test(NAME engine_uci_match COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/ucimatch.py
           $<TARGET_FILE:pawnschool-uci>)
  set_tests_properties(engine_uci_match PROPERTIES TIMEOUT 300)
endif()
