# Copies the hand-written files of the data tree into the game folder: the tuning table, the
# staff roll, and the demonstration replay (which data_src/demo/record-demo.sh records).
foreach(pair "balance.txt|data/balance.txt" "staff.txt|data/end/staff.txt"
             "demo/mihon.rpy|data_noenc/mihon.rpy")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  set(output ${KORVANTH_GAME_DIR}/${target})
  get_filename_component(output_dir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data_src/${source} ${output}
    DEPENDS ${CMAKE_SOURCE_DIR}/data_src/${source}
    COMMENT "Copying ${target}")
  list(APPEND text_outputs ${output})
endforeach()
add_custom_target(data_text_files ALL DEPENDS ${text_outputs})
