#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# «Сохранить» after the notepad was closed and shown again: its caption names no file, so
# the save dialog comes, offering the file saved last, and the dialog asks before replacing
# it; «Нет» there leaves the file as it was, «Да» writes the new text into it.
# Usage: save_after_reopen.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

e2e_start "$1" "$2"
mkdir "$work/saved"
file=$work/saved/notes.txt
open_notepad
type_text "$notepad" "first text"

step "«Сохранить» of an untitled text asks for a name"
choose_from_file_menu "$notepad" 3
dialog=$(await_file_dialog) || fail "no save dialog"
type_text "$dialog" "$work/saved/notes"
press "$dialog" Return
notice=$(await_message_box) || fail "no notice «Файл сохранен»"
answer "$notice" ok
[ "$(xdotool getwindowname "$notepad")" = "Адрес Файла - $file" ] || fail "the caption does not name $file"

step "the notepad closes without a question and is shown again with its first caption"
xdotool mousemove 0 0  # away from «Файл», so that the next move to it is a move
choose_from_file_menu "$notepad" 6
poll 5 is_gone "$notepad" || fail "the notepad stayed"
open_notepad
[ "$(xdotool getwindowname "$notepad")" = "Генератор лотерейных номеров - Блокнот" ] ||
  fail "the caption reads «$(xdotool getwindowname "$notepad")»"
type_text "$notepad" "second text"

step "«Сохранить» shows the save dialog, offering the file saved last"
choose_from_file_menu "$notepad" 3
dialog=$(await_file_dialog) || fail "no save dialog: the text went into a file the window does not show"
shot save-dialog
[ "$(tr -d '\r\n' <"$file")" = "first text" ] || fail "the file was written before the dialog answered"

step "Enter takes the offered name, and the dialog asks before replacing the file"
press "$dialog" Return
replace=$(poll 5 find_window '^Выбор Файла $' "$dialog") || fail "no question about replacing the file"
shot replace-question
step "«Нет» (its default) keeps the file"
press "$replace" Return
poll 5 is_gone "$replace" || fail "the question stayed"
[ "$(tr -d '\r\n' <"$file")" = "first text" ] || fail "the file was replaced after «Нет»"

step "«Да» replaces it with the new text"
press "$dialog" Return
replace=$(poll 5 find_window '^Выбор Файла $' "$dialog") || fail "no question about replacing the file"
press "$replace" shift+Tab Return
notice=$(await_message_box) || fail "no notice «Файл сохранен»"
answer "$notice" ok
[ "$(tr -d '\r\n' <"$file")" = "second text" ] || fail "the file holds «$(tr -d '\r\n' <"$file")»"
[ "$(xdotool getwindowname "$notepad")" = "Адрес Файла - $file" ] || fail "the caption does not name $file"
expect_running
echo PASS
