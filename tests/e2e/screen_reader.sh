#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program with a real screen reader, Orca, whose debug log records each thing it
# speaks: the start button after Tab goes round past the variant box that passes the focus
# on, the end of a draw in one sentence, a text box's text to its last character, and each
# menu title as the arrows move between the menus. The log is read once Orca has ended.
# Usage: screen_reader.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_start "$1" "$2"
xdotool mousemove 1020 760
log=$artifacts/orca.log
read_tree() { "$(dirname "$0")/atspi_tree.py" lottery-generator >/dev/null 2>&1; }
poll 10 read_tree || fail "the program is not on the accessibility bus"

step "Orca starts"
# Orca writes its debug log line by line only to a terminal: it runs in one that script(1)
# records into the log as it comes. It speaks English, which the checks below read, while
# the program speaks Russian.
LANGUAGE=en script -qfec "orca --replace --debug-file=/dev/stdout" "$log" >"$artifacts/orca.out" 2>&1 &
helper_pids+=($!)
poll 30 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" || fail "Orca did not start: $(cat "$artifacts/orca.out")"
orca_pid=$(pgrep -P "${helper_pids[-1]}" | head -n1)
[ -n "$orca_pid" ] || fail "no Orca process under script"
sleep 2

# tabs N: presses Tab N times, each once the screen reader has had time to speak the last
# one, as it falls behind keys pressed faster on a machine of few cores.
tabs() {
  for _ in $(seq "$1"); do
    press "$main" Tab
    sleep 0.5
  done
  sleep 1
}

step "the keys: Tab round the window, a draw, Tab to the title box, F10 and the right arrow"
tabs 12
draw 7440
sleep 1
tabs 8
press "$main" F10
sleep 1
xdotool key Right
sleep 1
xdotool key Escape
sleep 1

step "Orca ends"
kill -TERM "$orca_pid"
poll 10 eval '! kill -0 "$orca_pid" 2>/dev/null' || fail "Orca did not end"
spoken=$artifacts/spoken.txt
tr -d '\r' <"$log" | sed -n "s/^.*SPEECH OUTPUT: '\\([^']*\\)'.*$/\\1/p" >"$spoken"
cat "$spoken"
# after REGEX: what Orca spoke after the first utterance that matches REGEX.
after() { awk -v pattern="$1" 'found { print } $0 ~ pattern { found = 1 }' "$spoken"; }

step "Tab round past «Вариант 18» spoke the start button, and no variant box"
grep -q 'Вариант' "$spoken" && fail "a variant box was spoken"
round=$(awk '/^tab $/ { tabs++; next } tabs == 12 { print; exit }' "$spoken")
[ "$round" = "Запустить push button." ] || fail "after the Tabs round Orca spoke «$round»"

step "the draw's end was spoken in one sentence"
grep -Eq '^notification Выпали: ([0-9]+, ){5}[0-9]+; зачёркнуты на билете: ([0-9]+, ){5}[0-9]+\.$' "$spoken" ||
  fail "the draw's end was not spoken"

step "the title box was spoken with its text whole"
# Under load the screen reader may speak the box's text without its name first: the text is
# what must come whole, never cut to «Спортлото 6 из 4».
title_spoken=$(after '^notification Выпали' | grep -E '^Спортлото 6 из [0-9]+' || true)
grep -Eqx 'Спортлото 6 из 45( selected)?\.?' <<<"$title_spoken" && ! grep -Eqx 'Спортлото 6 из 4( selected)?\.?' <<<"$title_spoken" ||
  fail "the title box's text was not spoken whole: $title_spoken"

step "F10 spoke «Файл», the right arrow «Лотерея», and nothing of the window between"
between=$(after '^Файл\.$' | sed '/^Лотерея\.$/q')
echo "$between"
[ "$(tail -n1 <<<"$between")" = "Лотерея." ] || fail "«Лотерея» was not spoken after «Файл»"
grep -Eq 'push button|text\.$' <<<"$between" && fail "a control of the window was spoken between the menus"
echo PASS
