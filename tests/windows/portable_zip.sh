#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip under Wine: unpacked into a folder with a Cyrillic name, its program is a
# window program (no console) with the icon and the version in its resources; started from
# there with no other search path, it loads every DLL and plugin of the folder and no DLL
# from outside it but Wine's own system DLLs. The prefix has no fonts of Wine's own: the
# notepad's «Шрифт» opens the font dialog all the same, and Escape closes it. «Выход» with
# nothing to lose ends the program at once.
# Usage: portable_zip.sh WINE64 ZIP VERSION ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../e2e/notepad_steps.sh"
zip=$(realpath "$2")
version=$3

wine_start "$1" "$4"

step "the zip unpacks into one folder"
mkdir "$work/Лотерея"
(cd "$work/Лотерея" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
folder=$(find "$work/Лотерея" -mindepth 1 -maxdepth 1 -type d)
exe=$folder/lottery-generator.exe
[ -f "$exe" ] || fail "no lottery-generator.exe in the zip's folder"
(cd "$folder" && find . -type f | sort) >"$artifacts/files"

step "the program is a window program with the icon and the version"
x86_64-w64-mingw32-objdump -p "$exe" >"$work/headers"
grep -Eq '^Subsystem[[:space:]]+0+2[[:space:]]' "$work/headers" || fail "not a window program: $(grep ^Subsystem "$work/headers")"
x86_64-w64-mingw32-windres -i "$exe" -O rc -o "$artifacts/resources.rc" || fail "its resources cannot be read"
grep -q 'RT_GROUP_ICON' "$artifacts/resources.rc" || fail "no icon among its resources"
numbers=${version//./, }
grep -Eq "FILEVERSION ${numbers}(, 0)*$" "$artifacts/resources.rc" || fail "no file version $version"
grep -q "VALUE \"ProductVersion\", \"$version\"" "$artifacts/resources.rc" || fail "no product version $version"
# windres writes the Cyrillic letters as UTF-16 escapes.
name=$(utf16_escapes 'Генератор лотерейных номеров')
grep -qF "VALUE \"FileDescription\", L\"$name\"" "$artifacts/resources.rc" ||
  fail "the file description is not «Генератор лотерейных номеров»"

step "started from the folder, it shows its window"
printf '#!/bin/sh\nWINEDEBUG=+loaddll exec "%s" "%s" 2>"%s"\n' "$wine64" "$exe" "$work/loaded" >"$work/unpacked-program"
chmod +x "$work/unpacked-program"
program=$work/unpacked-program
start_program

open_notepad
step "without Wine's fonts, the notepad's «Шрифт» opens the font dialog"
click_menu_title "$notepad" 3
font_dialog=$(poll 10 find_window '^Выбор шрифта$') || {
  grep -a 'Unhandled' "$work/loaded" && fail "the program crashed"
  fail "no font dialog"
}
shot font-dialog
press "$font_dialog" Escape
poll 5 is_gone "$font_dialog" || fail "Escape did not close the font dialog"
expect_running

step "«Выход» with nothing to lose ends the program at once"
choose_from_file_menu "$main" 3
await_exit
wine_done

step "it loaded every DLL of its folder and no other but Wine's own"
folder_windows=$("$wine64" winepath -w "$folder" 2>/dev/null)
# Wine's trace writes a backslash as \\ and any other character outside ASCII as \ and four hex digits.
sed -n 's/.*Loaded L"\(.*\)" at [^:]*: \(native\|builtin\)$/\2 \1/p' "$work/loaded" |
  perl -CS -pe 's/\\(\\|[0-9a-f]{4})/$1 eq "\\" ? "\\" : chr(hex $1)/ge' | sort -u >"$artifacts/loaded"
outside=$(folder="$folder_windows\\" awk '$1 == "native" && index(substr($0, 8), ENVIRON["folder"]) != 1' "$artifacts/loaded")
[ -z "$outside" ] || fail "DLLs loaded from outside the folder: $outside"
# The printing module and Qt's print support, which it links, load on the first print only
# (test_qt_dialogs loads the module under Wine).
on_first_print=" lottery-printing.dll qt6printsupport.dll "
while read -r file; do
  name=$(basename "$file" | tr '[:upper:]' '[:lower:]')
  [[ $on_first_print == *" $name "* ]] && continue
  grep -qi "\\\\$name\$" "$artifacts/loaded" || fail "the folder holds ${file#./}, which the program does not load"
done < <(grep -i '\.dll$' "$artifacts/files")
echo PASS
