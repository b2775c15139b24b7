#!/bin/bash
# A flood of typed keys in a lesson: while 600 wrong keys are queued the trainer
# sleeps through its pauses (CPU near 0), and SIGTERM, a closed window (SIGHUP) and
# Ctrl-Z take effect within a second, the first two with the history saved.
source "$(dirname "$0")/common.bash"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
flood() { tm send-keys -t "$PANE" -l "$(printf 'q%.0s' $(seq "$1"))"; }

into_lesson() {
    start_velmora
    go_to_main_menu "$1"
    press -l "1"
    wait_for "1. Alphabet Keys"
    press -l "1"
    wait_for "select (1-2)"
    press -l "1"
    wait_for "Begin typing to start"
}

# Gone within $2 ms, or fail.
wait_gone() {
    local pid=$1 limit=$2 start
    start=$(now_ms)
    while [ -d "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
        [ $(( $(now_ms) - start )) -le "$limit" ] || fail "still running $limit ms after the signal"
        sleep 0.01
    done
    echo $(( $(now_ms) - start ))
}

into_lesson "Flo"
pid=$(velmora_pid)
flood 600
sleep 0.3
c0=$(cpu_ticks "$pid")
sleep 3
c1=$(cpu_ticks "$pid")
hz=$(getconf CLK_TCK)
echo "CPU with 600 keys queued: $((c1 - c0)) of $((3 * hz)) ticks in 3 s"
[ $((c1 - c0)) -le $((3 * hz / 20)) ] || fail "the queued keys keep the CPU busy"
flood 300
sleep 0.2
t0=$(now_ms)
kill -TERM "$pid"
wait_exit 2
echo "SIGTERM with keys queued: exit after $(( $(now_ms) - t0 )) ms (polling included)"
check_history "Flo"
check_terminal_restored
close_pane

# The window closes: the terminal is gone and SIGHUP arrives.
into_lesson "Hu"
pid=$(velmora_pid)
flood 300
sleep 0.2
tm kill-session -t "$PANE"
ms=$(wait_gone "$pid" 1000) || exit 1  # its fail ended only the subshell
echo "window closed with keys queued: gone after $ms ms"
check_history "Hu"
rm -f "$HOMEDIR/HIST.TT"

# Ctrl-Z stops it at once. Stopping needs a shell with job control (a process group
# of the pane's own shell is orphaned and may not stop), so an interactive shell runs
# the trainer here, as a user's would; fg brings it back, and SIGTERM still saves.
rm -f "$WORK/status"
tm new-session -d -s "$PANE" -x 80 -y 25 "env -i TERM=screen HOME=$WORK PATH=$PATH bash --norc --noprofile -i" ||
    fail "cannot open the pane"
sleep 0.3
# No "; echo \$?" after the command: bash runs the rest of a list as soon as its job
# stops, so that status would be the stop's 148, written long before the trainer ends.
tm send-keys -t "$PANE" -l "'$VELMORA' --data '$DATA' --home '$HOMEDIR' --no-audio 2>/dev/null"
tm send-keys -t "$PANE" Enter
go_to_main_menu "Zed"
press -l "1"
wait_for "1. Alphabet Keys"
press -l "1"
wait_for "select (1-2)"
press -l "1"
wait_for "Begin typing to start"
pid=$(velmora_pid)
flood 300
sleep 0.2
t0=$(now_ms)
tm send-keys -t "$PANE" C-z
while [ "$(awk '{print $3}' "/proc/$pid/stat")" != T ]; do
    [ $(( $(now_ms) - t0 )) -le 1000 ] || fail "Ctrl-Z did not stop the trainer within 1 s"
    sleep 0.01
done
echo "Ctrl-Z with keys queued: stopped after $(( $(now_ms) - t0 )) ms"
wait_for "Stopped"
tm send-keys -t "$PANE" -l "fg"
tm send-keys -t "$PANE" Enter
wait_for "Begin typing to start"
# A stopped process keeps SIGTERM pending until it runs again: wait until fg took effect.
t0=$(now_ms)
while [ "$(awk '{print $3}' "/proc/$pid/stat")" = T ]; do
    [ $(( $(now_ms) - t0 )) -le 2000 ] || fail "fg did not bring the trainer back within 2 s"
    sleep 0.01
done
kill -TERM "$pid"
ms=$(wait_gone "$pid" 5000) || exit 1
echo "SIGTERM after fg: gone after $ms ms"
# fg's status is the job's: 143 when the trainer ended by the SIGTERM itself, which
# it raises again only once the history is written.
tm send-keys -t "$PANE" -l "echo \$? >'$WORK/status'"
tm send-keys -t "$PANE" Enter
for i in $(seq 1 250); do [ -s "$WORK/status" ] && break; sleep 0.02; done
[ "$(cat "$WORK/status" 2>/dev/null)" = 143 ] ||
    fail "exit status after fg and SIGTERM: '$(cat "$WORK/status" 2>/dev/null)', not 143"
check_history "Zed"
echo "g_key_flood: ok"
