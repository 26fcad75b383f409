# cmake -DPROGRAM=... -DARGUMENTS=a|b|c -DOUTPUT=... -P extract_text.cmake
# Runs a program that prints a whole Bible text and keeps what it printed;
# OUTPUT appears only once the program has finished successfully.
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(
  COMMAND ${PROGRAM} ${arguments}
  INPUT_FILE /dev/null
  OUTPUT_FILE ${OUTPUT}.part
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "${PROGRAM} failed (${status}): ${errors}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
