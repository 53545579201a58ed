#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager that frames windows: a press on the main window's empty background
# and a drag move the window by the drag; the notepad's inside stands at its designed
# corner when the framed window fits the screen, and at twice the scale, where it does not,
# its title bar is still on the screen.
# Usage: window_place.sh PROGRAM ARTIFACTS (under a window manager)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"
# A full HD screen, which at twice the scale is 960 x 540 to the program.
export E2E_SCREEN=1920x1080x24

# frame_top WINDOW: the screen row of the top of the window manager's frame around WINDOW.
frame_top() {
  local extents
  place_of "$1"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
  echo $((Y - $(cut -d, -f3 <<<"$extents")))
}

# open_notepad_from_keyboard: F10, the down arrow and Enter open the notepad.
open_notepad_from_keyboard() {
  press "$main" F10 Down Return
  await_notepad
}

# notepad_inside_at X Y: the notepad's inside stands at X, Y (the window manager places it
# once more when its frame is known).
notepad_inside_at() {
  place_of "$notepad"
  [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ]
}

# title_bar_on_screen: the top of the notepad's frame is on the screen.
title_bar_on_screen() { [ "$(frame_top "$notepad")" -ge 0 ]; }

e2e_start "$1" "$2"
step "a drag from an empty spot of the background moves the window by the drag"
place_of "$main"
read -r x0 y0 <<<"$X $Y"
xdotool mousemove --sync $((inner_x + 360)) $((inner_y + 133)) mousedown 1
poll 5 window_follows_pointer "$x0" "$y0" || fail "the window did not follow the pointer"
# Up and to the left: Openbox holds a window back at the screen's edges.
for _ in 1 2 3 4 5; do xdotool mousemove_relative --sync -- -10 -6; done
xdotool mouseup 1
poll 5 moved_by_drag "$x0" "$y0" || true
shot dragged
place_of "$main"
echo "moved from $x0,$y0 to $X,$Y"
moved_by_drag "$x0" "$y0" || fail "the window moved by $((X - x0)),$((Y - y0)), not -50,-30"

step "the notepad's inside stands at its designed corner, 764, 96, below its menu bar"
open_notepad_from_keyboard
poll 5 notepad_inside_at 764 $((96 - menu_bar_height)) || true
shot notepad
place_of "$notepad"
echo "notepad at $X,$Y"
[ "$X" -eq 764 ] && [ "$Y" -eq $((96 - menu_bar_height)) ] || fail "the notepad stands at $X,$Y"

step "at twice the scale the notepad is taller than the screen: its title bar stays on it"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
export QT_SCALE_FACTOR=2
launch_program
main=$(poll 10 find_window '^Генератор лотерейных номеров$') || fail "the main window did not appear"
open_notepad_from_keyboard
poll 5 title_bar_on_screen || true
shot notepad-scaled
top=$(frame_top "$notepad")
echo "the notepad's frame top at $top"
[ "$top" -ge 0 ] || fail "the notepad's title bar stands above the screen, at $top"
echo PASS
