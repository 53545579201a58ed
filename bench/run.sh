#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make bench`: the time of one draw tick, then every figure beside its limit, the
# start-up ones offscreen and in an X server of its own (Xvfb).
# Usage: run.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'kill ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/bench/lottery-bench"

# Xvfb picks a free display and writes its number to the descriptor we give it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

"$build/bench/lottery-figures" --display=":$(head -n1 "$work/display")"
