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

# keys_go_to TITLE: Weston gives the keyboard to the window that bears TITLE, following the
# program's log: which surface each toplevel is, the titles set, and the keyboard's enter and
# leave events.
keys_go_to() {
  sed -nE 's/.*get_xdg_surface\(new id xdg_surface@([0-9]+), wl_surface@([0-9]+)\).*/surface \1 \2/p
           s/.*xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@([0-9]+)\).*/toplevel \2 \1/p
           s/.*xdg_toplevel@([0-9]+)\.set_title\("(.*)"\)$/title \1 \2/p
           s/.*wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@([0-9]+),.*/enter \1/p
           s/.*wl_keyboard@[0-9]+\.leave\(.*/leave/p' "$artifacts/program.log" |
    awk -v wanted="$1" '
      $1 == "surface" { surface_of_xdg[$2] = $3 }
      $1 == "toplevel" { surface_of_toplevel[$2] = surface_of_xdg[$3] }
      $1 == "title" { title = $0; sub(/^title [0-9]+ /, "", title); title_of[surface_of_toplevel[$2]] = title }
      $1 == "enter" { focused = $2 }
      $1 == "leave" { focused = "" }
      END { exit !(focused != "" && title_of[focused] == wanted) }'
}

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
