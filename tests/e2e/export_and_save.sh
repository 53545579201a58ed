#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The variants go from the main window into the notepad («Файл» → «Сохранить варианты») and
# from there into a file through the file dialog («Файл» → «Сохранить как...»), with a name
# typed without its extension; the file holds the export text with CR LF line ends. Then
# «Файл» → «Выход» of the main window asks, and Yes ends the program.
# Usage: export_and_save.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

e2e_start "$1" "$2"
draw 7440

export_to_notepad

step "the notepad's «Файл» → «Сохранить как...» opens the file dialog"
choose_from_file_menu "$notepad" 4
dialog=$(poll 5 find_window '^Выбор Файла $') || fail "no file dialog"
shot file-dialog

step "a name typed into the dialog's file name field, and Enter, save the file"
mkdir "$work/saved"
type_text "$dialog" "$work/saved/variants"
shot file-name-typed
press "$dialog" Return
notice=$(await_message_box) || fail "no notice \"Файл сохранен\""
shot notice
answer "$notice" ok

step "the file is named with .txt added and holds the export text"
file=$work/saved/variants.txt
[ -f "$file" ] || fail "no file $file; the folder holds: $(ls "$work/saved")"
cp "$file" "$artifacts/"
check_export_file "$file"

step "«Файл» → «Выход» asks before ending the program"
choose_from_file_menu "$main" 3
question=$(await_message_box) || fail "no question \"Закрытие программы. Вы хотите продолжить?\""
shot exit-question
answer "$question" yes

step "the program ends with status 0"
await_exit
echo PASS
