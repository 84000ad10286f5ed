# Copies the first settings file NAME from FIRST into RUN, only where RUN has none yet.
if(NOT EXISTS ${RUN}/${NAME})
  file(COPY ${FIRST}/${NAME} DESTINATION ${RUN})
endif()
