#!/bin/bash
# SIGTERM, SIGHUP and Ctrl-C at the main menu end the system as Esc there would:
# HIST.TT is saved and the terminal restored. A crash restores the terminal too.
source "$(dirname "$0")/common.bash"

for how in TERM HUP ctrl-c; do
    start_velmora
    go_to_main_menu "Bo"
    if [ "$how" = ctrl-c ]; then
        tm send-keys -t "$PANE" C-c
    else
        kill -"$how" "$(velmora_pid)"
    fi
    wait_exit
    check_history "Bo"
    check_terminal_restored
    status=$(exit_status)
    [ "$status" != 0 ] || fail "SIG$how: exit status 0, want the signal's"
    echo "$how at the main menu: history saved, terminal restored, status $status"
    close_pane
done
# A crash signal: the emergency reset puts the terminal back before the process dies.
start_velmora
go_to_main_menu "Bo"
kill -SEGV "$(velmora_pid)"
wait_exit
check_terminal_restored
[ "$(exit_status)" = 139 ] || fail "SIGSEGV: exit status $(exit_status), want 139"
echo "SEGV at the main menu: terminal restored, status 139"

echo "b_signal_exit: ok"
