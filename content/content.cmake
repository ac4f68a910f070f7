# Copies the hand-written data files into the program folder; generated assets
# are added by the builders under tools/.
file(GLOB_RECURSE VANTRO_DATA_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/content/data ${CMAKE_SOURCE_DIR}/content/data/*)
# One copy per folder: starting a copy costs more than copying a data file.
set(VANTRO_DATA_OUTPUTS)
set(VANTRO_DATA_FOLDERS)
foreach(rel ${VANTRO_DATA_FILES})
  get_filename_component(folder "${rel}" DIRECTORY)
  string(MAKE_C_IDENTIFIER "data/${folder}" key)
  if(NOT DEFINED DATA_FOLDER_${key})
    set(DATA_FOLDER_${key} ${VANTRO_GAME_DIR}/data/${folder})
    list(APPEND VANTRO_DATA_FOLDERS ${key})
  endif()
  list(APPEND DATA_SOURCES_${key} ${CMAKE_SOURCE_DIR}/content/data/${rel})
  list(APPEND DATA_OUTPUTS_${key} ${VANTRO_GAME_DIR}/data/${rel})
endforeach()
foreach(key ${VANTRO_DATA_FOLDERS})
  add_custom_command(OUTPUT ${DATA_OUTPUTS_${key}}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DATA_FOLDER_${key}}
    COMMAND ${CMAKE_COMMAND} -E copy ${DATA_SOURCES_${key}} ${DATA_FOLDER_${key}}
    DEPENDS ${DATA_SOURCES_${key}}
    COMMENT "Copying the data files of ${DATA_FOLDER_${key}}"
    VERBATIM)
  list(APPEND VANTRO_DATA_OUTPUTS ${DATA_OUTPUTS_${key}})
endforeach()
add_custom_target(content_data DEPENDS ${VANTRO_DATA_OUTPUTS})
add_dependencies(content content_data)
