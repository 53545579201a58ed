#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long open in the notepad shows its progress dialog, whose «Отмена» leaves the notepad as
# it was; opened again and let run, the file comes in and the caption names it.
# Usage: open_large_file.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"

step "a file of 40 MB, lines of Russian text"
file=$work/large.txt
line='Спортлото 6 из 45: 1, 2, 3, 4, 5, 6, вариант для проверки открытия'
{ yes "$line" || true; } | head -c 40000000 | sed 's/$/\r/' >"$file"

step "«Файл» → «Открыть Блокнот» shows the notepad"
choose_from_file_menu "$main" 1
notepad=$(poll 5 find_window ' - Блокнот$') || fail "the notepad did not come up"
caption=$(xdotool getwindowname "$notepad")

open_file() {
  choose_from_file_menu "$notepad" 2
  dialog=$(poll 5 find_window '^Выбор Файла $') || fail "no file dialog"
  type_text "$dialog" "$file"
  press "$dialog" Return
}

step "the open shows its progress dialog"
open_file
progress=$(poll 5 find_window '^Генератор лотерейных номеров$' "$main") || fail "no progress dialog"
place_of "$progress"
await_shot 5 progress text_shown "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "the progress dialog shows nothing"

step "«Отмена» closes it and the notepad is as it was"
press "$progress" Escape
poll 10 is_gone "$progress" || fail "the progress dialog stayed after «Отмена»"
no_text_in_notepad() { ! text_shown "$((X + 4))" "$((Y + 24))" 200 40 "$1"; }
place_of "$notepad"
await_shot 10 cancelled no_text_in_notepad || fail "the notepad still shows text after «Отмена»"
[ "$(xdotool getwindowname "$notepad")" = "$caption" ] || fail "the caption changed to $(xdotool getwindowname "$notepad")"

step "opened again and let run, the file comes in"
open_file
caption_is() { [ "$(xdotool getwindowname "$notepad")" = "$1" ]; }
poll 30 caption_is "Адрес Файла - $file" || fail "the caption reads $(xdotool getwindowname "$notepad")"
place_of "$notepad"
await_shot 5 opened text_shown "$((X + 4))" "$((Y + 24))" 200 40 || fail "the notepad shows no text"
