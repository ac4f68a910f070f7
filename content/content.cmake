# Copies the hand-written data files into the program folder; generated assets
# are added by the builders under tools/.
file(GLOB_RECURSE VANTRO_DATA_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/content/data ${CMAKE_SOURCE_DIR}/content/data/*)
set(VANTRO_DATA_OUTPUTS)
foreach(rel ${VANTRO_DATA_FILES})
  set(out ${VANTRO_GAME_DIR}/data/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/content/data/${rel} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/content/data/${rel})
  list(APPEND VANTRO_DATA_OUTPUTS ${out})
endforeach()
add_custom_target(content_data DEPENDS ${VANTRO_DATA_OUTPUTS})
add_dependencies(content content_data)
