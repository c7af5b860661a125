# The fuzz targets: with PAWN_FUZZ (clang) as libFuzzer programs, the libraries they reach
# instrumented too (see the top CMakeLists); otherwise each runs as a test over its seeds and
# their deterministic mutations.
function(pawn_fuzz target)
  cmake_parse_arguments(F "" "" "LIBS;SEEDS" ${ARGN})
  if(PAWN_FUZZ)
    add_executable(fuzz_${target} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_${target}.cpp ${F_UNPARSED_ARGUMENTS})
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${target} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_${target}.cpp ${F_UNPARSED_ARGUMENTS}
                   ${CMAKE_SOURCE_DIR}/tests/fuzz/driver.cpp)
    add_test(NAME fuzz.${target} COMMAND fuzz_${target} ${F_SEEDS})
  endif()
  target_link_libraries(fuzz_${target} PRIVATE ${F_LIBS})
  target_include_directories(fuzz_${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
endfunction()

pawn_fuzz(sprites LIBS pawn_font
          SEEDS ${PAWN_DATA_DIR}/spr/_board.spr ${PAWN_DATA_DIR}/spr/_menu.spr ${PAWN_DATA_DIR}/spr/_rot.spr)
pawn_fuzz(font LIBS pawn_font SEEDS ${PAWN_DATA_DIR}/font8.chv)
if(TARGET pawn_engine)
  file(GLOB uci_seeds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/uci/*)
  pawn_fuzz(uci LIBS pawn_uci pawn_engine SEEDS ${uci_seeds})
endif()
if(TARGET pawn_app)
  file(GLOB script_seeds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/l13_*.script
       ${CMAKE_SOURCE_DIR}/tests/e2e/l4*.script)
  pawn_fuzz(script LIBS pawn_app SEEDS ${script_seeds})
endif()
