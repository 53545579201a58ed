#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds and hears through AT-SPI on the session bus: both windows, a
# name for every control, the end of a draw told in one sentence with the crossed numbers,
# the ticket's crossed numbers in its name, text boxes read whole run by run, no focus told
# for a box that passes it on, the menu titles told as menus, the EuroJackpot label with a
# press action, and the second web-address label not shown.
# Usage: accessibility.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
# As when a screen reader runs: Qt then serves its accessibility tree on the AT-SPI bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_start "$1" "$2"
xdotool mousemove 1020 760
tree=$artifacts/atspi-tree.txt
events=$artifacts/atspi-events.txt
# The first look starts the accessibility bus, which Qt then joins.
read_tree() { "$(dirname "$0")/atspi_tree.py" lottery-generator >"$tree" 2>&1; }
poll 10 read_tree || fail "no accessible tree: $(cat "$tree")"

step "a listener hears the program's events"
"$(dirname "$0")/atspi_events.py" lottery-generator >"$events" 2>&1 &
helper_pids+=($!)
poll 10 grep -q '^ready$' "$events" || fail "the listener did not start: $(cat "$events")"

draw 7440

step "the draw's end is told in one sentence: the numbers drawn, then those crossed"
told() { grep -E '^object:state-changed:showing\|notification\|Выпали: ([0-9]+, ){5}[0-9]+; зачёркнуты на билете: ([0-9]+, ){5}[0-9]+\|1\|' "$events"; }
sentence=$(poll 5 told) || fail "no sentence told: $(cat "$events")"
echo "told: $sentence"

step "Tab round to «Вариант 18», which passes the focus on, tells only the start button's focus"
: >"$events.before"
cp "$events" "$events.before"
press "$main" Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
sleep 1
new_events() { tail -n +$(($(wc -l <"$events.before") + 1)) "$events"; }
new_events | grep -E 'focused\|' || true
new_events | grep -Eq 'focused\|[^|]*\|Вариант' && fail "a variant box was told as focused: $(new_events)"
last_focus=$(new_events | grep -E '^object:state-changed:focused\|.*\|1\|' | tail -n1)
[[ $last_focus == *"|Запустить|1|focused" ]] || fail "the last focus told is not the start button: $last_focus"

step "F10 and the right arrow tell each menu title, the last focus told each time"
for keys in "F10" "Right"; do
  cp "$events" "$events.before"
  if [ "$keys" = F10 ]; then press "$main" F10; else xdotool key "$keys"; fi
  sleep 1
  last_focus=$(new_events | grep -E '^object:state-changed:focused\|.*\|1\|' | tail -n1)
  echo "$keys: $last_focus"
  case $keys in F10) title=Файл ;; Right) title=Лотерея ;; esac
  [[ $last_focus == "object:state-changed:focused|menu item|$title|1|focused" ]] ||
    fail "after $keys the last focus told is not «$title»: $(new_events)"
done
xdotool key Escape

step "«Файл» → «Открыть Блокнот» from the keyboard shows the notepad"
press "$main" F10 Down Return
poll 5 find_window ' - Блокнот$' >/dev/null || fail "the notepad did not come up"

step "the tree of both windows lists every control by name"
poll 10 read_tree || fail "no accessible tree: $(cat "$tree")"
for name in "Генератор лотерейных номеров" "Генератор лотерейных номеров - Блокнот" \
  "Рисунок шара 1" "Шар 1" "Запустить" "Название лотереи" "Вариант 1" "Текст блокнота"; do
  grep -q "|$name|" "$tree" || fail "no control named «$name» in the tree"
done
unnamed=$(grep -E '^ *(push button|text|image|label|entry|graphic)\|\|' "$tree" || true)
[ -z "$unnamed" ] || fail "controls without a name: $unnamed"

step "the ticket tells the numbers crossed, in its name (as flat review reads) and its description"
grep -Eq '\|Билет Спортлото 6 из 45\. Зачёркнуты: [0-9]+(, [0-9]+){5}\|Зачёркнуты: [0-9]+(, [0-9]+){5}\|' "$tree" ||
  fail "the ticket does not tell the crossed numbers: $(grep 'Билет' "$tree")"

step "the variant box reads whole, run by run"
grep -E '\|Вариант 1\|' "$tree"
grep -Eq '\|Вариант 1\|[^|]*\|[^|]*\|shown\|([0-9]+, ){5}[0-9]+$' "$tree" ||
  fail "the variant line does not read whole: $(grep '|Вариант 1|' "$tree")"

step "the second web-address label does not show; the first does"
addresses=$(grep -E '^ *label\| ?[^|]*\.[a-z]+\|' "$tree" || true)
echo "$addresses"
[ "$(grep -c '|shown|' <<<"$addresses")" -eq 1 ] || fail "not exactly one web address shows: $addresses"

step "in EuroMillions (Alt+0, No to the question) the EuroJackpot label has a press action"
press "$main" alt+0
question=$(await_message_box) || fail "no question about the variants"
answer "$question" no
label_pressable() { read_tree && grep -Eq '^ *label\|EuroJackpot\|[^|]*\|Press(,[^|]*)?\|shown\|' "$tree"; }
poll 5 label_pressable || fail "the EuroJackpot label has no press action: $(grep 'EuroJackpot' "$tree")"
echo PASS
