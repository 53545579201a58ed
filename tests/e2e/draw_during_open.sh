#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The eighteenth draw ends while the notepad opens a large file: the question about the
# variants comes up over the open's progress dialog and Yes is answered, but the export
# waits until the file is in, then replaces the text as an export does. Saved under a new
# name, the notepad's text is the export alone, nothing of the file mixed into it, and the
# large file is as it was.
# Usage: draw_during_open.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

e2e_start "$1" "$2"
start_top=7440

step "a file of 120 MB, lines of Russian text"
file=$work/b.txt
line='Спортлото 6 из 45: 1, 2, 3, 4, 5, 6, вариант для проверки открытия'
{ yes "$line" || true; } | head -c 120000000 | sed 's/$/\r/' >"$file"
sum_before=$(md5sum <"$file")

open_notepad
caption_names_the_file() { [ "$(xdotool getwindowname "$notepad")" = "Адрес Файла - $file" ]; }

for k in $(seq 17); do
  step "draw $k of 17"
  press "$main" Return
  await_shot 3 draw-running start_button_is red "$start_top" || fail "the start button did not turn red"
  await_shot 5 draw-done start_button_is green "$start_top" || fail "the start button did not turn green again"
done

step "the eighteenth draw starts, and the notepad opens the large file while it runs"
press "$main" Return
started=$(now_us)
choose_from_file_menu "$notepad" 2
dialog=$(await_file_dialog) || fail "no file dialog"
type_text "$dialog" "$file"
press "$dialog" Return
echo "the open began $((($(now_us) - started) / 1000)) ms after the draw"

step "the open shows its progress dialog, and the draw's question comes up over it"
progress=$(poll 5 find_window '^Генератор лотерейных номеров$' "$main") || fail "no progress dialog"
question=$(poll 5 find_window '^Генератор лотерейных номеров$' "$main" "$progress") ||
  fail "no question \"Сохранить варианты?\" while the file opens"
shot question-over-progress
[ "$(xdotool getwindowname "$notepad")" != "Адрес Файла - $file" ] || fail "the open had ended before the question"

step "Yes exports the variants; the open goes on and brings the file in"
answer "$question" yes
poll 60 caption_names_the_file || fail "the caption reads $(xdotool getwindowname "$notepad")"
poll 10 is_gone "$progress" || fail "the progress dialog stayed"

step "the notepad's «Сохранить как...» saves its text under a new name"
choose_from_file_menu "$notepad" 4
dialog=$(poll 10 find_window '^Выбор Файла $') || fail "no file dialog"
type_text "$dialog" "$work/after"
press "$dialog" Return
notice=$(await_message_box) || fail "no notice \"Файл сохранен\""
answer "$notice" ok
expect_notepad_text export-saved

step "the text saved is the export of the eighteen variants and nothing else"
saved=$work/after.txt
[ -f "$saved" ] || fail "no file $saved"
cp "$saved" "$artifacts/"
mapfile -t lines < <(tr -d '\r' <"$saved")
[ "${#lines[@]}" -eq 20 ] || fail "the file holds ${#lines[@]} lines, not 20"
[ "${lines[0]}" = "Sportloto 6 x 45" ] || fail "the first line reads \"${lines[0]}\""
for k in $(seq 1 18); do
  [[ ${lines[$k]} =~ ^[0-9]{1,2}(,\ [0-9]{1,2}){5}$ ]] || fail "line $((k + 1)) is no variant: \"${lines[$k]}\""
done
[[ ${lines[19]} =~ ^Data[0-9] ]] || fail "the last line reads \"${lines[19]}\""

step "the large file is as it was"
[ "$(md5sum <"$file")" = "$sum_before" ] || fail "the large file changed"
