#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The notepad's open and save dialogs start in the user's documents folder (made when
# missing) while the text has no file, and then in the folder of the text's file; never in
# the folder the program was started from. A bare name typed into the dialog goes there.
# Usage: dialog_folders.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

# save_as_typed NAME: «Сохранить как...», NAME typed into the dialog, Enter, and the notice.
save_as_typed() {
  choose_from_file_menu "$notepad" 4
  dialog=$(await_file_dialog) || fail "no save dialog"
  shot "save-as-$1"
  type_text "$dialog" "$1"
  press "$dialog" Return
  notice=$(await_message_box) || fail "no notice «Файл сохранен»"
  answer "$notice" ok
}

e2e_start "$1" "$2"
documents=$HOME/Documents
[ ! -e "$documents" ] || fail "the home folder already has $documents"
[ "$(cd "$work" && pwd)" != "$HOME" ] || fail "the program's working folder is its home"
open_notepad
type_text "$notepad" "first words"

step "with no file yet, a bare name is saved into the documents folder, which is made"
save_as_typed first
[ -f "$documents/first.txt" ] || fail "no $documents/first.txt; the working folder holds: $(ls "$work")"
[ ! -e "$work/first.txt" ] || fail "the file went into the working folder"

step "a file of another folder is opened by its full path"
mkdir "$work/letters"
printf 'old text\r\n' >"$work/letters/old.txt"
choose_from_file_menu "$notepad" 2
dialog=$(await_file_dialog) || fail "no open dialog"
shot open-dialog
type_text "$dialog" "$work/letters/old.txt"
press "$dialog" Return
poll 5 find_window "^Адрес Файла - $work/letters/old.txt\$" >/dev/null || fail "the file did not open"

step "then a bare name is saved beside that file"
save_as_typed second
[ -f "$work/letters/second.txt" ] || fail "no $work/letters/second.txt; the documents folder holds: $(ls "$documents")"
expect_running
echo PASS
