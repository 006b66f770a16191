# A recorded practice game of one stage: the pilot plays the stage named in tests/runs/NAME.pilot
# from its start on the difficulty named there, in a fresh game folder (default options), and
# the game must end as it did when the file was written (scripts/record-stage-runs.sh): the
# stage cleared or not, the score, and the digest of the state it ended in.
#
# The file holds, one a line: stage N, difficulty D, cleared 0|1, score S, digest HEX, and
# comment lines starting with '#'.
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

file(STRINGS ${RUN} lines REGEX "^[a-z]+ ")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([a-z]+) (.*)$" ignored "${line}")
  set(want_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

set(common --game-dir ${folder} --no-pixels)
run_state(run --pilot --stage ${want_stage} --difficulty ${want_difficulty})
foreach(field stageCleared score digest)
  string(JSON got_${field} GET "${run}" ${field})
endforeach()
message(STATUS "stage ${want_stage} on ${want_difficulty}: cleared ${got_stageCleared}, score "
               "${got_score}, digest ${got_digest}")
if(NOT got_stageCleared EQUAL want_cleared OR NOT got_score EQUAL want_score OR
   NOT got_digest STREQUAL want_digest)
  message(FATAL_ERROR "${RUN} ended differently: expected cleared ${want_cleared}, score "
                      "${want_score}, digest ${want_digest}; got ${run}")
endif()
