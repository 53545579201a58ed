#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws in three lotteries on their own tickets. Enter right after start-up starts a 6 из 45
# draw; a click on a mode button then switches the ticket, asking first what to do with the
# variants drawn: 5 из 36 (the variants dropped), then PowerBall (the variants exported into
# the notepad). After each draw the ticket shows its main numbers crossed in blue and
# nothing else, and the first variant box holds a line.
# Usage: draws.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"

# The places the scenario reads, passed to its steps by name.
# shellcheck disable=SC2034
{
  # Tickets: the picture's place in twips, then its grid lines in pixels inside the picture.
  ticket_6x45=(0 0 "100 139 177 215 253 292 330" "70 105 140 175 210 245 279 313 348")
  ticket_5x36=(0 0 "100 139 177 215 253 292 330" "70 105 140 175 210 245 280")
  ticket_powerball=(120 120 "57 96 134 172 210 248 286 323 361" "62 97 132 167 202 237 273 308 343 378")
  # Mode buttons, and the first variant box in the narrow and the wide variant column (twips).
  button_5x36=(0 9120 855 375)
  button_powerball=(2520 9120 855 375)
  first_variant_narrow=(6840 240 2655 375)
  first_variant_wide=(6240 240 3375 375)
}
# The top of the start button: in the Russian lotteries, and lower in PowerBall.
start_russian=7440
start_powerball=7950

# expect_blank_ticket NAME START_TOP FIRST_VARIANT TICKET: the window shows the lottery's
# ticket with no crosses, and an empty first variant box (the last two name arrays above).
expect_blank_ticket() {
  local name=$1 start_top=$2
  local -n variant=$3 grid=$4
  step "the window shows the blank $name ticket"
  await_shot 5 "$name" start_button_is green "$start_top" || fail "the start button is not shown"
  problems=$(ticket_problems "$last_shot" "${grid[@]}") || fail "not the $name ticket: $problems"
  read -r crossed stray < <(crossed_cells "$last_shot" "${grid[@]}")
  if [ "$crossed" -ne 0 ] || [ "$stray" -ne 0 ]; then fail "the ticket shows blue ($crossed crossed cells)"; fi
  [ "$(text_in "$last_shot" "${variant[@]}")" -eq 0 ] || fail "the first variant box is not blank"
}

# draw_and_expect COUNT START_TOP FIRST_VARIANT TICKET: a draw from the keyboard, after which
# COUNT cells of the ticket are crossed, no other, and the first variant box holds a line.
draw_and_expect() {
  local count=$1 start_top=$2
  local -n variant=$3 grid=$4
  draw "$start_top"
  step "$count cells of the ticket are crossed"
  read -r crossed stray < <(crossed_cells "$last_shot" "${grid[@]}")
  echo "crossed cells: $crossed; blue pixels in the other cells: $stray"
  [ "$crossed" -eq "$count" ] || fail "expected $count crossed cells, found $crossed"
  [ "$stray" -eq 0 ] || fail "$stray blue pixels stand in cells that are not crossed"
  step "the first variant box holds a line"
  [ "$(text_in "$last_shot" "${variant[@]}")" -gt 20 ] || fail "the first variant box is blank"
}

# switch_to NAME BUTTON ANSWER: clicks a mode button and answers the question about the
# variants from the keyboard.
switch_to() {
  local -n button=$2
  step "a click on the $1 mode button asks about the variants"
  click_control "${button[@]}"
  box=$(await_message_box) || fail "no question \"Варианты будут удалены. Сохранить варианты?\""
  shot "question-$1"
  step "answer \"$3\" with the keyboard"
  answer "$box" "$3"
}

e2e_start "$1" "$2"
expect_blank_ticket "6 из 45" $start_russian first_variant_narrow ticket_6x45
draw_and_expect 6 $start_russian first_variant_narrow ticket_6x45

switch_to "5 из 36" button_5x36 no
expect_blank_ticket "5 из 36" $start_russian first_variant_narrow ticket_5x36
step "answering no exported nothing"
find_window ' - Блокнот$' >/dev/null && fail "the notepad came up"
draw_and_expect 5 $start_russian first_variant_narrow ticket_5x36

switch_to PowerBall button_powerball yes
expect_blank_ticket PowerBall $start_powerball first_variant_wide ticket_powerball
step "answering yes exported the variants into the notepad"
find_window ' - Блокнот$' >/dev/null || fail "the notepad is not shown"
draw_and_expect 5 $start_powerball first_variant_wide ticket_powerball
program_ended && fail "the program ended"
echo PASS
