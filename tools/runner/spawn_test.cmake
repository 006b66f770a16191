# End to end through --spawn and the state printout, in a fresh game folder (default options):
# a carrier placed ahead of the ship is shot down and scores its 3200 points; three diving
# fighters that nobody shoots at fire until the ship is lost.
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

# Logo skipped at frame 2, GAME START and NORMAL chosen on the title menu, stage 1 from frame 200;
# the carrier launches the ship and hands it the controls by frame 450.
set(common --game-dir ${folder} --no-pixels --input "2 down Return" --input "3 up Return"
           --input "170 down Return" --input "171 up Return"
           --input "200 down Return" --input "201 up Return")

function(expect_field json field expected)
  string(JSON value GET "${json}" ${field})
  if(NOT "${value}" STREQUAL "${expected}")
    message(FATAL_ERROR "${field}: ${value}, expected ${expected}")
  endif()
endfunction()

run_state(carrier --frames 610 --input "450 down Z" --spawn 450:67:200:0)
expect_field("${carrier}" score 3200)
expect_field("${carrier}" lives 3)

run_state(fighters --frames 790 --spawn 450:64:300:-150:512:2 --spawn 455:64:300:150:512:2
          --spawn 460:64:300:0:512:3)
expect_field("${fighters}" lives 2)
expect_field("${fighters}" score 0)
