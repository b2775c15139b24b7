#!/usr/bin/env bash
# A new user in a real terminal: gives a name, opens the Typing Trainer and the
# alphabet course, reads the first key presentation off the screen and types it,
# sees the results, backs out through the menus and leaves, which writes HIST.TT.
#
#   bash first_lesson.sh <velmora-binary> <data-dir>
source "$(dirname "$0")/common.bash"

new_user_to_alphabet_course
keys 1

# The first key presentation: the title, the keyboard with the home keys, the
# instruction text below and the prompt to begin.
wait_for "Alphabet Keys: A" 10
wait_for "Place the four fingers of your left hand" 10
wait_for "Begin typing to start" 10

# The text row of the presentation box is row 6; the box's sides stand in columns
# 19 and 62, so the text lies between them.
text=$(cells 6 20 61)
[ -n "$text" ] || fail "no exercise text on row 6"
type_text "$text"

wait_for "Your speed is" 10
wait_for "Your accuracy is" 10
wait_for "Press SPACEBAR to continue" 10
typed=$(cells 7 20 61)
[ "$typed" = "$text" ] || fail "typing row shows '$typed', expected '$text'"

# Esc at the continue prompt goes to the category menu, then back out to the end.
leave_alphabet_course
[ -s "$HOMEDIR/HIST.TT" ] || fail "no HIST.TT written"
first=$(head -n 1 "$HOMEDIR/HIST.TT" | tr -d '\r')
[ "$first" = "Ann" ] || fail "HIST.TT begins with '$first'"
echo "PASS: first lesson typed in a real terminal"
