# cmake -DBIBLE=... -DDATA_DIR=... -DOUTPUT=... -P extract_kjv.cmake
# Writes the whole King James text, one verse a line; OUTPUT appears only
# once the program has finished successfully.
execute_process(
  COMMAND ${BIBLE} -p ${DATA_DIR} -f gen1:1-rev22:21
  INPUT_FILE /dev/null
  OUTPUT_FILE ${OUTPUT}.part
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "${BIBLE} failed (${status}): ${errors}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
