# Plays one run of the automatic player twice, with pictures and without, and fails unless both played the same game:
# the pictures are there to look at the game, and must not change its course.
#   cmake -DAUTOPLAY=path -DSHOTS=dir -DARGS="entry;--storm;--seed;1" -P SameWithShots.cmake

function(play output)
  execute_process(COMMAND ${AUTOPLAY} ${ARGS} ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "autoplay ${ARGS} ${ARGN} failed:\n${out}")
  endif()
  string(STRIP "${out}" out)
  string(REGEX REPLACE ".*\n" "" last "${out}")
  # Only the time on the wall may differ.
  string(JSON last REMOVE "${last}" wall_seconds)
  set(${output} "${last}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${SHOTS}")
play(plain)
play(pictured --shots "${SHOTS}")
file(REMOVE_RECURSE "${SHOTS}")
if(NOT plain STREQUAL pictured)
  message(FATAL_ERROR "the pictures changed the game:\nwithout: ${plain}\nwith:    ${pictured}")
endif()
message(STATUS "the same game: ${plain}")
