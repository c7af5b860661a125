# Every text table of every language against the built font's letters and the room of its
# place, as the translation files give them.
pawn_unit(texts_test SOURCES unit/texts_test.cpp LIBS pawn_text_places pawn_panel)
target_compile_definitions(texts_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
if(TARGET art)
  add_dependencies(texts_test art)
endif()

# The translation files against their template (msgfmt --check, every message in every
# language, none empty or fuzzy), and those checks and the tables' compiler on small files.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME po_files COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/texts/check_po.py
         ${CMAKE_SOURCE_DIR}/assets/po)
add_test(NAME po_tools COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/po_check_test.py)
