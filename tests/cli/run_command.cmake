# Runs the installed command the way a script would and compares its output and status:
#   cmake -DCOMMAND=... -DARGS=a;b -DEXPECTED_OUTPUT=file -DEXPECTED_STATUS=n [-DTEXT=ON]
#         -P run_command.cmake
execute_process(
  COMMAND ${COMMAND} ${ARGS}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "status ${status}, expected ${EXPECTED_STATUS}\n${errors}")
endif()
# Text output ends its lines as the system does; exact bytes are compared as they are.
if(TEXT)
  string(REPLACE "\r\n" "\n" output "${output}")
endif()
file(READ ${EXPECTED_OUTPUT} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED_OUTPUT}:\n${output}")
endif()
