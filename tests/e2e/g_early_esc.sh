#!/bin/bash
# An Esc typed before the trainer starts ends it at once in a real terminal, where the
# lone Esc is still being told from the start of a key sequence when the start-up
# looks for type-ahead: a new user sees neither the title nor the name screen, and a
# returning user's HIST.TT is left as it was.
source "$(dirname "$0")/common.bash"

early_esc() {
    start_velmora --after 1
    sleep 0.2
    tm send-keys -t "$PANE" Escape
    wait_exit 3
    [ "$(exit_status)" = 0 ] || fail "$1: exit status $(exit_status)"
    check_terminal_restored
}

early_esc "new user"
[ ! -e "$HOMEDIR/HIST.TT" ] || fail "new user: HIST.TT was written"
echo "new user: Esc before the title ends the trainer, nothing written"
close_pane

start_velmora
go_to_main_menu "Bo"
press Escape
wait_exit
check_history "Bo"
tm kill-session -t "$PANE"
cp "$HOMEDIR/HIST.TT" "$WORK/hist.before"
touch -d '2001-01-01' "$HOMEDIR/HIST.TT"
early_esc "returning user"
cmp -s "$HOMEDIR/HIST.TT" "$WORK/hist.before" || fail "returning user: HIST.TT changed"
[ "$(stat -c %Y "$HOMEDIR/HIST.TT")" = "$(date -d '2001-01-01' +%s)" ] || fail "returning user: HIST.TT was rewritten"
echo "returning user: Esc before the title ends the trainer, HIST.TT untouched"

echo "g_early_esc: ok"
