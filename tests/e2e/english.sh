#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on an English desktop (LANGUAGE=en, LANG=en_US.UTF-8): both windows, their
# menus, a question and its buttons read in English, as a screen reader finds them; the
# export that the notepad saves is the same text as on a Russian desktop.
# Usage: english.sh PROGRAM ARTIFACTS
export E2E_LANGUAGE=en LANG=en_US.UTF-8
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

tree=$2/atspi-tree.txt
read_tree() { "$(dirname "$0")/atspi_tree.py" lottery-generator >"$tree" 2>&1; }
# tree_has ROLE NAME: the accessible tree holds a node of that role and name.
tree_has() { grep -Eq "^ *$1\|$2\|" "$tree"; }

e2e_start "$1" "$2"
draw 7440

step "the exit question and its buttons read in English"
choose_from_file_menu "$main" 3
question=$(await_message_box) || fail "no exit question"
shot exit-question
poll 5 read_tree || fail "no accessible tree"
grep -q 'Closing the program.' "$tree" || fail "the question does not read in English: $(grep -A3 'dialog\|alert' "$tree")"
tree_has "push button" "(&)?Yes" && tree_has "push button" "(&)?No" || fail "the buttons are not Yes and No"
# No goes on with the program, the variants exported under the exit's title.
answer "$question" no

export_to_notepad

step "the windows, their menus and controls read in English"
poll 10 read_tree || fail "no accessible tree: $(cat "$tree")"
for node in "frame|Lottery Number Generator" "frame|Lottery Number Generator - Notepad" \
  "menu item|File" "menu item|Sportloto" "menu item|Lottery" "menu item|About" "menu item|Edit" "menu item|Font" \
  "push button|Start" "text|Variant 1" "text|Notepad text" "label|Draw" "label|Clear"; do
  tree_has "${node%%|*}" "${node#*|}" || fail "no ${node%%|*} «${node#*|}» in the tree"
done
grep -Eq '\|Спортлото 6 из 45 ticket\. Crossed out: [0-9]+(, [0-9]+){5}\|Crossed out: [0-9]+(, [0-9]+){5}\|' "$tree" ||
  fail "the ticket does not tell the crossed numbers in English: $(grep 'ticket' "$tree")"
# Russian is left only in the lottery names.
russian=$(grep -P '[А-Яа-яЁё]' "$tree" | grep -vP 'Спортлото \d из \d+|\|\d из \d+\|' || true)
[ -z "$russian" ] || fail "Russian texts in the English windows: $russian"

step "the saved export is the text a Russian desktop saves"
mkdir "$work/saved"
save_variants_and_leave "$work/saved/variants"
echo PASS
