# End to end: the title left alone starts the attract demo (data_noenc/mihon.rpy of the build),
# which plays until stage 3 is cleared or its record ends and then returns to the title; SHOT
# during the demo returns to the title at once. In a fresh game folder (default options).
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

file(SIZE ${GAME_DIR}/data_noenc/mihon.rpy recordBytes)
math(EXPR recordFrames "${recordBytes} - 1")
math(EXPR frameLimit "${recordFrames} + 10000")
set(common --game-dir ${folder} --no-pixels --attract --frames ${frameLimit})

function(expect_title run what)
  string(JSON scene GET "${run}" scene)
  string(JSON played GET "${run}" gameFrames)
  if(NOT scene STREQUAL "title" OR played EQUAL 0)
    message(FATAL_ERROR "${what}: the demo played ${played} game frames and left the game on "
                        "the ${scene} scene, not the title")
  endif()
endfunction()

run_state(whole)
expect_title("${whole}" "left alone")
string(JSON played GET "${whole}" gameFrames)
string(JSON cleared GET "${whole}" stageCleared)
if(NOT played EQUAL recordFrames AND NOT cleared EQUAL 3)
  message(FATAL_ERROR "the demo ended after ${played} of its ${recordFrames} game frames with "
                      "${cleared} stages cleared: it no longer plays as it was recorded "
                      "(data_src/demo/record-demo.sh records it again)")
endif()

# The demo starts about 2600 frames in (logo skipped, 2400 idle frames on the title).
run_state(shot --input "3200 down Z" --input "3201 up Z")
expect_title("${shot}" "SHOT pressed")
string(JSON played GET "${shot}" gameFrames)
if(played GREATER 1000)
  message(FATAL_ERROR "SHOT did not end the demo: it played ${played} game frames")
endif()
