# Runs the map check on a faulty map and passes only when it fails with an
# "ERROR: " line holding the text named on the map's "# expect:" line.
file(STRINGS ${MAP} first LIMIT_COUNT 1)
string(REGEX REPLACE "^# expect: " "" expected "${first}")
execute_process(COMMAND ${TOOL} check ${MAP} ${KINDS} ${STAGE}
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the map was accepted")
endif()
string(FIND "${errors}" "ERROR: " at)
string(FIND "${errors}" "${expected}" found)
if(NOT at EQUAL 0 OR found EQUAL -1)
  message(FATAL_ERROR "expected an ERROR naming \"${expected}\", got: ${errors}")
endif()
