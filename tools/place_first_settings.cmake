# Copies the first settings files from FIRST into RUN, each only where RUN has none yet.
foreach(name velmora.in3 velmora.ini)
  if(NOT EXISTS ${RUN}/${name})
    file(COPY ${FIRST}/${name} DESTINATION ${RUN})
  endif()
endforeach()
