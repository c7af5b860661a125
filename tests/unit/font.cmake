# The font's glyph sheet and its packer (tools/artgen/font.cpp).
pawn_unit(font_sheet_test
  SOURCES ${CMAKE_SOURCE_DIR}/tests/unit/font_sheet_test.cpp ${CMAKE_SOURCE_DIR}/tools/artgen/font.cpp)
target_include_directories(font_sheet_test PRIVATE ${CMAKE_SOURCE_DIR}/tools/artgen)
target_compile_definitions(font_sheet_test PRIVATE PAWN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
