#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the notepad with unsaved text, answering Yes to «Сохранить текстовый файл?» and
# then cancelling the save dialog: the notepad stays with its text, through its «Выход», a
# window manager's close request (what its close box sends), and the main window's «Выход»
# (after which the program ends once the notepad closes). No still closes and discards.
# Usage: close_save_cancelled.sh PROGRAM ARTIFACTS SEND-CLOSE-REQUEST
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"
send_close_request=$3

# yes_then_cancel HOW: the notepad asks, Yes brings the save dialog, Escape cancels it; the
# notepad is then still there with its text and the program runs on.
yes_then_cancel() {
  question=$(await_question) || fail "no question «Сохранить текстовый файл?» after $1"
  shot "question-after-$1"
  answer "$question" yes
  dialog=$(await_file_dialog) || fail "no save dialog after Yes"
  cancel_dialog "$dialog"
  stays_shown "$notepad" || fail "the notepad closed after a cancelled save"
  expect_notepad_text "kept-after-$1"
  expect_running
}

e2e_start "$1" "$2"
open_notepad
type_text "$notepad" "unsaved words"
expect_notepad_text typed

step "the notepad's «Выход», Yes, a cancelled save dialog"
choose_from_file_menu "$notepad" 6
yes_then_cancel exit-entry

step "a close request from the window manager, Yes, a cancelled save dialog"
"$send_close_request" "$notepad"
yes_then_cancel close-request

# A window manager draws the close box; without one, the close request above is what the
# close box would send.
if xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
  step "the notepad's close box, Yes, a cancelled save dialog"
  # The close box is the last one on the title bar, above the window's right edge.
  left=$(xwininfo -id "$notepad" | sed -n 's/.*Absolute upper-left X: *//p')
  top=$(xwininfo -id "$notepad" | sed -n 's/.*Absolute upper-left Y: *//p')
  width=$(xwininfo -id "$notepad" | sed -n 's/.*Width: *//p')
  read -r _ _ title_bar _ < <(xprop -id "$notepad" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  xdotool mousemove --sync $((left + width - 10)) $((top - title_bar / 2)) click 1
  yes_then_cancel close-box
fi

step "the main window's «Выход», Yes, then the notepad's question, Yes, a cancelled save dialog"
choose_from_file_menu "$main" 3
question=$(await_message_box) || fail "no question «Закрытие программы. Вы хотите продолжить?»"
answer "$question" yes
poll 5 is_gone "$main" || fail "the main window stayed"
yes_then_cancel main-exit

step "closing the notepad once more and answering No ends the program"
choose_from_file_menu "$notepad" 6
question=$(await_question) || fail "no question «Сохранить текстовый файл?»"
answer "$question" no
await_exit
echo PASS
