#!/bin/bash
# The trainer installed to a prefix of its own finds its data beside itself, with
# no trace of the source tree in the installed binary, and starts to its title.
source "$(dirname "$0")/common.bash"

BUILD_DIR=$(dirname "$(dirname "$VELMORA")")
SOURCE_ROOT=$(dirname "$DATA")
PREFIX=$WORK/prefix
cmake --install "$BUILD_DIR" --prefix "$PREFIX" --strip >"$WORK/install.log" 2>&1 ||
    fail "install failed: $(cat "$WORK/install.log")"
for f in bin/velmora share/velmora/START.TT share/velmora/Test4.tt share/man/man6/velmora.6; do
    [ -f "$PREFIX/$f" ] || fail "$f was not installed"
done
# (The sanitizers keep the source file names of their reports; such a build is never installed.)
if ! ldd "$PREFIX/bin/velmora" | grep -q libasan; then
    ! grep -qF "$SOURCE_ROOT" "$PREFIX/bin/velmora" || fail "the installed binary names the source tree"
fi

VELMORA=$PREFIX/bin/velmora
cd "$WORK" || fail "no work folder"
unset VELMORA_DATA
start_velmora --data none
wait_for "type your name and press Return"
press Enter
wait_for "Press the HELP key"
press Escape
wait_for "select (1-5)"
press Escape
wait_exit
[ "$(exit_status)" = 0 ] || fail "exit status $(exit_status): $(cat "$WORK/stderr")"
close_pane

# Moved elsewhere without its data, it names every place it looked in.
mkdir -p "$WORK/elsewhere/bin"
cp "$VELMORA" "$WORK/elsewhere/bin/velmora"
VELMORA=$WORK/elsewhere/bin/velmora
start_velmora --data none
wait_exit
[ "$(exit_status)" = 1 ] || fail "exit status $(exit_status) without data"
grep -qF "START.TT: the key data file is in none of $WORK/elsewhere/share/velmora" "$WORK/stderr" ||
    fail "the message does not name the places: $(cat "$WORK/stderr")"
grep -qF -- "--data DIR" "$WORK/stderr" || fail "no hint at --data: $(cat "$WORK/stderr")"
echo "h_installed: ok"
