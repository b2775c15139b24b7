#!/usr/bin/env bash
# The data checker on a damaged copy of data/: the third alphabet lesson (K) gets the
# untaught letter z in its sixth practice word. The checker must exit with 1 and report
# exactly that entry, by file, row and entry.
#
#   bash expect_broken_entry.sh <check_data binary> <data-dir>
set -eu
checker=$1
data=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-broken.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$data"/* "$work"/

# Line 1 holds the row count n, line 2 + r lesson row r ("key,before,last"), and line
# 2 + n + i word entry i; the sixth practice word of row 3 is entry before + 6.
awk 'NR == 1 { n = $1 + 0 }
     NR == 5 { split($0, f, ","); target = 2 + n + f[2] + 6 }
     NR == target { printf "zeal\r\n"; next }
     { print }' "$data/ALP.TT" >"$work/ALP.TT"
cmp -s "$data/ALP.TT" "$work/ALP.TT" && { echo "FAIL: the damage did not change ALP.TT" >&2; exit 1; }

rc=0
out=$("$checker" "$work" 2>&1) || rc=$?
echo "$out"
[ "$rc" -eq 1 ] || { echo "FAIL: check_data exited with $rc, not 1" >&2; exit 1; }
pattern='^ALP\.TT row 3 entry [0-9]+: "zeal" uses "z", not taught by this lesson$'
first=$(printf '%s\n' "$out" | sed -n 1p)
second=$(printf '%s\n' "$out" | sed -n 2p)
[[ $first =~ $pattern ]] || { echo "FAIL: check_data did not name the broken entry" >&2; exit 1; }
[[ $second == "1 problems in "* ]] || { echo "FAIL: check_data found more than the broken entry" >&2; exit 1; }
