#!/usr/bin/env bash
# Start-up, memory and idle figures of arkivo beside galculator (and osmo when
# installed), under an Xvfb of its own (a free display number it picks itself).
# Usage: bench/startup_bench.sh BENCH_PROGRAM ARKIVO_PROGRAM [ROUNDS=5] [IDLE_SECONDS=60]
set -euo pipefail
"$(dirname "$0")/../scripts/install-deps" bench

work=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset XAUTHORITY
"$@"
