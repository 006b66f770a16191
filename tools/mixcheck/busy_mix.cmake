# Records a busy stretch of stage 1 four times at the shipped volumes (50 %): music alone,
# effects alone, the player's shots alone, and everything together; then prints the levels.
# The stretch: the stage starts through the title menu; from frame 240 on the ship fires and
# weaves from side to side, and from frame 300 waves of diving fighters (with an item carrier now
# and then) come at it, so shots, hits, explosions, pick-ups, enemy fire and a bomb at frame 800
# all sound while the stage tune plays on (the ship survives it).
set(frames 1300)
set(start --input "2 down Return" --input "3 up Return" --input "170 down Return"
          --input "171 up Return" --input "200 down Return" --input "201 up Return"
          --input "240 down Z")
foreach(frame RANGE 260 1300 120)
  math(EXPR leftUp "${frame} + 50")
  math(EXPR rightDown "${frame} + 60")
  math(EXPR rightUp "${frame} + 110")
  list(APPEND start --input "${frame} down Left" --input "${leftUp} up Left"
                    --input "${rightDown} down Right" --input "${rightUp} up Right")
endforeach()
set(heights -200 -100 0 100 200 -150 150 -50 50)
set(busy --input "800 down X" --input "802 up X")
set(wave 0)
foreach(frame RANGE 300 1440 22)
  math(EXPR row "${wave} % 9")
  math(EXPR variant "${wave} % 4")
  list(GET heights ${row} y)
  list(APPEND busy --spawn "${frame}:64:280:${y}:512:${variant}")
  math(EXPR carrierTurn "${wave} % 8")
  if(carrierTurn EQUAL 3)
    math(EXPR mirrored "-${y}")
    list(APPEND busy --spawn "${frame}:67:250:${mirrored}")
  endif()
  math(EXPR wave "${wave} + 1")
endforeach()

# A fresh game folder with the build's data and the given volumes.
function(record name effects music)
  set(folder ${WORK}/${name})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/Option/sav ${folder}/replay ${folder}/ScreenShots)
  foreach(tree data data_noenc)
    file(CREATE_LINK ${GAME_DIR}/${tree} ${folder}/${tree} SYMBOLIC)
  endforeach()
  file(WRITE ${folder}/Option/volumese.dat "${effects}\r\n")
  file(WRITE ${folder}/Option/volumemusic.dat "${music}\r\n")
  message(STATUS "recording ${name} (${frames} frames in real time)")
  execute_process(COMMAND ${RUNNER} --game-dir ${folder} --no-pixels --frames ${frames}
                          --wav ${WORK}/${name}.wav ${start} ${ARGN}
                  OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "korvanth-runner failed with ${result} recording ${name}")
  endif()
endfunction()

record(music 0 50 ${busy})
record(effects 50 0 ${busy})
record(shots 50 0)
record(mix 50 50 ${busy})
# From 5 s on: the stage is running (the device starts about half a second into a run).
execute_process(COMMAND ${MIXCHECK} --from 5 ${WORK}/music.wav ${WORK}/shots.wav
                        ${WORK}/effects.wav ${WORK}/mix.wav
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "mixcheck failed with ${result}")
endif()
