#!/usr/bin/env bash
# A new user in a real terminal: gives a name, opens the Typing Trainer and the
# alphabet course, reads the first key presentation off the screen and types it,
# sees the results, backs out through the menus and leaves, which writes HIST.TT.
#
#   bash first_lesson.sh <velmora-binary> <data-dir>
set -u
export LC_ALL=C.UTF-8

bin=$1
data=$2
home=$(mktemp -d "${TMPDIR:-/tmp}/velmora-first-lesson.XXXXXX")
sock="$home/tmux.sock"  # in the scenario's own folder, gone with it
session=lesson

fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    tmux -S "$sock" capture-pane -p -t "$session" >&2 2>/dev/null || true
    exit 1
}

cleanup() {
    # The pane's processes first, so that none writes into the folder being removed.
    for p in $(tmux -S "$sock" list-panes -a -F '#{pane_pid}' 2>/dev/null); do
        pkill -KILL -P "$p" 2>/dev/null
        kill -KILL "$p" 2>/dev/null
    done
    tmux -S "$sock" kill-server 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

screen() { tmux -S "$sock" capture-pane -p -t "$session"; }
# Row r of the screen (1-based), as the terminal shows it.
row() { screen | sed -n "${1}p"; }
# Columns from..to of row r with the blanks around them trimmed (characters, not bytes).
cells() {
    local line
    line=$(row "$1")
    line=${line:$(($2 - 1)):$(($3 - $2 + 1))}
    line=${line%"${line##*[! ]}"}
    echo "${line#"${line%%[! ]*}"}"
}

# Waits until the screen shows the text, at most about 10 seconds.
await() {
    local text=$1 i
    for i in $(seq 1 200); do
        screen | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    fail "the screen never showed: $text"
}

# Keys one at a time with a short gap: several screens flush the keyboard before
# they wait, and a key sent in the same instant would be flushed with it.
keys() {
    local k
    for k in "$@"; do
        tmux -S "$sock" send-keys -t "$session" "$k"
        sleep 0.15
    done
}

type_text() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do
        tmux -S "$sock" send-keys -t "$session" -l "${text:i:1}"
        sleep 0.03
    done
}

tmux -S "$sock" -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "'$bin' --data '$data' --home '$home' --no-audio; sleep 30" || fail "tmux did not start"
tmux -S "$sock" set-option -g escape-time 0 >/dev/null
tmux -S "$sock" set-option -g status off >/dev/null
tmux -S "$sock" resize-window -t "$session" -x 80 -y 25 2>/dev/null || true

await "type your name and press Return."
keys A n n Enter
await "1. TYPING TRAINER provides"
keys Escape
await "1. Typing Trainer"
keys 1
await "1. Alphabet Keys . the quick brown fox"
keys 1
# A new user sees the category help screen before the menu.
await "Personalized Course"
await "select (1-2)"
keys 1

# The first key presentation: the title, the keyboard with the home keys, the
# instruction text below and the prompt to begin.
await "Alphabet Keys: A"
await "Place the four fingers of your left hand"
await "Begin typing to start"

# The text row of the presentation box is row 6; the box's sides stand in columns
# 19 and 62, so the text lies between them.
text=$(cells 6 20 61)
[ -n "$text" ] || fail "no exercise text on row 6"
type_text "$text"

await "Your speed is"
await "Your accuracy is"
await "Press SPACEBAR to continue"
typed=$(cells 7 20 61)
[ "$typed" = "$text" ] || fail "typing row shows '$typed', expected '$text'"

# Esc at the continue prompt goes to the category menu, then back out to the end.
keys Escape
await "select (1-2)"
keys Escape
await "1. Alphabet Keys . the quick brown fox"
keys Escape
await "Press Esc to quit or F1 for HELP."
keys Escape

for i in $(seq 1 100); do
    [ -s "$home/HIST.TT" ] && break
    sleep 0.05
done
[ -s "$home/HIST.TT" ] || fail "no HIST.TT written"
first=$(head -n 1 "$home/HIST.TT" | tr -d '\r')
[ "$first" = "Ann" ] || fail "HIST.TT begins with '$first'"
echo "PASS: first lesson typed in a real terminal"
