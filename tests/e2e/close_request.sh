#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The close request that a window manager sends when the user closes the main window (a
# WM_DELETE_WINDOW client message): with no variants it ends the program at once; with
# variants it asks first, No keeps the program running with the variants exported into the
# notepad, and Yes ends it once the notepad has asked about its unsaved text.
# Usage: close_request.sh PROGRAM ARTIFACTS SEND-CLOSE-REQUEST
source "$(dirname "$0")/lib.sh"
send_close_request=$3

e2e_start "$1" "$2"
step "a close request with no variants ends the program at once"
"$send_close_request" "$main"
await_exit

start_program
draw 7440

step "a close request with variants asks first"
"$send_close_request" "$main"
question=$(await_message_box) || fail "no question \"Закрытие программы. Вы хотите продолжить?\""
shot close-question
answer "$question" no

step "after No the program runs on, with the variants in the notepad"
poll 5 find_window ' - Блокнот$' >/dev/null || fail "the notepad did not come up"
is_shown "$main" || fail "the main window is gone"
program_ended && fail "the program ended"
shot kept-running

step "after a second close request and Yes the main window goes and the notepad asks to save"
"$send_close_request" "$main"
question=$(await_message_box) || fail "no question \"Закрытие программы. Вы хотите продолжить?\""
answer "$question" yes
poll 5 is_gone "$main" || fail "the main window stayed"
save_question=$(poll 5 find_window '^Вопрос$') || fail "no question \"Сохранить текстовый файл?\""
shot save-question
answer "$save_question" no

step "the program ends with status 0"
await_exit
echo PASS
