#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Enter answers «Да» to every Yes/No question, whatever order the desktop puts the buttons in
# (E2E_XDG_CURRENT_DESKTOP: GNOME, MATE and XFCE put «Нет» first): the full list's «Сохранить
# варианты?», the notepad's «Сохранить текстовый файл?» and the exit question. And after each
# export (the full list's «Да», a lottery change's «Да», «Сохранить варианты») and after the
# notepad has closed, the next Enter, pressed wherever the keyboard now is, starts a draw in
# the main window instead of typing into the notepad.
# Usage: enter_answers_yes.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

if [ -n "${E2E_XDG_CURRENT_DESKTOP:-}" ]; then
  export XDG_CURRENT_DESKTOP=$E2E_XDG_CURRENT_DESKTOP
else
  unset XDG_CURRENT_DESKTOP
fi
echo "XDG_CURRENT_DESKTOP=${XDG_CURRENT_DESKTOP:-(none)}"
[ "$desktop" = weston ] && export WAYLAND_DEBUG=client

button_5x36=(0 9120 855 375)
start_top=7440

# Under Weston no X window stands for the program's windows: what the program asks of
# Weston, in its log, tells which windows it has shown.
titles_set() { grep -cF "set_title(\"$1\")" "$artifacts/program.log" || true; }

# await_window TITLE_REGEX TITLE [COUNT-BEFORE]: waits for a window of that title to show and
# prints its X window (under Weston, once the program has shown one more window of the title
# than COUNT-BEFORE).
await_window() {
  if [ "$desktop" = weston ]; then
    poll 5 bash -c "[ \"\$(grep -cF 'set_title(\"$2\")' '$artifacts/program.log')\" -gt ${3:-0} ]" || return 1
    # The newest toplevel is the window that has just come up.
    sed -nE 's/.*get_toplevel\(new id xdg_toplevel@([0-9]+)\).*/\1/p' "$artifacts/program.log" | tail -n1
  else
    poll 5 find_window "$1" "$main" "${notepad:-}"
  fi
}

