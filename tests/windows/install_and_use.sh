#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a user meets it, in a fresh Wine prefix with the
# faces Windows has: the installer asks for no administrator's rights; a silent install for
# the current user; the installed program started, its menus drawn in Tahoma, a draw with
# six crossed cells, the variants exported with «Сохранить варианты» and saved through the
# file dialog into a file of 20 lines ended by CR LF, the notepad's caption naming it with
# backslashes, and «Выход»; a second start, from the Start-menu shortcut, draws other
# numbers, and while it runs the installer and the uninstaller replace and remove nothing:
# silent, they end with status 2, and the installer asks the user to close the program. The
# silent uninstall leaves nothing behind. Then the same installer installs for all users,
# and its uninstaller, told nothing, removes that too.
# Usage: install_and_use.sh WINE64 SETUP ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../e2e/notepad_steps.sh"
setup=$(realpath "$2")

wine_start "$1" "$3"
wine_fonts_like_windows
# What the prefix holds before the install, but for the temporary files.
files_of_prefix() { (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -print | sort); }
files_of_prefix >"$work/before-install"
# What the prefix holds but for the program's folder for the user's state, whose recovery
# copy changes while the program runs.
files_but_state() { files_of_prefix | grep -v '^./users/[^/]*/AppData/Local/lottery-generator/' || true; }
# nothing_left: the prefix holds no file or folder that it did not before the install, but
# Windows' folder for the programs of one user, which the install may make and which stays,
# as other programs share it, and the program's folder for the user's state (what
# the program keeps there while it runs), which is the user's, as on Linux.
nothing_left() {
  local left
  left=$(comm -13 "$work/before-install" <(files_of_prefix) |
    grep -vx './users/[^/]*/AppData/Local/Programs\|./users/[^/]*/AppData/Local/lottery-generator\(/.*\)\?' || true)
  [ -z "$left" ] || fail "left behind: $left"
}

step "the installer asks for no administrator's rights"
grep -aq 'requestedExecutionLevel level="asInvoker"' "$setup" || fail "the installer's manifest asks for more rights"

step "the installer installs silently for the current user"
"$wine64" "$setup" /S /CurrentUser >"$artifacts/setup.log" 2>&1 || fail "the installer ended with status $?"
wine_done
user_folder=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
folder=$user_folder/AppData/Local/Programs/lottery-generator
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Генератор лотерейных номеров.lnk"
[ -f "$folder/lottery-generator.exe" ] || fail "no lottery-generator.exe in $folder"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller in $folder"
[ -f "$shortcut" ] || fail "no Start-menu shortcut «Генератор лотерейных номеров»"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\lottery-generator'
"$wine64" reg query "$uninstall_key" >/dev/null 2>&1 || fail "no uninstall entry in the registry"
# The registry file writes a letter outside ASCII as \x and its code in hex.
display_name=$(utf16_escapes 'Генератор лотерейных номеров' | sed 's/\\x0*/\\x/g')
grep -qF "\"DisplayName\"=\"$display_name\"" "$WINEPREFIX/user.reg" ||
  fail "the uninstall entry is not named «Генератор лотерейных номеров»"
