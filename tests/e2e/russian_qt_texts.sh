#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The texts that Qt itself puts into the program's dialogs are Russian: the buttons of a
# Yes/No question read «Да» and «Нет», as a screen reader finds them through AT-SPI.
# Usage: russian_qt_texts.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
# As when a screen reader runs: Qt then serves its accessibility tree on the AT-SPI bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

button_5x36=(0 9120 855 375)

# tree_has_question: reads the program's tree into $tree, which holds the question's «Нет».
tree_has_question() {
  "$(dirname "$0")/atspi_tree.py" lottery-generator >"$tree" 2>&1 && grep -q '^ *push button|Нет|' "$tree"
}

e2e_start "$1" "$2"
draw 7440

step "a lottery change asks about the variants"
click_control "${button_5x36[@]}"
question=$(await_message_box) || fail "no question «Варианты будут удалены. Сохранить варианты?»"
shot question

step "its buttons read «Да» and «Нет»"
tree=$artifacts/atspi-tree.txt
# The first look starts the accessibility bus, which Qt then joins.
poll 10 tree_has_question || fail "no button «Нет» in the tree: $(grep 'push button' "$tree" || cat "$tree")"
grep -q '^ *push button|Да|' "$tree" || fail "no button «Да»: $(grep 'push button' "$tree")"
english=$(grep -E '^ *push button\|&?(Yes|No)\|' "$tree" || true)
[ -z "$english" ] || fail "buttons in English: $english"

step "«Нет» answers"
answer "$question" no
echo PASS
