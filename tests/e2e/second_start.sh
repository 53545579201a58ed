#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started again while it runs: the second start brings the running program's
# main window to the front, in front of the window that covered it and with the keyboard
# focus, and ends at once with status 0; no second main window comes. Once the first
# program is killed, leaving its lock file, a start is the program again.
# Usage: second_start.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

# title_box_red SHOT: the per cent of the main window's title box (1500, 480, 3510 x 615
# twips) that shows its red.
title_box_red() {
  echo $(($(pixels "$1" '#FF0000' $((inner_x + 100)) $((inner_y + 32)) 234 41 | wc -l) * 100 / (234 * 41)))
}
title_box_covered() { [ "$(title_box_red "$1")" -lt 30 ]; }
title_box_in_front() { [ "$(title_box_red "$1")" -gt 80 ]; }

# main_windows: how many main windows are shown.
main_windows() {
  local count=0 w
  for w in $(xdotool search --onlyvisible --class "$window_class" 2>/dev/null); do
    [[ $(xdotool getwindowname "$w" 2>/dev/null) == 'Генератор лотерейных номеров' ]] && count=$((count + 1))
  done
  echo "$count"
}

# second_ended: the second program's process has ended.
second_ended() {
  local state
  state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$second_pid/status" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

e2e_start "$1" "$2"
step "the notepad, moved over the main window's title box, covers it and has the focus"
press "$main" F10 Down Return
await_notepad
xdotool windowmove --sync "$notepad" $((inner_x + 90)) $((inner_y + 10)) || true
timeout 5 xdotool windowactivate --sync "$notepad" 2>/dev/null || timeout 5 xdotool windowfocus --sync "$notepad"
await_shot 5 covered title_box_covered || fail "the notepad does not cover the title box: $(title_box_red "$last_shot") % red"

step "a second start ends at once with status 0"
(cd "$work" && exec "$program") >>"$artifacts/second.log" 2>&1 &
second_pid=$!
poll 10 second_ended || fail "the second program still runs"
status=0
wait "$second_pid" || status=$?
[ "$status" -eq 0 ] || fail "the second program ended with status $status"

step "the running program's main window comes to the front, and no second one"
await_shot 5 in-front title_box_in_front || fail "the title box is still covered: $(title_box_red "$last_shot") % red"
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows are shown"

step "the keys go to the main window: Enter starts a draw"
xdotool key Return
await_shot 3 draw-running start_button_is red 7440 || fail "Enter did not start a draw in the main window"
await_shot 5 draw-done start_button_is green 7440 || fail "the draw did not end"

step "once the program is killed, its lock left behind, a start is the program again"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
launch_program
main=$(poll 10 find_window '^Генератор лотерейных номеров$') || fail "the program did not start again"
program_ended && fail "the program ended"
echo PASS
