#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Only «Да» and «Нет» answer a Yes/No question: Escape and a window manager's close request
# leave it open and change nothing, Enter takes Yes. Asked about the variants before a
# lottery change, and about the notepad's unsaved text as it closes. A notice (OK only)
# still closes with Escape.
# Usage: yes_no_answers.sh PROGRAM ARTIFACTS SEND-CLOSE-REQUEST
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"
send_close_request=$3

button_5x36=(0 9120 855 375)
first_variant=(6840 240 2655 375)

# refuses_escape_and_close BOX NAME: Escape and a close request leave the box open.
refuses_escape_and_close() {
  press "$1" Escape
  stays_shown "$1" || fail "Escape closed the question"
  "$send_close_request" "$1"
  stays_shown "$1" || fail "a close request closed the question"
  shot "$2-still-asking"
}

e2e_start "$1" "$2"
draw 7440

export_to_notepad

step "closing the notepad asks; Escape and a close request do not answer"
choose_from_file_menu "$notepad" 6
question=$(await_question) || fail "no question «Сохранить текстовый файл?»"
refuses_escape_and_close "$question" closing
expect_notepad_text closing-kept

step "Enter answers Yes: the save dialog comes, and cancelling it keeps the notepad"
press "$question" Return
poll 5 is_gone "$question" || fail "Enter did not answer the question"
dialog=$(await_file_dialog) || fail "no save dialog: Enter did not answer Yes"
cancel_dialog "$dialog"
stays_shown "$notepad" || fail "the notepad closed"

step "a lottery change asks about the variants; Escape and a close request do not answer"
click_control "${button_5x36[@]}"
question=$(await_message_box) || fail "no question «Варианты будут удалены. Сохранить варианты?»"
refuses_escape_and_close "$question" lottery-change
step "the window still shows 6 из 45 with its variant"
await_shot 5 lottery-kept start_button_is green 7440 || fail "the start button is gone"
[ "$(text_in "$last_shot" "${first_variant[@]}")" -gt 20 ] || fail "the variant list was emptied"
step "«Нет» answers and the lottery changes"
answer "$question" no
await_shot 5 switched start_button_is green 7440 || fail "no start button after the change"
[ "$(text_in "$last_shot" "${first_variant[@]}")" -eq 0 ] || fail "the variant list was not emptied"

step "a notice closes with Escape"
choose_from_file_menu "$main" 2
notice=$(await_message_box) || fail "no notice «Вариантов для сохранения нет.»"
press "$notice" Escape
poll 5 is_gone "$notice" || fail "Escape did not close the notice"
expect_running

step "the notepad closes after «Нет»"
choose_from_file_menu "$notepad" 6
question=$(await_question) || fail "no question «Сохранить текстовый файл?»"
answer "$question" no
poll 5 is_gone "$notepad" || fail "the notepad stayed after No"
expect_running
echo PASS
