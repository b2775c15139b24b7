#!/bin/bash
# Figures of a real run: start to the first screen, idle CPU and wake-ups at the
# main menu over 10 s, resident memory.
source "$(dirname "$0")/common.bash"

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

start_velmora
wait_for "type your name and press Return"
started=$(cat "$WORK/started")
echo "start to the name screen: $(ms_since "$started") ms (including tmux starting the pane)"
type_slowly "Di"
press Enter
wait_for "Press the HELP key"
before=$(date +%s%N)
tm send-keys -t "$PANE" Escape
wait_for "select (1-5)"
echo "help screen to the main menu: $(ms_since "$before") ms (Esc timeout and polling included)"

pid=$(velmora_pid)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"; }
hz=$(getconf CLK_TCK)
t0=$(cpu_ticks "$pid"); s0=$(switches "$pid")
sleep 10
t1=$(cpu_ticks "$pid"); s1=$(switches "$pid")
idle_ms=$(( (t1 - t0) * 1000 / hz ))
echo "idle CPU at the main menu over 10 s: ${idle_ms} ms ($(( t1 - t0 )) ticks of 1/$hz s)"
echo "wake-ups at the main menu: $(( (s1 - s0) / 10 )) a second"
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
echo "resident memory: $rss kB"

[ "$idle_ms" -le 50 ] || fail "idle CPU of $idle_ms ms over 10 s"
[ $(( (s1 - s0) / 10 )) -le 25 ] || fail "more than one wake-up a tick while idle"
[ "$rss" -lt 10240 ] || fail "resident memory of $rss kB"

press Escape
wait_exit
echo "d_performance: ok"
