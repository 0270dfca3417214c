# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over every folder of the program's own sources (cmake -P).
#   MODE=update  refreshes translations/vadorim_en.ts in the source tree: new
#                texts come in unfinished; texts no longer in the code stay,
#                marked vanished, so one that comes back (a branch merged
#                later, a text changed back) comes back with its English.
#   MODE=check   does the same on a copy in WORK_DIR, then lrelease on it, and
#                fails when any text is new, unfinished or untranslated: a
#                text of the program's own that has no English.
# LUPDATE and LRELEASE name the tools; SOURCE_DIR the repository, whose top
# folder the includes start from ("window/Unit1.h"), so lupdate finds each
# class a source qualifies.
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE_DIR LUPDATE LRELEASE MODE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "Lupdate.cmake: ${required} is not set")
  endif()
endforeach()

set(folders text model chart plot analysis scenario csv tables session userlocale sim window app translations web/core)
set(sources)
foreach(folder IN LISTS folders)
  list(APPEND sources ${SOURCE_DIR}/${folder})
endforeach()
set(ts ${SOURCE_DIR}/translations/vadorim_en.ts)

if(MODE STREQUAL "update")
  execute_process(COMMAND ${LUPDATE} -locations none -extensions cpp,h,ui -I ${SOURCE_DIR} ${sources} -ts ${ts}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed")
  endif()
  return()
endif()

if(NOT MODE STREQUAL "check" OR NOT DEFINED WORK_DIR)
  message(FATAL_ERROR "Lupdate.cmake: MODE must be update or check, and check needs WORK_DIR")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${ts} DESTINATION ${WORK_DIR})
set(copy ${WORK_DIR}/vadorim_en.ts)
execute_process(COMMAND ${LUPDATE} -locations none -no-obsolete -extensions cpp,h,ui -I ${SOURCE_DIR} ${sources} -ts ${copy}
                OUTPUT_VARIABLE updated ERROR_VARIABLE updated RESULT_VARIABLE status)
message("${updated}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK_DIR}/vadorim_en.qm
                OUTPUT_VARIABLE released ERROR_VARIABLE released RESULT_VARIABLE status)
message("${released}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed")
endif()

set(faults)
if(updated MATCHES "\\(([0-9]+) new and" AND NOT CMAKE_MATCH_1 EQUAL 0)
  list(APPEND faults "${CMAKE_MATCH_1} text(s) of the sources are not in vadorim_en.ts")
endif()
if(released MATCHES "([0-9]+) finished and ([0-9]+) unfinished" AND NOT CMAKE_MATCH_2 EQUAL 0)
  list(APPEND faults "${CMAKE_MATCH_2} translation(s) are unfinished")
endif()
if(released MATCHES "Ignored ([0-9]+) untranslated")
  list(APPEND faults "${CMAKE_MATCH_1} text(s) have no translation")
endif()
if(NOT released MATCHES "Generated [1-9]")
  list(APPEND faults "lrelease generated no translation")
endif()
# What lupdate left unfinished, by source text, so the failure says which.
file(READ ${copy} catalogue)
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" unfinished "${catalogue}")
foreach(entry IN LISTS unfinished)
  string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
  string(REGEX REPLACE "[\n;]+" " " text "${text}")
  string(SUBSTRING "${text}" 0 100 text)
  list(APPEND faults "untranslated: ${text}")
endforeach()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Texts without English:\n  ${report}\n(run scripts/update-translations and translate them)")
endif()
