# Runs the data checker on the broken fixture: it must exit with 1 and report exactly
# the one broken entry, by file, row and entry.
execute_process(COMMAND ${CHECKER} ${DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "check_data exited with ${rc}, not 1")
endif()
if(NOT out MATCHES "^ALP\\.TT row 3 entry [0-9]+: \"zeal\" uses \"z\", not taught by this lesson\n1 problems in ")
  message(FATAL_ERROR "check_data did not name the broken entry alone")
endif()
