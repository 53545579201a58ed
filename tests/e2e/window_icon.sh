#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both windows give the desktop their icon at every size of the icon theme (_NET_WM_ICON),
# so that task bars and Alt+Tab switchers need not scale a small one up.
# Usage: window_icon.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

# icon_sizes WINDOW: the sizes of the window's icons, one "WIDTHxHEIGHT" a line (the property
# read whole: xprop shows only its first part by default).
icon_sizes() { xprop -len 1000000 -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n; }

e2e_start "$1" "$2"
open_notepad
for window in "$main" "$notepad"; do
  step "window $window has its icon at 24, 48 and 256 pixels"
  sizes=$(icon_sizes "$window" | tr '\n' ' ')
  echo "icon sizes: $sizes"
  for size in 24x24 48x48 256x256; do
    [[ " $sizes " == *" $size "* ]] || fail "no $size icon among: $sizes"
  done
done
echo PASS
