# Writes the default volume files into OPTION_DIR when they do not exist yet.
foreach(name volumese volumemusic)
  set(path ${OPTION_DIR}/${name}.dat)
  if(NOT EXISTS ${path})
    file(WRITE ${path} "50\r\n")
  endif()
endforeach()
