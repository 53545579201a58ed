#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's menus open just below their titles, with the mouse and with F10 (then
# the arrow keys move through them); «О программе» shows the About box; F10 in the notepad
# opens its «Файл».
# Usage: menus.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"

e2e_start "$1" "$2"
shot menu-bar
mapfile -t titles < <(menu_titles "$last_shot" "$main")
echo "titles: ${titles[*]}"
[ "${#titles[@]}" -eq 4 ] || fail "the menu bar shows ${#titles[@]} titles, not 4"

names=(«Файл» «Лотерея» «Lottery»)
for i in 0 1 2; do
  step "a click on ${names[i]} opens its menu just below the title"
  read -r start end <<<"${titles[i]}"
  menu=$(open_menu_at "$start" "$end") || fail "the menu ${names[i]} did not open"
  shot "menu-$i"
  menu_below "$menu" "$main" "$start" || fail "the menu ${names[i]} opened away from its title"
  xdotool key Escape
  poll 5 is_gone "$menu" || fail "Escape left the menu ${names[i]} open"
done

step "a click on «О программе» shows the About box"
read -r start end <<<"${titles[3]}"
xdotool mousemove --sync $(((start + end) / 2)) $((inner_y - menu_bar_height / 2)) click 1
about=$(await_message_box) || fail "no About box"
shot about
answer "$about" ok

step "F10 opens «Файл», and the right arrow «Лотерея», each below its title"
press "$main" F10
menu=$(poll 5 find_window '^lottery-generator$') || fail "F10 opened no menu"
read -r start end <<<"${titles[0]}"
menu_below "$menu" "$main" "$start" || fail "F10 opened a menu away from «Файл»"
xdotool key Right
poll 5 is_gone "$menu" || fail "the right arrow left «Файл» open"
menu=$(poll 5 find_window '^lottery-generator$') || fail "the right arrow opened no menu"
shot f10-right
read -r start end <<<"${titles[1]}"
menu_below "$menu" "$main" "$start" || fail "the right arrow opened a menu away from «Лотерея»"

step "the left arrow goes back to «Файл», its first entry «Открыть Блокнот» chosen, and Enter opens the notepad"
xdotool key --delay 50 Left Return
notepad=$(poll 5 find_window ' - Блокнот$') || fail "the notepad did not come up"

step "F10 in the notepad opens its «Файл» below its title"
shot notepad
mapfile -t notepad_titles < <(menu_titles "$last_shot" "$notepad")
press "$notepad" F10
menu=$(poll 5 find_window '^lottery-generator$') || fail "F10 opened no menu in the notepad"
shot notepad-f10
read -r start end <<<"${notepad_titles[0]}"
menu_below "$menu" "$notepad" "$start" || fail "the notepad's «Файл» opened away from its title"
xdotool key Escape
program_ended && fail "the program ended"
echo PASS
