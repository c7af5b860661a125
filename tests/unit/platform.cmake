pawn_unit(platform_test SOURCES unit/platform_test.cpp unit/safe_file_test.cpp LIBS pawn_graphics)
