# SPDX-License-Identifier: GPL-3.0-or-later
# Steps of the scenarios about the notepad, on top of lib.sh (sourced first).

# await_notepad: waits for the notepad; `notepad` is then its window and `notepad_text` the
# place of its text box's first two lines.
await_notepad() {
  notepad=$(poll 5 find_window "${notepad_title}\$") || fail "the notepad did not come up"
  place_of "$notepad"
  notepad_text=($((X + 4)) $((Y + 24)) 200 40)
}

# open_notepad: «Файл» → «Открыть Блокнот» of the main window shows the notepad, empty.
open_notepad() {
  step "«Файл» → «Открыть Блокнот» shows the notepad"
  choose_from_file_menu "$main" 1
  await_notepad
}

# export_to_notepad: «Файл» → «Сохранить варианты» of the main window puts the variants
# into the notepad, which shows them.
export_to_notepad() {
  step "«Файл» → «Сохранить варианты» puts the variants into the notepad"
  choose_from_file_menu "$main" 2
  await_notepad
  expect_notepad_text exported
}

# save_variants_and_leave TYPED: the notepad's «Сохранить как...» saves its text under the
# name TYPED into the dialog (the folder "$work/saved", which must exist, and "variants"
# without an extension, as the dialog takes a path there); the file holds the export text.
# Then the main window's «Файл» → «Выход» asks, and Yes ends the program with status 0.
save_variants_and_leave() {
  step "the notepad's «Файл» → «Сохранить как...» opens the file dialog"
  choose_from_file_menu "$notepad" 4
  dialog=$(poll 10 find_window "^${file_dialog_title}\$") || fail "no file dialog"
  shot file-dialog

  step "a name typed into the dialog's file name field, and Enter, save the file"
  type_text "$dialog" "$1"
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
}

# expect_notepad_text NAME: the notepad is shown and its text box shows text.
expect_notepad_text() {
  is_shown "$notepad" || fail "the notepad is gone"
  await_shot 5 "$1" text_shown "${notepad_text[@]}" || fail "the notepad shows no text"
}

# expect_running: the program has not ended.
expect_running() {
  if program_ended; then fail "the program ended"; fi
}

# stays_shown WINDOW: the window is still shown half a second later.
stays_shown() {
  sleep 0.5
  is_shown "$1"
}

# await_question: waits for a notepad question (titled "Вопрос") and prints its window.
await_question() {
  poll 5 find_window "^${question_title}\$"
}

# await_file_dialog: waits for the notepad's file dialog and prints its window.
await_file_dialog() {
  poll 5 find_window "^${file_dialog_title}\$"
}

# cancel_dialog DIALOG: Escape cancels the file dialog.
cancel_dialog() {
  press "$1" Escape
  poll 5 is_gone "$1" || fail "the file dialog stayed after Escape"
}
