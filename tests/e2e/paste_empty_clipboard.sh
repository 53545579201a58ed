#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pasting while the clipboard and the X selection hold nothing, as after logging in: Ctrl+V,
# Shift+Insert and a middle click in the notepad's text box and in the main window's text
# boxes (the title box, the counter, a variant box) paste nothing, and the program goes on
# with its text.
# Usage: paste_empty_clipboard.sh PROGRAM ARTIFACTS SELECTION-OWNER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"
selection_owner=$3

# expect_nothing_to_paste: no window owns the clipboard or the selection.
expect_nothing_to_paste() {
  local owners
  owners=$("$selection_owner")
  [ "$owners" = $'CLIPBOARD 0\nPRIMARY 0' ] || fail "something is there to paste: $owners"
}

# The main window's boxes (twips): the title box, the counter and the first variant box.
title_box=(1500 480 3510 615)
counter=(5280 9120 375 285)
first_variant=(6840 240 2655 375)

# box_difference SHOT1 SHOT2 LEFT TOP WIDTH HEIGHT: how many pixels of a main window
# control (twips) differ between the two screenshots.
box_difference() {
  local crop="$(($5 / 15))x$(($6 / 15))+$((inner_x + $3 / 15))+$((inner_y + $4 / 15))"
  convert "$1" -crop "$crop" +repage "$work/first.png"
  convert "$2" -crop "$crop" +repage "$work/second.png"
  compare -metric AE -fuzz 10% "$work/first.png" "$work/second.png" null: 2>&1 || true
}

e2e_start "$1" "$2"
open_notepad
type_text "$notepad" "words typed"
expect_notepad_text typed

for keys in ctrl+v shift+Insert; do
  step "$keys in the notepad pastes nothing"
  expect_nothing_to_paste
  press "$notepad" "$keys"
  expect_running
  expect_notepad_text "notepad-$keys"
done
step "a middle click in the notepad pastes nothing"
expect_nothing_to_paste
xdotool mousemove --sync $((notepad_text[0] + 60)) $((notepad_text[1] + 10)) click 2
expect_running
expect_notepad_text notepad-middle-click

# The title box and the counter keep the focus and take typing; a variant box hands the
# focus on to the start button, so only a middle click can paste into it.
for box in title_box counter; do
  declare -n place=$box
  step "Ctrl+V, Shift+Insert and a middle click in the main window's $box paste nothing"
  # The click gives the box the keyboard focus; the mouse stays over the box.
  click_control "${place[@]}"
  xdotool key End type 7
  expect_nothing_to_paste
  shot "$box-before"
  before=$last_shot
  xdotool key --delay 30 ctrl+v shift+Insert click 2
  expect_running
  sleep 0.3
  shot "$box-after"
  # The box shows what it showed before, but for the blinking caret.
  differing=$(box_difference "$before" "$last_shot" "${place[@]}")
  [ "$differing" -lt 80 ] || fail "the $box changed in $differing pixels"
  unset -n place
done
step "a middle click in a variant box pastes nothing"
expect_nothing_to_paste
click_control "${first_variant[@]}"
xdotool click 2
expect_running
sleep 0.3

step "the notepad still holds its text"
expect_notepad_text at-the-end
echo PASS
