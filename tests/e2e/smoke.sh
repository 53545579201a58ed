#!/usr/bin/env bash
# Runs the real program in a real X server and drives it as a person would: Enter starts a
# draw, and two seconds later six cells of the ticket are crossed in blue, nothing else is
# blue, and the first variant box holds a line.
# Usage: smoke.sh PROGRAM [SCREENSHOT]
set -euo pipefail

program=$1
screenshot=${2:-}
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  cat "$work/app.log"
  exit 1
}

# Xvfb picks a free display and writes its number to the descriptor we give it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name 'Генератор лотерейных номеров' | head -n1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 634))  # the inner area lies a menu bar's height below the window's top

# The 6 из 45 ticket's grid lines, in pixels from the inner area's corner.
columns="100 139 177 215 253 292 330"
rows="70 105 140 175 210 245 279 313 348"

# Prints, for the ticket's grid on a screenshot, "crossed-cells blue-outside-cells": a cell is
# crossed when a good part of it is blue; blue on the grid lines counts apart. (Above the
# grid the blue web address stands, which is no cross.)
crosses_on_ticket() {
  convert "$1" -crop "339x356+$X+$((Y + menu))" +repage \
    -fuzz 30% -fill white +opaque '#0000FF' -fill black -opaque '#0000FF' -compress none pbm:- |
    awk -v columns="$columns" -v rows="$rows" '
      BEGIN { nc = split(columns, cx, " "); nr = split(rows, ry, " ") }
      NR == 1 { next }                      # P1
      NR == 2 { width = $1; next }          # width height
      { for (i = 1; i <= NF; i++) { bit[n % width, int(n / width)] = $i; n++ } }
      END {
        for (y = 0; y < n / width; y++) for (x = 0; x < width; x++) {
          if (bit[x, y] != 1 || x < cx[1] || x > cx[nc] + 3 || y < ry[1] || y > ry[nr] + 3) continue
          c = 0; r = 0
          for (i = 1; i < nc; i++) if (x > cx[i] + 2 && x < cx[i + 1]) c = i
          for (j = 1; j < nr; j++) if (y > ry[j] + 2 && y < ry[j + 1]) r = j
          if (c && r) count[c, r]++; else outside++
        }
        for (key in count) if (count[key] >= 40) crossed++
        printf "%d %d\n", crossed, outside
      }'
}

# Dark pixels in the first variant box (Text(0): 456, 16, 177 x 25 px), that is, its text.
text_in_first_box() {
  convert "$1" -crop "177x25+$((X + 456))+$((Y + menu + 16))" +repage -threshold 50% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

import -window root "$work/before.png"
read -r crossed_before outside_before < <(crosses_on_ticket "$work/before.png")
[ "$crossed_before" -eq 0 ] && [ "$outside_before" -eq 0 ] ||
  fail "the ticket shows blue before any draw ($crossed_before cells, $outside_before pixels off the cells)"
[ "$(text_in_first_box "$work/before.png")" -eq 0 ] || fail "the first variant box is not blank at start-up"

xdotool key --window "$window" Return
sleep 3
import -window root "$work/after.png"
[ -n "$screenshot" ] && cp "$work/after.png" "$screenshot"
read -r crossed outside < <(crosses_on_ticket "$work/after.png")
echo "crossed cells after the draw: $crossed; blue pixels off the cells: $outside"
[ "$crossed" -eq 6 ] || fail "expected six crossed cells after the draw, found $crossed"
[ "$outside" -eq 0 ] || fail "$outside blue pixels stand outside the ticket's cells"
[ "$(text_in_first_box "$work/after.png")" -gt 20 ] || fail "the first variant box is still blank after the draw"
kill -0 "$app_pid" || fail "the program stopped"
echo "PASS"
