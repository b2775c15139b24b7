# Runs the data checker on the broken fixture: it must exit with 1 and report exactly
# the two broken rules: the entry by file, row and entry, the short line by its row.
execute_process(COMMAND ${CHECKER} ${DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "check_data exited with ${rc}, not 1")
endif()
if(NOT out MATCHES "^ALP\\.TT row 3 entry [0-9]+: \"zeal\" uses \"z\", not taught by this lesson\nPUN\\.TT row 4: a random key presentation \"[^\"]+\" has 2[0-9] keystrokes, fewer than 30: it can never count\n2 problems in ")
  message(FATAL_ERROR "check_data did not name the broken entry and the short presentation line alone")
endif()
