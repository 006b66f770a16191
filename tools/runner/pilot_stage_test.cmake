# End to end: the pilot plays one stage as a practice game, as an expectation file kept beside
# that stage's tests says: its lines `stage N`, `difficulty D`, `cleared 0|1` and `digest HEX`
# (the state's digest after the run). The run must end as it did when the file was written; a
# change meant to change how the stage plays writes the file anew from a run of
#     korvanth-runner --no-pixels --pilot --stage N --difficulty D --state -
# In a fresh game folder (default options).
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

file(STRINGS ${EXPECT} lines REGEX "^[a-z]+ ")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([a-z]+) (.*)$" _ "${line}")
  set(expected_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

set(common --game-dir ${folder} --no-pixels)
run_state(run --pilot --stage ${expected_stage} --difficulty ${expected_difficulty})
string(JSON cleared GET "${run}" stageCleared)
string(JSON digest GET "${run}" digest)
string(JSON lost GET "${run}" livesLost)
string(JSON frames GET "${run}" gameFrames)
message(STATUS "stage ${expected_stage}: cleared ${cleared}, ${lost} lives lost, "
               "${frames} game frames, digest ${digest}")
if(NOT cleared EQUAL expected_cleared OR NOT digest STREQUAL expected_digest)
  message(FATAL_ERROR "expected cleared ${expected_cleared} and digest ${expected_digest}: ${run}")
endif()
