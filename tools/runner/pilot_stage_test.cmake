# A stage played end to end by the autoplay pilot as a practice game, in a fresh game folder
# (default options), against what the same game gave when its expectations were written
# (scripts/record-replays.sh): the stage cleared, the final score and the final digest.
#
# The expectation file tests/replays/NAME_pilot.expect holds, one a line:
#   stage N          the practice stage the pilot plays
#   difficulty D     EASY, NORMAL, HARD or INSANE
#   cleared C        1: the stage ends cleared
#   score S
#   digest HEX       of the state the game ended in
# and comment lines starting with '#'.
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

function(expected key out)
  file(STRINGS ${EXPECT} line REGEX "^${key} ")
  string(REGEX REPLACE "^${key} " "" value "${line}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
expected(stage stage)
expected(difficulty difficulty)
expected(cleared expectedCleared)
expected(score expectedScore)
expected(digest expectedDigest)

set(common --game-dir ${folder} --no-pixels)
run_state(run --pilot --stage ${stage} --difficulty ${difficulty})
string(JSON cleared GET "${run}" stageCleared)
string(JSON score GET "${run}" score)
string(JSON digest GET "${run}" digest)
string(JSON lost GET "${run}" livesLost)
message(STATUS "stage ${stage} on ${difficulty}: cleared ${cleared}, ${lost} lives lost, "
               "score ${score}, digest ${digest}")
if(NOT cleared EQUAL expectedCleared)
  message(FATAL_ERROR "the pilot's game of stage ${stage} ended with stageCleared ${cleared}, "
                      "expected ${expectedCleared}: ${run}")
endif()
if(NOT "${score} ${digest}" STREQUAL "${expectedScore} ${expectedDigest}")
  message(FATAL_ERROR "the pilot's game of stage ${stage} ends with score ${score}, digest "
                      "${digest}; expected score ${expectedScore}, digest ${expectedDigest}")
endif()
