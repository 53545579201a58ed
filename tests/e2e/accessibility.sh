#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds through AT-SPI on the session bus: both windows, a name for
# every control, and after a draw the shown ticket's description of the crossed numbers.
# Usage: accessibility.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
# As when a screen reader runs: Qt then serves its accessibility tree on the AT-SPI bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_start "$1" "$2"
press "$main" F10 Down Return
poll 5 find_window ' - Блокнот$' >/dev/null || fail "the notepad did not come up"
draw 7440

step "the tree of both windows lists every control by name"
tree=$artifacts/atspi-tree.txt
# The first look starts the accessibility bus, which Qt then joins.
read_tree() { "$(dirname "$0")/atspi_tree.py" lottery-generator >"$tree" 2>&1; }
poll 10 read_tree || fail "no accessible tree: $(cat "$tree")"
for name in "Генератор лотерейных номеров" "Генератор лотерейных номеров - Блокнот" "Билет Спортлото 6 из 45" \
  "Рисунок шара 1" "Шар 1" "Запустить" "Название лотереи" "Вариант 1" "Текст блокнота"; do
  grep -q "|$name|" "$tree" || fail "no control named «$name» in the tree"
done
unnamed=$(grep -E '^ *(push button|text|image|label|entry|graphic)\|\|' "$tree" || true)
[ -z "$unnamed" ] || fail "controls without a name: $unnamed"

step "the ticket tells the numbers crossed"
grep -Eq '\|Билет Спортлото 6 из 45\|Зачёркнуты: [0-9]+(, [0-9]+){5}$' "$tree" ||
  fail "the ticket does not tell the crossed numbers: $(grep 'Билет' "$tree")"
echo PASS