# The size in KB that Windows' list of programs shows: about that of the folder.
size=$(sed -n '/Uninstall\\\\lottery-generator\]/,/^$/s/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' "$WINEPREFIX/user.reg")
[ -n "$size" ] || fail "the uninstall entry has no EstimatedSize"
folder_kb=$(du -sk "$folder" | cut -f1)
[ $((16#$size)) -gt $((folder_kb / 2)) ] && [ $((16#$size)) -lt $((folder_kb * 2)) ] ||
  fail "EstimatedSize is $((16#$size)) KB, the folder $folder_kb KB"

# start_from COMMAND...: starts the program with COMMAND under Wine as start_program does.
start_from() {
  printf '#!/bin/sh\nexec "%s"' "$wine64" >"$work/installed-program"
  printf ' "%s"' "$@" >>"$work/installed-program"
  chmod +x "$work/installed-program"
  program=$work/installed-program
  start_program
}

# ticket_after_draw NAME: the crossed 6 из 45 ticket of the last screenshot, kept as NAME.
ticket_after_draw() {
  convert "$last_shot" -crop "480x420+$inner_x+$inner_y" +repage "$artifacts/$1.png"
}

start_from "$(windows_path "$folder/lottery-generator.exe")"
step "the menus are drawn in Tahoma, Windows' sans-serif face for them, not a serif fallback"
distance=$(menu_letter_distance "$last_shot" /usr/share/wine/fonts/tahoma.ttf)
echo "the «Ф» of «Файл» from Tahoma's: $distance"
awk -v d="$distance" 'BEGIN { exit !(d != "" && d < 0.1) }' || fail "the menu title «Файл» is not drawn in Tahoma"
draw 7440
step "six cells of the ticket are crossed"
read -r crossed stray < <(crossed_cells "$last_shot" "${ticket_6x45[@]}")
echo "crossed cells: $crossed; blue pixels in the other cells: $stray"
[ "$crossed" -eq 6 ] || fail "expected 6 crossed cells, found $crossed"
[ "$stray" -eq 0 ] || fail "$stray blue pixels stand in cells that are not crossed"
ticket_after_draw first-ticket

export_to_notepad
mkdir "$work/saved"
save_variants_and_leave "$(windows_path "$work/saved")\\variants" "$(windows_path "$work/saved")\\variants.txt"
wine_done

step "a second start, from the Start-menu shortcut, draws other numbers"
start_from start /wait /unix "$shortcut"
draw 7440
ticket_after_draw second-ticket
differing=$(compare -metric AE "$artifacts/first-ticket.png" "$artifacts/second-ticket.png" null: 2>&1 || true)
[ "${differing%% *}" -gt 0 ] || fail "both starts drew the same numbers: the random source is not seeded"

step "while the program runs, the silent installer and uninstaller end with status 2 and change nothing"
files_but_state >"$work/while-running"
status=0
"$wine64" "$setup" /S >>"$artifacts/setup.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "the installer ended with status $status"
# The uninstaller runs from a copy of itself; told its folder, it runs in place and its
# status is its own.
status=0
"$wine64" "$(windows_path "$folder/Uninstall.exe")" /S "_?=$(windows_path "$folder")" >>"$artifacts/uninstall.log" 2>&1 ||
  status=$?
[ "$status" -eq 2 ] || fail "the uninstaller ended with status $status"
[ -z "$(comm -3 "$work/while-running" <(files_but_state))" ] || fail "files changed: $(comm -3 "$work/while-running" <(files_but_state))"

step "started while the program runs, the installer asks to close it first; cancelled, it ends"
"$wine64" "$setup" >>"$artifacts/setup.log" 2>&1 &
installer=$!
# The question, a small window named as the installer, not its pages.
close_first() {
  local w
  w=$(xdotool search --onlyvisible --name '^Установка программы «Генератор лотерейных номеров»$' 2>/dev/null | head -n1)
  [ -n "$w" ] || return 1
  place_of "$w"
  [ "$WIDTH" -lt 400 ] && [ "$HEIGHT" -lt 200 ] && echo "$w"
}
question=$(poll 20 close_first) || fail "the installer did not ask to close the program"
shot close-program-first
press "$question" Escape
status=0
wait "$installer" || status=$?
[ "$status" -eq 2 ] || fail "the cancelled installer ended with status $status"
choose_from_file_menu "$main" 3
question=$(await_message_box) || fail "no question on leaving"
answer "$question" yes
await_exit
wine_done

step "the silent uninstall leaves nothing behind"
"$wine64" "$(windows_path "$folder/Uninstall.exe")" /S /CurrentUser >"$artifacts/uninstall.log" 2>&1 ||
  fail "the uninstaller ended with status $?"
wine_done
"$wine64" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still in the registry"
nothing_left

step "the installer installs silently for all users"
"$wine64" "$setup" /S /AllUsers >"$artifacts/setup-all-users.log" 2>&1 || fail "the installer ended with status $?"
wine_done
[ -f "$WINEPREFIX/drive_c/Program Files/lottery-generator/lottery-generator.exe" ] ||
  fail "no lottery-generator.exe in Program Files"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Генератор лотерейных номеров.lnk" ] ||
  fail "no Start-menu shortcut «Генератор лотерейных номеров» for all users"
step "the uninstaller finds the all-users install by itself and leaves nothing behind"
"$wine64" 'C:\Program Files\lottery-generator\Uninstall.exe' /S >"$artifacts/uninstall-all-users.log" 2>&1 ||
  fail "the uninstaller ended with status $?"
wine_done
"$wine64" reg query "HKLM${uninstall_key#HKCU}" >/dev/null 2>&1 && fail "the uninstall entry is still in the registry"
nothing_left
echo PASS
