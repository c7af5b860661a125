pawn_unit(graphics_test SOURCES unit/graphics_test.cpp LIBS pawn_font)
