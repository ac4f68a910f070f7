# Runs artgen on several pictures at once: each must get its own size and
# cells in a folder artgen makes, and a broken source must fail the run with
# an "ERROR: " line naming it.
set(out ${WORK}/artgen-pictures)
file(REMOVE_RECURSE ${out})

execute_process(COMMAND ${TOOL} 8x8 ${out}/one/a.png ${FIXTURES}/square.svg
                                4x2 ${out}/two/b.png ${FIXTURES}/square.svg ${FIXTURES}/square.svg
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "two good pictures were refused: ${errors}")
endif()
# A PNG's width and height are the two big-endian words from byte 16.
foreach(case "one/a.png|0000000800000008" "two/b.png|0000000800000002")
  string(REPLACE "|" ";" case ${case})
  list(GET case 0 picture)
  list(GET case 1 expected)
  file(READ ${out}/${picture} size OFFSET 16 LIMIT 8 HEX)
  if(NOT size STREQUAL expected)
    message(FATAL_ERROR "${picture}: width and height ${size}, expected ${expected}")
  endif()
endforeach()

execute_process(COMMAND ${TOOL} 8x8 ${out}/c.png ${FIXTURES}/square.svg 8x8 ${out}/d.png ${FIXTURES}/broken.svg
  RESULT_VARIABLE result ERROR_VARIABLE errors)
string(FIND "${errors}" "ERROR: ${FIXTURES}/broken.svg" found)
if(result EQUAL 0 OR NOT found EQUAL 0)
  message(FATAL_ERROR "expected a failure naming broken.svg, got ${result}: ${errors}")
endif()
