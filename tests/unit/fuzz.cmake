# The fuzz targets: with PAWN_FUZZ (clang) as libFuzzer programs; otherwise each runs as a test
# over the built data files and their deterministic mutations.
foreach(target sprites font)
  if(PAWN_FUZZ)
    add_executable(fuzz_${target} fuzz/fuzz_${target}.cpp)
    target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${target} fuzz/fuzz_${target}.cpp fuzz/driver.cpp)
  endif()
  target_link_libraries(fuzz_${target} PRIVATE pawn_textvga)
  target_include_directories(fuzz_${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
endforeach()
if(NOT PAWN_FUZZ)
  add_test(NAME fuzz.sprites COMMAND fuzz_sprites ${PAWN_DATA_DIR}/spr/_board.spr ${PAWN_DATA_DIR}/spr/_menu.spr
           ${PAWN_DATA_DIR}/spr/_rot.spr)
  add_test(NAME fuzz.font COMMAND fuzz_font ${PAWN_DATA_DIR}/font8.chv)
endif()
