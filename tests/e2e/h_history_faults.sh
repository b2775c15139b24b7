#!/bin/bash
# Histories found damaged, unreadable, with a quoted comma in the name or a trailing
# blank: a session over each ends with Esc, the file written reads back on the next
# start as what the disk holds, the original survives as HIST.TT.bad where it was
# read with a fault, and the end of the run says so in one line after the restore.
source "$(dirname "$0")/common.bash"

# The tables of a history as Exit writes it (progress i mod 9, flags 0), after a
# first line given by the case.
tables() {
    local i
    for i in $(seq 1 110); do printf ' %d\r\n' $((i % 9)); done
    for i in $(seq 1 250); do printf ' 0\r\n'; done
}
file=$HOMEDIR/HIST.TT

# case: what, how the file is made, the name the menu shows, whether it is kept aside
for c in "damaged|damaged|Ann Lee|kept" "folder|folder|Bo|kept" "quoted comma|comma|Lee Ann|" \
         "trailing blank|blank|Ann|"; do
    IFS='|' read -r what how name kept <<<"$c"
    rm -rf "$file" "$file.bad"
    case $how in
        damaged) { printf 'Ann Lee\r\n'; tables; } | sed '6s/.*/ \x00\r/' >"$file" ;;
        folder) mkdir "$file" ;;
        comma) { printf '"Lee, Ann"\r\n'; tables; } >"$file" ;;
        blank) { printf 'Ann \r\n'; tables; } >"$file" ;;
    esac
    [ -f "$file" ] && cp "$file" "$WORK/original"
    start_velmora
    if [ "$how" = folder ]; then
        go_to_main_menu "$name"
    else
        wait_for "select (1-5)"
    fi
    [ "$(row 1 | sed 's/ *$//')" = "Main Menu$(printf '%*s' $((70 - ${#name})) '')$name" ] ||
        fail "$what: row 1 is '$(row 1)', want the name $name"
    press Escape
    wait_exit
    check_terminal_restored
    [ "$(exit_status)" = 0 ] || fail "$what: exit status $(exit_status)"
    check_history "$name"
    if [ -n "$kept" ]; then
        [ -e "$file.bad" ] || fail "$what: the original was not kept as HIST.TT.bad"
        [ "$how" != damaged ] || cmp -s "$file.bad" "$WORK/original" || fail "$what: HIST.TT.bad differs from the original"
        [ "$(wc -l <"$WORK/stderr")" = 1 ] && grep -q "kept as $file.bad" "$WORK/stderr" ||
            fail "$what: no line about HIST.TT.bad: $(cat "$WORK/stderr")"
    else
        [ ! -e "$file.bad" ] || fail "$what: HIST.TT.bad written for a sound file"
        [ ! -s "$WORK/stderr" ] || fail "$what: unexpected message: $(cat "$WORK/stderr")"
        # Only the name line changed: the tables are what the disk held.
        diff <(tail -n +2 "$WORK/original") <(tail -n +2 "$file") >/dev/null || fail "$what: the tables changed"
    fi
    echo "$what: saved as '$name'${kept:+, original kept as HIST.TT.bad}; $(cat "$WORK/stderr")"
    tm kill-session -t "$PANE"

    # The next start reads what the disk holds, with no fault, and writes it back alike.
    cp "$file" "$WORK/saved"
    start_velmora
    wait_for "select (1-5)"
    [ "$(row 1 | sed 's/ *$//' | awk '{print substr($0, 71)}' | sed 's/^ *//')" = "$name" ] ||
        fail "$what: the second start shows '$(row 1)'"
    press Escape
    wait_exit
    cmp -s "$file" "$WORK/saved" || fail "$what: the second save differs from the first"
    [ ! -s "$WORK/stderr" ] || fail "$what: the second run says: $(cat "$WORK/stderr")"
    tm kill-session -t "$PANE"
done
echo "h_history_faults: ok"
