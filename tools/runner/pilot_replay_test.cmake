# End to end: the pilot's game, written as a replay file with --record, plays back through the
# title's REPLAY browser to the same game: the same digest every 100 game frames, and the same
# final digest and score. In a fresh game folder (default options). START, when given, holds the
# runner options of a practice game (its stage and loadout): the game has no practice replays,
# so the runner keeps that game's bytes itself and presses them on the pad to play it back.
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)
separate_arguments(start UNIX_COMMAND "${START}")
set(record ${WORK}/pilot.rpy)

# The digest lines and the final state of one run.
function(run_game digests state)
  execute_process(COMMAND ${RUNNER} --game-dir ${folder} --no-pixels --digest-every 100 ${ARGN}
                          --state -
                  OUTPUT_VARIABLE output ERROR_VARIABLE summary RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "korvanth-runner ${ARGN} failed with ${result}: ${summary}")
  endif()
  string(REGEX MATCHALL "game frame [0-9]+ digest [0-9a-f]+" lines "${output}")
  string(REGEX MATCH "{[^\n]*}" json "${output}")
  set(${digests} "${lines}" PARENT_SCOPE)
  set(${state} "${json}" PARENT_SCOPE)
endfunction()

run_game(recorded recordedState --pilot ${start} --frames ${FRAMES} --record ${record})
run_game(played playedState --replay ${record} ${start})

list(LENGTH recorded count)
if(count LESS 5)
  message(FATAL_ERROR "the pilot played too few game frames: ${recorded}")
endif()
foreach(i RANGE 0 ${count})
  if(i EQUAL count)
    break()
  endif()
  list(GET recorded ${i} want)
  list(LENGTH played playedCount)
  set(got "(the playback ended)")
  if(i LESS playedCount)
    list(GET played ${i} got)
  endif()
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "the playback parted from the pilot's game: ${got}, recorded ${want}")
  endif()
endforeach()
foreach(field scene stage score digest)
  string(JSON want GET "${recordedState}" ${field})
  string(JSON got GET "${playedState}" ${field})
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "the playback ended with ${field} ${got}, the pilot's game with ${want}")
  endif()
endforeach()
