# Runs the game once with ARGS (a ;-list) in a fresh WORK folder and fails on a non-zero exit.
# Arguments may use @WORK@ and @SOURCE@, replaced by those folders. A case can pass
# -DCHECK=script.cmake through rumbler_e2e's caller to verify the output files afterwards.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(args "")
foreach(a ${ARGS})
  string(REPLACE "@WORK@" "${WORK}" a "${a}")
  string(REPLACE "@SOURCE@" "${SOURCE}" a "${a}")
  list(APPEND args "${a}")
endforeach()
execute_process(COMMAND ${RUMBLER} ${args} RESULT_VARIABLE rc WORKING_DIRECTORY ${WORK})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rumbler ${args} exited with ${rc}")
endif()
