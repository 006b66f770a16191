# Runs the headless runner for 120 frames with a screenshot of frame 60 and checks the PNG.
file(REMOVE ${PNG})
execute_process(COMMAND ${RUNNER} --frames 120 --input "30 down Z" --input "90 up Z"
                        --shot 60:${PNG}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "korvanth-runner failed with ${result}")
endif()
if(NOT EXISTS ${PNG})
  message(FATAL_ERROR "no screenshot at ${PNG}")
endif()
file(READ ${PNG} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${PNG} is not a PNG file")
endif()
