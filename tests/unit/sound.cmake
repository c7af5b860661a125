# The sounds: the WAV reader, the files soundgen makes, the headless backend's record of them.
pawn_unit(sound_test SOURCES unit/sound_test.cpp LIBS pawn_platform)
target_compile_definitions(sound_test PRIVATE PAWN_DATA_DIR="${PAWN_DATA_DIR}")
if(TARGET sounds)
  add_dependencies(sound_test sounds)
endif()

# The WAV reader under any bytes (see fuzz.cmake for pawn_fuzz), seeded with the built sounds.
pawn_fuzz(wav LIBS pawn_platform SEEDS ${PAWN_DATA_DIR}/sound/move.wav ${PAWN_DATA_DIR}/sound/series-good.wav)
