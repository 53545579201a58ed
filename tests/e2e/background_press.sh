#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager: a press and a drag move the main window only where they start on
# its bare background; started on a picture, a caption or a text box they leave it in place.
# Usage: background_press.sh PROGRAM ARTIFACTS (under a window manager)
source "$(dirname "$0")/lib.sh"

# Where each press starts, in pixels of the window's inner area, and whether it moves the
# window: the bare background last, as it moves the window away.
presses=(
  "ticket-picture 40 200 no"
  "ball-picture 36 390 no"
  "caption-Вариант 325 617 no"
  "counter-box 365 617 no"
  "bare-background 360 133 yes"
)

# drag_from X Y MOVES: presses at X, Y of the inner area, drags 50, 30 up and left, and
# lets go; where the drag is to move the window (MOVES yes), only once the window manager
# has taken the pointer over, as a drag under load may otherwise begin before it has.
drag_from() {
  xdotool mousemove --sync $((inner_x + $1)) $((inner_y + $2)) mousedown 1
  if [ "$3" = yes ]; then
    poll 5 window_follows_pointer "$x0" "$y0" || fail "the window did not follow the pointer"
  fi
  for _ in 1 2 3 4 5; do xdotool mousemove_relative --sync -- -10 -6; done
  xdotool mouseup 1
}

e2e_start "$1" "$2"
for press in "${presses[@]}"; do
  read -r name x y moves <<<"$press"
  step "a drag from the $name moves the window: $moves"
  place_of "$main"
  read -r x0 y0 <<<"$X $Y"
  drag_from "$x" "$y" "$moves"
  if [ "$moves" = yes ]; then
    poll 5 moved_by_drag "$x0" "$y0" || fail "the window moved by $((X - x0)),$((Y - y0)), not -50,-30"
  else
    # The window manager moves a window only while the button is held: by now it would have.
    sleep 0.5
    place_of "$main"
    [ "$X" -eq "$x0" ] && [ "$Y" -eq "$y0" ] || fail "the window moved by $((X - x0)),$((Y - y0))"
  fi
  shot "$name"
done
echo PASS
