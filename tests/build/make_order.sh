#!/bin/bash
# `make -j8` configures only after the package install has finished: the install is
# slowed down by a fake sudo and every configure and build is logged by a fake
# cmake, so a configure that raced the install shows up first in the log.
# Argument: the source tree.
set -u
SRC=$1
unset MAKEFLAGS MFLAGS MAKELEVEL  # run by `make test`: no flags of that make
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-make.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

cat >"$WORK/sudo" <<FAKE
#!/bin/sh
case "\$*" in *install*) sleep 1; echo install >>"$WORK/log" ;; esac
FAKE
cat >"$WORK/cmake" <<FAKE
#!/bin/sh
case "\$*" in *--build*) echo build >>"$WORK/log" ;; *-S*) echo configure >>"$WORK/log" ;; esac
FAKE
chmod +x "$WORK/sudo" "$WORK/cmake"

for goal in build test-asan install; do
    rm -f "$WORK/log"
    make -C "$SRC" -j8 "$goal" BUILD="$WORK/b" ASAN_BUILD="$WORK/a" PREFIX="$WORK/p" \
        PACKAGES="velmora-fake-missing-package" SUDO="$WORK/sudo" CMAKE="$WORK/cmake" >"$WORK/out" 2>&1
    first=$(head -1 "$WORK/log" 2>/dev/null)
    if [ "$first" != install ] || ! grep -q configure "$WORK/log"; then
        echo "FAIL: make -j8 $goal ran, in this order: $(tr '\n' ' ' <"$WORK/log" 2>/dev/null)" >&2
        cat "$WORK/out" >&2
        exit 1
    fi
    echo "make -j8 $goal: $(tr '\n' ' ' <"$WORK/log")"
done
