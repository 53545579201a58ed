#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The recovery copy under Wine: after a draw the program keeps its copy in %LOCALAPPDATA%;
# the program killed with everything of the prefix (wineserver -k), the next start asks
# «Восстановить их?» before the main window, Yes brings the variant back, and «Выход» then
# leaves no copy behind.
# Usage: recovery.sh WINE64 ZIP ARTIFACTS
source "$(dirname "$0")/lib.sh"
case $e2e_language in
  ru) recovery_title="Восстановление" ;;
  en) recovery_title="Recovery" ;;
esac
zip=$(realpath "$2")

wine_start "$1" "$3"

step "the zip unpacks"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
exe=$(find "$work/unpacked" -name lottery-generator.exe)
printf '#!/bin/sh\nexec "%s" "%s"\n' "$wine64" "$exe" >"$work/program"
chmod +x "$work/program"
program=$work/program

copies() { find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/*' -name 'recovery-*.copy' 2>/dev/null; }
has_a_copy() { [ -n "$(copies)" ]; }
first_variant=(6840 240 2655 375)

start_program
draw 7440
step "the copy is kept in the user's local application data"
poll 5 has_a_copy || fail "no copy after a draw"

step "killed with the whole prefix, the program leaves its copy"
"$wineserver" -k
poll 10 program_ended || fail "the program outlived wineserver -k"
wait "$app_pid" || true
app_pid=
has_a_copy || fail "the copy is gone"

step "the next start asks first, and Yes brings the variant back"
launch_program
question=$(poll 20 find_window "^${recovery_title}\$") || fail "no question «Восстановить их?»"
shot question
answer "$question" yes
main=$(poll 20 find_window "^${main_title}\$") || fail "the main window did not appear"
place_of "$main"
inner_x=$X
inner_y=$((Y + HEIGHT - 634))
await_shot 10 restored start_button_is green 7440 || fail "the window shows no start button"
[ "$(text_in "$last_shot" "${first_variant[@]}")" -gt 20 ] || fail "the first variant box is empty"

step "«Выход», Yes, ends the program and leaves no copy"
choose_from_file_menu "$main" 3
exit_question=$(await_message_box) || fail "no question at the exit"
answer "$exit_question" yes
await_exit
wine_done
has_a_copy && fail "a copy is left after the exit: $(copies)"
echo PASS
