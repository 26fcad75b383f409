# Puts the programs' real output into the manual source before it is packed:
# the lines between "@-- sample NAME" and "@-- sample end" are replaced by
# what VERSCAN writes and shows for a search of LOVE AND GOD in 1 John. When
# the book file was not built, the lines in the source stay as they are.
#
#   cmake -DSOURCE=manual.txt -DOUTPUT=out.txt -DVERSCAN=path -DBOOK=62-JHN1.TXT
#         -DWORK=scratch-dir -P samples.cmake

cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE} manual)

# Replaces the body of sample name in the manual with text.
function(put_sample name text)
  set(begin "@-- sample ${name}\n")
  string(FIND "${manual}" "${begin}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual has no sample ${name}")
  endif()
  string(LENGTH "${begin}" length)
  math(EXPR body "${at} + ${length}")
  string(SUBSTRING "${manual}" 0 ${body} head)
  string(SUBSTRING "${manual}" ${body} -1 tail)
  string(FIND "${tail}" "@-- sample end\n" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "the sample ${name} has no end")
  endif()
  string(SUBSTRING "${tail}" ${end} -1 tail)
  set(manual "${head}${text}${tail}" PARENT_SCOPE)
endfunction()

# The text up to (not including) the second line that begins with marker.
function(up_to_second text marker out)
  string(FIND "${text}" "\n${marker}" first)
  math(EXPR rest "${first} + 1")
  string(SUBSTRING "${text}" ${rest} -1 tail)
  string(FIND "${tail}" "\n${marker}" second)
  math(EXPR length "${rest} + ${second} + 1")
  string(SUBSTRING "${text}" 0 ${length} result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

if(EXISTS ${BOOK})
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  file(COPY ${BOOK} DESTINATION ${WORK})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=PC_SHARED --unset=PC_ROWS --unset=PC_ATTRS PC_VIDEO=colour
            "PC_KEYS=\"62\" F2 \"love\" Tab \"god\" F1 snap Esc Esc" PC_SCREEN=screen LPT1=/dev/null ${VERSCAN}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/LOVE-001.TXS)
    message(FATAL_ERROR "VERSCAN did not make the manual's sample result file (status ${status})")
  endif()

  # The result file: its header and its first verse.
  file(READ ${WORK}/LOVE-001.TXS result)
  string(REPLACE "\r" "" result "${result}")
  up_to_second("${result}" "==>" result)
  put_sample(result-file "${result}")

  # The results dialog: the box from column 14, rows 6 to 13 of the screen.
  file(READ ${WORK}/screen screen)
  string(REPLACE ";" "," screen "${screen}")
  string(REPLACE "\n" ";" rows "${screen}")
  set(dialog "")
  foreach(row RANGE 6 13)
    list(GET rows ${row} line)  # row 0 is the snapshot's header
    string(SUBSTRING "${line}" 13 -1 line)
    string(REGEX REPLACE " +$" "" line "${line}")
    string(APPEND dialog "        ${line}\n")
  endforeach()
  put_sample(results-dialog "${dialog}")
endif()

file(WRITE ${OUTPUT}.part "${manual}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
