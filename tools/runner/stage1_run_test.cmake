# End to end: the first stage played from the title to the second by the recorded run of
# tests/runs/stage1_clear.txt, in a fresh game folder (default options). The run clears stage 1
# (the boss falls, the tally, the automatic save) and closes in stage 2; its final digest pins
# the whole game. A change to what stage 1 holds or how it plays changes the run: record it
# again with `build/bin/korvanth-stagebot build/game tests/runs/stage1_clear.txt` and put the
# digest the runner then prints here.
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

set(common --game-dir ${folder} --no-pixels --script ${SCRIPT})
run_state(run)

foreach(field scene stage stageCleared digest)
  string(JSON value GET "${run}" ${field})
  list(APPEND summary "${field}=${value}")
endforeach()
set(expected "scene=stage;stage=2;stageCleared=1;digest=b8bc2e31eb0994fa")
if(NOT "${summary}" STREQUAL "${expected}")
  message(FATAL_ERROR "the recorded run ended with ${summary}, expected ${expected}")
endif()
if(NOT EXISTS ${folder}/Option/sav/save00.dat)
  message(FATAL_ERROR "no automatic save after the cleared stage")
endif()
