#!/bin/bash
# While the pane is too small the trainer holds with its clock stopped: an exercise
# interrupted by a shrunken window keeps the speed its typing earned.
source "$(dirname "$0")/common.bash"

start_velmora
go_to_main_menu "Di"
press -l "1"
wait_for "1. Alphabet Keys"
press -l "1"
wait_for "select (1-2)"
press -l "1"
wait_for "Begin typing to start"

text=$(row 6)
text=${text:19:42}
text=${text%"${text##*[! ]}"}
text=${text#"${text%%[! ]*}"}
[ ${#text} -gt 20 ] || fail "no exercise text on row 6"
half=$((${#text} / 2))
# Even typing, one key every 30 ms (a blank echoed over a blank changes no cell, so
# the scenario does not wait for the screen here).
type_evenly() {
    local s=$1 i
    for ((i = 0; i < ${#s}; i++)); do tm send-keys -t "$PANE" -l "${s:i:1}"; sleep 0.03; done
}

t0=$(date +%s%N)
type_evenly "${text:0:half}"
t1=$(date +%s%N)
tm resize-window -t "$PANE" -x 60 -y 20
wait_for "needs at least 80 x 25"
sleep 3
tm resize-window -t "$PANE" -x 80 -y 25
wait_for "Begin typing to start"
t2=$(date +%s%N)
type_evenly "${text:half}"
t3=$(date +%s%N)
wait_for "Your speed is"

speed=$(screen_text | sed -n 's/.*Your speed is *\([0-9]*\) words per minute.*/\1/p' | head -1)
[ -n "$speed" ] || fail "no speed shown"
typing_ms=$(( (t1 - t0 + t3 - t2) / 1000000 ))
held_ms=$(( (t2 - t1) / 1000000 ))
# Had the held time counted, the speed could be at most this:
with_hold=$(( ${#text} * 12 * 1000 / (typing_ms + held_ms) ))
echo "typed ${#text} keys in $typing_ms ms, held $held_ms ms: speed $speed (at most $with_hold if the hold counted)"
[ "$speed" -gt $(( with_hold * 3 / 2 )) ] || fail "the held time counted in the speed"

press Escape
wait_for "select (1-2)"
echo "f_held_clock: ok"
