#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a Wayland client of Weston: it tells its desktop file name as its app id,
# Enter starts a draw, F10 and the arrow keys export the variants into the notepad, and the
# notepad's Ctrl+S saves them through the file dialog.
# Usage: wayland.sh PROGRAM ARTIFACTS (with E2E_DESKTOP=weston)
export WAYLAND_DEBUG=client
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
step "the program's app id is its desktop file name"
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.example.lottogenerator")' "$artifacts/program.log" ||
  fail "no app id org.example.lottogenerator: $(grep -o 'set_app_id([^)]*)' "$artifacts/program.log" | head -n1)"

draw 7440

# shown TITLE: a window of that title has been mapped (the program's own log of what it
# asks of Weston).
shown() { grep -qF "set_title(\"$1\")" "$artifacts/program.log"; }

step "F10, the down arrow twice and Enter export the variants into the notepad"
xdotool key --delay 100 F10 Down Down Return
poll 5 shown "Генератор лотерейных номеров - Блокнот" || fail "the notepad did not come up"
poll 5 keys_go_to "Генератор лотерейных номеров - Блокнот" || fail "the notepad did not get the keyboard"
shot notepad

step "Ctrl+S in the notepad opens the save dialog; a name typed and Enter save the file"
xdotool key ctrl+s
poll 5 shown "Выбор Файла " || fail "no file dialog"
poll 5 keys_go_to "Выбор Файла " || fail "the file dialog did not get the keyboard"
shot file-dialog
mkdir "$work/saved"
xdotool type --delay 10 "$work/saved/variants"
xdotool key Return
file=$work/saved/variants.txt
poll 5 test -s "$file" || fail "no file $file"
poll 5 keys_go_to "Генератор лотерейных номеров" || fail "the notice did not get the keyboard"
shot notice
xdotool key Return

step "the file holds the export of the variant drawn"
cp "$file" "$artifacts/"
mapfile -t lines < <(tr -d '\r' <"$file")
[ "${lines[0]}" = "Sportloto 6 x 45" ] || fail "the first line reads \"${lines[0]}\""
[[ ${lines[1]} =~ ^[0-9]{1,2}(,\ [0-9]{1,2}){5}$ ]] || fail "the second line is no variant: \"${lines[1]}\""
program_ended && fail "the program ended"
echo PASS
