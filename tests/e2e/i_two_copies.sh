#!/bin/bash
# Two trainers on one history: the second says the history is in use and waits;
# when the first has saved and ended, the second goes on with the first's history,
# so that nothing the first one saved is written over.
source "$(dirname "$0")/common.bash"

start_velmora
go_to_main_menu "Al"

cat >"$WORK/second.sh" <<EOF2
#!/bin/sh
"$VELMORA" --data "$DATA" --home "$HOMEDIR" --no-audio
echo \$? >"$WORK/second.status"
exec sleep 600
EOF2
tm new-session -d -s second -x 80 -y 25 "sh '$WORK/second.sh'" || fail "cannot open the second pane"
PANE=second
wait_for "is in use by another copy of the trainer"
wait_for "waiting until that copy ends"

PANE=main
press Escape
wait_exit
check_history "Al"

PANE=second
wait_for "select (1-5)"
row 1 | grep -q "Main Menu.* Al *$" || fail "the second copy did not go on with the first one's history"
press Escape
for _ in $(seq 100); do [ -s "$WORK/second.status" ] && break; sleep 0.05; done
[ "$(cat "$WORK/second.status" 2>/dev/null)" = 0 ] || fail "the second copy did not end well"
check_history "Al"
echo "i_two_copies: ok"
