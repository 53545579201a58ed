#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make bench`: the time of one draw tick, then every figure beside its limit; the start-up
# ones offscreen (for information), in an X server of its own (Xvfb) under Openbox, and
# under Weston, a Wayland compositor of its own (headless).
# Usage: run.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
# The session's runtime folder is in memory, as a desktop session's is (/run/user/UID):
# what the program keeps there (its second-start lock) is never written to a disk.
runtime=$(mktemp -d -p /dev/shm)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work" "$runtime"' EXIT

# poll TRIES COMMAND...: runs the command every 0.1 s until it succeeds, at most TRIES times.
poll() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}

"$build/bench/lottery-bench"

# Xvfb picks a free display and writes its number to the descriptor we give it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
poll 50 test -s "$work/display" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
display=":$(head -n1 "$work/display")"
DISPLAY=$display openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# Openbox owns the window manager selection of screen 0 once it runs.
poll 50 sh -c "DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" \
  || { echo "Openbox did not start:"; cat "$work/openbox.log"; exit 1; }

export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-bench --width=1024 --height=768 --use-pixman --idle-time=0 \
  >"$work/weston.log" 2>&1 &
pids+=($!)
poll 50 test -S "$XDG_RUNTIME_DIR/wayland-bench" || { echo "Weston did not start:"; cat "$work/weston.log"; exit 1; }

"$build/bench/lottery-figures" --display="$display" --wayland=wayland-bench
