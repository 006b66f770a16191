# A recorded run of tests/replays/ played back headless through the title's REPLAY browser, in
# a fresh game folder (default options), against what its playback gave when its expectations
# were written (scripts/record-replays.sh): the digest every 100 game frames, the final score
# and digest. On a mismatch it names the first game frame whose digest differs.
#
# The expectation file NAME.expect beside NAME.rpy holds, one a line:
#   game frame G digest HEX    (every 100th game frame of the playback)
#   score S                    (at the end of the record)
#   digest HEX                 (of the state the playback ended in)
#   start OPTIONS              (a practice game's runner options: its stage and loadout; the
#                               record is then played by the runner pressing its bytes)
# and comment lines starting with '#'.
include(${CMAKE_CURRENT_LIST_DIR}/fresh_game_folder.cmake)

file(STRINGS ${EXPECT} startLine REGEX "^start ")
string(REGEX REPLACE "^start " "" startLine "${startLine}")
separate_arguments(start UNIX_COMMAND "${startLine}")
execute_process(COMMAND ${RUNNER} --game-dir ${folder} --no-pixels --replay ${REPLAY} ${start}
                        --digest-every 100 --state -
                OUTPUT_VARIABLE output ERROR_VARIABLE summary RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "korvanth-runner failed with ${result}: ${summary}")
endif()
string(REGEX MATCHALL "game frame [0-9]+ digest [0-9a-f]+" played "${output}")
string(REGEX MATCH "{[^\n]*}" state "${output}")

file(STRINGS ${EXPECT} expected REGEX "^game frame ")
set(lastMatch 0)
foreach(line IN LISTS expected)
  string(REGEX MATCH "game frame ([0-9]+) " ignored "${line}")
  set(frame ${CMAKE_MATCH_1})
  list(FIND played "${line}" found)
  if(found EQUAL -1)
    set(got "no digest: the playback ended before")
    foreach(playedLine IN LISTS played)
      if(playedLine MATCHES "^game frame ${frame} ")
        set(got "${playedLine}")
      endif()
    endforeach()
    message(FATAL_ERROR "${REPLAY} plays differently from game frame ${frame} on (the digests "
                        "still agreed at game frame ${lastMatch}): expected '${line}', got "
                        "'${got}'")
  endif()
  set(lastMatch ${frame})
endforeach()

file(STRINGS ${EXPECT} expectedScore REGEX "^score ")
file(STRINGS ${EXPECT} expectedDigest REGEX "^digest ")
string(JSON score GET "${state}" score)
string(JSON digest GET "${state}" digest)
if(NOT "score ${score}" STREQUAL "${expectedScore}" OR
   NOT "digest ${digest}" STREQUAL "${expectedDigest}")
  message(FATAL_ERROR "${REPLAY} ends with score ${score}, digest ${digest}; expected "
                      "${expectedScore}, ${expectedDigest}")
endif()
