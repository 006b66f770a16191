# Shared by the runner's end-to-end tests: a fresh game folder under WORK with the build's data
# trees (default options), and a run of the runner with the caller's `common` arguments plus
# more, whose state printout comes back as JSON.
set(folder ${WORK}/game)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${folder}/Option/sav ${folder}/replay ${folder}/ScreenShots)
foreach(tree data data_noenc)
  file(CREATE_LINK ${GAME_DIR}/${tree} ${folder}/${tree} SYMBOLIC)
endforeach()

function(run_state out)
  execute_process(COMMAND ${RUNNER} ${common} ${ARGN} --state -
                  OUTPUT_VARIABLE json ERROR_VARIABLE summary RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "korvanth-runner failed with ${result}: ${summary}")
  endif()
  set(${out} "${json}" PARENT_SCOPE)
endfunction()
