#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long open in the notepad shows its progress dialog; Escape cancels the open there and
# leaves the notepad as it was. Opened again and let run, the file comes in and the caption
# names it.
# Usage: open_large_file.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

e2e_start "$1" "$2"

# A file this large takes long enough to open in a Release build, its progress dialog showing
# from half a second on, to cancel it as a user would.
step "a file of 60 MB, lines of Russian text"
file=$work/large.txt
line='Спортлото 6 из 45: 1, 2, 3, 4, 5, 6, вариант для проверки открытия'
{ yes "$line" || true; } | head -c 60000000 | sed 's/$/\r/' >"$file"

open_notepad
caption=$(xdotool getwindowname "$notepad")

open_file() {
  choose_from_file_menu "$notepad" 2
  dialog=$(await_file_dialog) || fail "no file dialog"
  type_text "$dialog" "$file"
  press "$dialog" Return
}

caption_is() { [ "$(xdotool getwindowname "$notepad")" = "$1" ]; }
no_text_in_notepad() { ! text_shown "${notepad_text[@]}" "$1"; }

step "the open shows its progress dialog"
open_file
progress=$(poll 5 find_window '^Генератор лотерейных номеров$' "$main") || fail "no progress dialog"
place_of "$progress"
await_shot 5 progress text_shown "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "the progress dialog shows nothing"

step "Escape cancels the open: the progress dialog closes and the notepad is as it was"
# The dialog goes as soon as the open ends: an Escape pressed while it is shown reaches it.
# On a machine fast enough the open may have ended before, and then the file is in.
escape_pressed=no
if is_shown "$progress"; then
  if press "$progress" Escape; then
    escape_pressed=yes
  else
    is_gone "$progress" || fail "Escape could not be pressed in the progress dialog"
  fi
fi
poll 10 is_gone "$progress" || fail "the progress dialog stayed after Escape"
if caption_is "Адрес Файла - $file"; then
  [ "$escape_pressed" = no ] || fail "Escape, pressed in the progress dialog, did not cancel the open"
  echo "the open ended before Escape could be pressed"
  expect_notepad_text opened-before-escape
else
  await_shot 10 cancelled no_text_in_notepad || fail "the notepad still shows text after Escape"
  caption_is "$caption" || fail "the caption changed to $(xdotool getwindowname "$notepad")"
fi

step "opened again and let run, the file comes in"
open_file
poll 60 caption_is "Адрес Файла - $file" || fail "the caption reads $(xdotool getwindowname "$notepad")"
expect_notepad_text opened
