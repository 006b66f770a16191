# End to end: the pilot clears stage 1 of a new game on NORMAL from the title, in a fresh game
# folder (default options): the state printout counts the stage cleared and the run ends in
# stage 2, and the automatic save between the stages was written. (The replay test of
# tests/replays/stage1_normal.rpy pins how that game plays, frame by frame.)
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

set(common --game-dir ${folder} --no-pixels)
run_state(run --pilot --stage 1 --difficulty NORMAL)
string(JSON cleared GET "${run}" stageCleared)
string(JSON lost GET "${run}" livesLost)
string(JSON score GET "${run}" score)
message(STATUS "stage 1 on NORMAL: cleared ${cleared}, ${lost} lives lost, score ${score}")
string(JSON stage GET "${run}" stage)
if(NOT cleared EQUAL 1 OR NOT stage EQUAL 2)
  message(FATAL_ERROR "the pilot did not clear stage 1: ${run}")
endif()
if(NOT EXISTS ${folder}/Option/sav/save00.dat)
  message(FATAL_ERROR "no automatic save after the cleared stage")
endif()