# gone_and_keys_back TOPLEVEL: under Weston, that window has gone, and the keyboard has come to
# a window since (Weston lets the closing window fade out first; keys pressed meanwhile are lost).
gone_and_keys_back() {
  awk -v gone="xdg_toplevel@$1.destroy()" '
    index($0, gone) { closed = 1; back = 0; next }
    closed && /wl_keyboard@[0-9]+\.enter\(/ { back = 1 }
    closed && /wl_keyboard@[0-9]+\.leave\(/ { back = 0 }
    END { exit !(closed && back) }' "$artifacts/program.log"
}

# enter_to BOX: Enter, as the user presses it at the box shown, and the box goes. Under Weston
# the box that has just come up has the keyboard.
enter_to() {
  if [ "$desktop" = weston ]; then
    xdotool key Return
    poll 5 gone_and_keys_back "$1" || fail "Enter did not answer the box, or no window got the keyboard back"
  else
    press "$1" Return
    poll 5 is_gone "$1" || fail "Enter did not answer the box"
  fi
}

# menu_closed: the menu chosen from has gone, and the keys are the main window's again.
menu_closed() {
  if [ "$desktop" = weston ]; then
    keys_go_to "Генератор лотерейных номеров"
  else
    ! find_window '^lottery-generator$' >/dev/null
  fi
}

# enter_starts_a_draw NAME WHAT: Enter, pressed wherever the keyboard is now (no window is
# given the focus first), starts a draw in the main window, which ends.
enter_starts_a_draw() {
  step "after $2, Enter starts a draw in the main window"
  xdotool key Return
  await_shot 3 "draw-after-$1" start_button_is red "$start_top" || fail "Enter after $2 started no draw"
  await_shot 5 "done-after-$1" start_button_is green "$start_top" || fail "the draw after $2 did not end"
}

e2e_start "$1" "$2"
mkdir -p "$work/saved"

step "17 draws, each started with Enter"
for _ in $(seq 17); do
  xdotool key Return
  await_shot 3 draw-running start_button_is red "$start_top" || fail "Enter started no draw"
  await_shot 5 draw-done start_button_is green "$start_top" || fail "the draw did not end"
done

step "the 18th draw fills the list and asks «Сохранить варианты?»; Enter answers «Да»"
boxes=$(titles_set "Генератор лотерейных номеров")
xdotool key Return
question=$(await_window '^Генератор лотерейных номеров$' "Генератор лотерейных номеров" "$boxes") ||
  fail "no question «18 вариантов заполнены… Сохранить варианты?»"
shot full-list-question
enter_to "$question"
await_window ' - Блокнот$' "Генератор лотерейных номеров - Блокнот" 0 >/dev/null ||
  fail "Enter did not export the variants: no notepad («Нет» shows «Все варианты будут удалены»)"
[ "$desktop" = weston ] || await_notepad
shot exported

if [ "$desktop" = weston ]; then
  # Weston gives a window that it maps the keyboard, and lets no program take it back (it has
  # no activation protocol): the user turns to the main window with Weston's window switcher.
  poll 5 keys_go_to "Генератор лотерейных номеров - Блокнот" || fail "the new notepad did not get the keyboard"
  xdotool key super+Tab
  poll 5 keys_go_to "Генератор лотерейных номеров" || fail "the switcher did not give the main window the keyboard"
else
  expect_notepad_text exported-text
fi
enter_starts_a_draw full-list "the full list's «Да»"

step "the full list asks again after that draw; «Да» again exports into the open notepad"
question=$(await_window '^Генератор лотерейных номеров$' "Генератор лотерейных номеров" "$((boxes + 1))") ||
  fail "the full list did not ask again"
enter_to "$question"
enter_starts_a_draw export-again "an export into the open notepad"
question=$(await_window '^Генератор лотерейных номеров$' "Генератор лотерейных номеров" "$((boxes + 2))") ||
  fail "the full list did not ask again"
enter_to "$question"

step "a lottery change asks «Сохранить варианты?»; Enter answers «Да»: the variants are exported and the lottery changes"
if [ "$desktop" = weston ]; then
  xdotool key --delay 100 F10 Right Return  # «Лотерея» opens on its first entry, «5 из 36»
else
  click_control "${button_5x36[@]}"
fi
question=$(await_window '^Генератор лотерейных номеров$' "Генератор лотерейных номеров" "$((boxes + 3))") ||
  fail "no question «Варианты будут удалены. Сохранить варианты?»"
shot lottery-change-question
enter_to "$question"
enter_starts_a_draw lottery-change "a lottery change's «Да»"

step "«Файл» → «Сохранить варианты» exports"
if [ "$desktop" = weston ]; then
  xdotool key --delay 100 F10 Down Down Return
else
  choose_from_file_menu "$main" 2
fi
poll 5 menu_closed || fail "the menu stayed"
shot saved-variants
enter_starts_a_draw save-variants "«Сохранить варианты»"

step "closing the notepad asks «Сохранить текстовый файл?»; Enter answers «Да» and the file is saved"
questions=$(titles_set "Вопрос")
if [ "$desktop" = weston ]; then
  # Weston's window switcher gives the notepad the keyboard; F10 opens its menu «Файл».
  xdotool key super+Tab
  poll 5 keys_go_to "Генератор лотерейных номеров - Блокнот" || fail "the switcher did not give the notepad the keyboard"
  xdotool key --delay 100 F10 Down Down Down Down Down Down Return
else
  choose_from_file_menu "$notepad" 6
fi
question=$(await_window '^Вопрос$' "Вопрос" "$questions") || fail "no question «Сохранить текстовый файл?»"
shot notepad-question
step "the question stands over the notepad: the notepad is its parent"
if [ "$desktop" = weston ]; then
  notepad_toplevel=$(sed -nE 's/.*xdg_toplevel@([0-9]+)\.set_title\("Генератор лотерейных номеров - Блокнот"\)$/\1/p' \
    "$artifacts/program.log" | tail -n1)
  grep -qF "xdg_toplevel@$question.set_parent(xdg_toplevel@$notepad_toplevel)" "$artifacts/program.log" ||
    fail "the question's parent is not the notepad"
else
  xprop -id "$question" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$notepad")\$" ||
    fail "the question is not transient for the notepad: $(xprop -id "$question" WM_TRANSIENT_FOR)"
fi
enter_to "$question"
dialog=$(await_window '^Выбор Файла $' "Выбор Файла " 0) || fail "no save dialog: Enter did not answer «Да»"
if [ "$desktop" = weston ]; then xdotool type --delay 10 "$work/saved/variants"; else type_text "$dialog" "$work/saved/variants"; fi
xdotool key Return
poll 5 test -s "$work/saved/variants.txt" || fail "the file was not saved"
notice=$(await_window '^Генератор лотерейных номеров$' "Генератор лотерейных номеров" "$((boxes + 4))") ||
  fail "no notice «Файл сохранен»"
enter_to "$notice"
if [ "$desktop" = weston ]; then
  poll 5 keys_go_to "Генератор лотерейных номеров" || fail "the main window did not get the keyboard back"
  shot notepad-closed
else
  poll 5 is_gone "$notepad" || fail "the notepad stayed after its text was saved"
fi
enter_starts_a_draw notepad-closed "the notepad's closing"

step "«Выход» asks «Закрытие программы. Вы хотите продолжить?»; Enter answers «Да» and the program ends"
if [ "$desktop" = weston ]; then
  xdotool key --delay 100 F10 Down Down Down Return
else
  choose_from_file_menu "$main" 3
fi
question=$(await_window '^Генератор лотерейных номеров$' "Генератор лотерейных номеров" "$((boxes + 5))") ||
  fail "no question «Закрытие программы.»"
shot exit-question
if [ "$desktop" = weston ]; then xdotool key Return; else press "$question" Return; fi
await_exit
echo PASS
