#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window is a normal top-level window of the class lottery-generator, which keeps
# the keyboard: after one of its message boxes the focus is back on it (Enter then starts a
# draw, even with the notepad open), and under a window manager Alt+Tab brings it back from
# behind another program's window.
# The desktop entry's StartupWMClass names that class, so that docks match the window to it.
# Usage: focus.sh PROGRAM ARTIFACTS DESKTOP-ENTRY
source "$(dirname "$0")/lib.sh"

# has_focus WINDOW: WINDOW has the keyboard focus of the X server.
has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

# enter_starts_a_draw: Enter, pressed wherever the focus is, starts a draw in the main window.
enter_starts_a_draw() {
  xdotool key Return
  await_shot 3 draw-running start_button_is red 7440 || fail "Enter started no draw"
  await_shot 5 draw-done start_button_is green 7440 || fail "the draw did not end"
}

e2e_start "$1" "$2"
step "the main window is a normal window of the class lottery-generator"
xprop -id "$main" WM_CLASS _NET_WM_WINDOW_TYPE | tee "$artifacts/xprop.txt"
grep -qx 'WM_CLASS(STRING) = "lottery-generator", "lottery-generator"' "$artifacts/xprop.txt" ||
  fail "the window class is not lottery-generator"
grep -Eq '^_NET_WM_WINDOW_TYPE\(ATOM\) = (.*, )?_NET_WM_WINDOW_TYPE_NORMAL$' "$artifacts/xprop.txt" ||
  fail "the main window is not a normal window"
grep -q UTILITY "$artifacts/xprop.txt" && fail "the main window is a utility window"
grep -qx 'StartupWMClass=lottery-generator' "$3" || fail "the desktop entry's StartupWMClass is not the window's class"

step "F10, the down arrow and Enter open the notepad"
press "$main" F10 Down Return
notepad=$(poll 5 find_window ' - Блокнот$') || fail "the notepad did not come up"
shot notepad

step "«О программе» shows the About box over the main window"
# The user turns to the main window (with no window manager a click does not focus it).
timeout 5 xdotool windowfocus --sync "$main"
xdotool mousemove --sync $((inner_x + 230)) $((inner_y - menu_bar_height / 2)) click 1
about=$(await_message_box) || fail "no About box"
shot about
answer "$about" ok

step "the main window has the focus back, and Enter starts a draw there"
poll 5 has_focus "$main" || fail "the focus went to $(xdotool getwindowfocus getwindowname), not the main window"
enter_starts_a_draw

if [ "$desktop" != none ]; then
  step "another program's window covers the main window and takes the focus"
  xmessage -geometry 1000x740+0+0 -name cover "another program" &
  cover_pid=$!
  helper_pids+=("$cover_pid")
  poll 5 bash -c '! xdotool getwindowfocus getwindowname | grep -q "Генератор"' ||
    fail "the other program did not take the focus"
  shot covered

  step "Alt+Tab brings the main window back with the focus"
  xdotool key alt+Tab
  poll 5 has_focus "$main" || fail "Alt+Tab gave the focus to $(xdotool getwindowfocus getwindowname)"
  shot alt-tab
  enter_starts_a_draw
  kill "$cover_pid"
fi
program_ended && fail "the program ended"
echo PASS
