# End to end through the state printout, in a fresh game folder (default options): holding Up
# for 30 frames in stage 1 moves the ship 30 steps of 5.2 pixels toward the top of the upright
# picture and not sideways; the digest repeats with the run and parts with it.
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

# Logo skipped at frame 2, stage 1 started through the title menu (NEW GAME at frame 170,
# NORMAL at 200); the ship answers once the carrier has launched it, by frame 450. The window
# closes after frame 510, and the frame after it is the last presented.
set(common --game-dir ${folder} --no-pixels --frames 510 --input "2 down Return"
           --input "3 up Return" --input "170 down Return" --input "171 up Return"
           --input "200 down Return" --input "201 up Return")
set(holdUp --input "460 down Up" --input "490 up Up")

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: ${actual}, expected ${expected}")
  endif()
endfunction()

run_state(still)
run_state(held ${holdUp})
run_state(again ${holdUp})

foreach(field frames scene stage stageCleared)
  string(JSON value GET "${held}" ${field})
  list(APPEND summary "${field}=${value}")
endforeach()
expect_equal("frames, scene, stage, stages cleared" "${summary}"
             "frames=511;scene=stage;stage=1;stageCleared=0")

string(JSON stillX GET "${still}" ship screen x)
string(JSON stillY GET "${still}" ship screen y)
string(JSON heldX GET "${held}" ship screen x)
string(JSON heldY GET "${held}" ship screen y)
math(EXPR raised "${stillY} - ${heldY}")
expect_equal("sideways drift" "${heldX}" "${stillX}")
expect_equal("pixels toward the top" "${raised}" "156")

string(JSON stillDigest GET "${still}" digest)
string(JSON heldDigest GET "${held}" digest)
string(JSON againDigest GET "${again}" digest)
if(NOT heldDigest MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "the digest is not hex: ${heldDigest}")
endif()
string(LENGTH "${heldDigest}" digits)
expect_equal("digest digits" "${digits}" "16")
expect_equal("digest of the same run" "${againDigest}" "${heldDigest}")
if(stillDigest STREQUAL heldDigest)
  message(FATAL_ERROR "the digest did not change with the play")
endif()
