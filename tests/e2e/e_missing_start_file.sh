#!/bin/bash
# Without START.TT the system ends with status 1 and one line naming the file, on
# a terminal that is the user's again.
source "$(dirname "$0")/common.bash"

mkdir -p "$WORK/empty"
start_velmora --data "$WORK/empty"
wait_exit
[ "$(exit_status)" = 1 ] || fail "exit status $(exit_status), want 1"
lines=$(wc -l <"$WORK/stderr")
[ "$lines" -eq 1 ] || fail "stderr has $lines lines: $(cat "$WORK/stderr")"
grep -q "^velmora: .*START.TT: " "$WORK/stderr" || fail "the message does not name START.TT: $(cat "$WORK/stderr")"
check_terminal_restored
echo "message: $(cat "$WORK/stderr")"
echo "e_missing_start_file: ok"
