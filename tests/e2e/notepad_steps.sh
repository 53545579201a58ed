# SPDX-License-Identifier: GPL-3.0-or-later
# Steps of the scenarios about the notepad, on top of lib.sh (sourced first).

# await_notepad: waits for the notepad; `notepad` is then its window and `notepad_text` the
# place of its text box's first two lines.
await_notepad() {
  notepad=$(poll 5 find_window ' - Блокнот$') || fail "the notepad did not come up"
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
  poll 5 find_window '^Вопрос$'
}

# await_file_dialog: waits for the notepad's file dialog and prints its window.
await_file_dialog() {
  poll 5 find_window '^Выбор Файла $'
}

# cancel_dialog DIALOG: Escape cancels the file dialog.
cancel_dialog() {
  press "$1" Escape
  poll 5 is_gone "$1" || fail "the file dialog stayed after Escape"
}
