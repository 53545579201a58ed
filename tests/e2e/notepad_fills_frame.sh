#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager that frames the notepad: its text box is fitted to the framed
# window (100 twips narrower and 800 lower than the frame's outside, never beyond the room
# below the menu bar) at the first opening, maximised and given back its size, each time
# with the frame the window then has.
# Usage: notepad_fills_frame.sh PROGRAM ARTIFACTS (under a window manager)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

# bare_run SHOT X Y DX DY: how many pixels from X, Y on, a step of DX, DY at a time, are the
# bare window background (the notepad's inside where the text box does not reach).
bare_run() {
  local n=0
  while [ "$n" -lt 100 ]; do
    colour=$(convert "$1" -crop "1x1+$(($2 + n * $4))+$(($3 + n * $5))" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
    read -r r g b <<<"$colour"
    [ "$r" -ge 235 ] && [ "$r" -le 242 ] && [ "$g" -ge 235 ] && [ "$g" -le 242 ] && [ "$b" -ge 235 ] && [ "$b" -le 242 ] || break
    n=$((n + 1))
  done
  echo "$n"
}

# strips_as_fitted SHOT: the bare strips right of and below the text box are as wide as
# fitting to the framed window leaves them: 7 and 53 pixels (100 and 800 twips) less the
# frame's borders, and the menu bar's height below; `strips` tells what was found.
strips_as_fitted() {
  local left right top bottom
  place_of "$notepad"
  IFS=, read -r left right top bottom < <(xprop -id "$notepad" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  want_right=$((7 - left - right)) want_bottom=$((53 - top - bottom - menu_bar_height))
  [ "$want_right" -ge 0 ] || want_right=0
  [ "$want_bottom" -ge 0 ] || want_bottom=0
  got_right=$(bare_run "$1" $((X + WIDTH - 1)) $((Y + menu_bar_height + 60)) -1 0)
  got_bottom=$(bare_run "$1" $((X + WIDTH / 2)) $((Y + HEIGHT - 1)) 0 -1)
  strips="frame $left,$right,$top,$bottom, the window $WIDTH x $HEIGHT: strips right $got_right and below $got_bottom, fitted $want_right and $want_bottom"
  [ "$got_right" -eq "$want_right" ] && [ "$got_bottom" -eq "$want_bottom" ]
}

# double_click_title: a double click on the notepad's title bar, which maximises the window
# or gives it back its size.
double_click_title() {
  place_of "$notepad"
  xdotool mousemove --sync $((X + WIDTH / 3)) $((Y - 8)) click --repeat 2 --delay 80 1
}

# width_is WIDTH: the notepad's inside is WIDTH pixels wide.
width_is() {
  place_of "$notepad"
  [ "$WIDTH" -eq "$1" ]
}

e2e_start "$1" "$2"
step "at the first opening the text box is fitted to the framed notepad"
press "$main" F10 Down Return
await_notepad
await_shot 5 first-opening strips_as_fitted || fail "$strips"
echo "$strips"
place_of "$notepad"
width=$WIDTH

step "maximised, the text box is fitted to the maximised frame"
double_click_title
poll 5 eval '! width_is "$width"' || fail "the notepad was not maximised"
await_shot 5 maximised strips_as_fitted || fail "$strips"
echo "$strips"

step "given back its size, the text box is fitted to the frame again"
double_click_title
poll 5 width_is "$width" || fail "the notepad did not get back its width"
await_shot 5 restored strips_as_fitted || fail "$strips"
echo "$strips"
echo PASS
