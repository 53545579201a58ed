#!/usr/bin/env bash
# Runs the real program in a real X server and drives it as a person would: Enter starts a
# draw, and two seconds later blue crosses stand on the ticket and a line in the list.
# Usage: smoke.sh PROGRAM [SCREENSHOT]
set -euo pipefail

program=$1
screenshot=${2:-}
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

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

# Counts the blue pixels on the ticket's grid (picture pixels 100..334 x 76..350 from the
# inner area's corner, which lies a menu bar's height below the window's top).
menu=$((HEIGHT - 634))
blue_on_ticket() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "234x274+$((X + 100))+$((Y + menu + 76))" +repage \
    -fuzz 30% -fill white +opaque '#0000FF' -fill black -opaque '#0000FF' \
    -format '%[fx:int((1-mean)*w*h+0.5)]' info:
}

before=$(blue_on_ticket)
xdotool key --window "$window" Return
sleep 3
after=$(blue_on_ticket)
[ -n "$screenshot" ] && cp "$work/shot.png" "$screenshot"

echo "blue pixels on the ticket: $before before the draw, $after after it"
if [ "$before" -ne 0 ] || [ "$after" -lt 300 ]; then
  echo "FAIL: expected no crosses before the draw and six after it"
  cat "$work/app.log"
  exit 1
fi
kill -0 "$app_pid" || { echo "FAIL: the program stopped"; exit 1; }
echo "PASS"
