#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The recovery copy. While the program has variants or notepad text, its copy lies in the
# user's state folder. Killed (kill -9), ended by SIGTERM or SIGHUP, or left without its X
# server, the program leaves the copy; the next start asks «Восстановить их?» first: Yes
# brings back the lottery, the variant lines, the counter and the notepad exactly (the copy
# the restored program writes is, byte for byte, the one the killed program left), No
# removes the copy and starts as designed. A damaged copy is reported, kept aside, and the
# start is as designed. A running program's copy is never offered. A normal exit leaves no
# copy and the next start asks nothing.
# Each part of the scenario runs in an X server of its own.
# Usage: recovery.sh PROGRAM ARTIFACTS kill|no-and-exit|two-programs|damaged|x-server
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

start_top=7440
first_variant=(6840 240 2655 375)
counter_box=(5265 7920 1335 375)

copies() { find "$HOME/.local/share" -name 'recovery-*.copy' 2>/dev/null | sort; }
copy_count() { copies | wc -l; }
has_copies() { [ "$(copy_count)" -eq "$1" ]; }
# copy_of PID: that program's copy.
copy_of() { echo "$HOME/.local/share/lottery-generator/recovery-$1.copy"; }
# holds FILE TEXT: the copy holds that text.
holds() { [ -f "$1" ] && grep -qF -- "$2" "$1"; }
# the file's mode, as stat prints it in octal
mode_of() { stat -c %a "$1"; }

# await_recovery_question: waits for the question of the start and prints its window.
await_recovery_question() {
  poll 10 find_window '^Восстановление$'
}

# start_answering yes|no: starts the program, answers its question at start-up, and waits
# for its main window.
start_answering() {
  step "the start asks whether to restore, first"
  launch_program
  local question
  question=$(await_recovery_question) || fail "no question «Восстановить их?»"
  find_window '^Генератор лотерейных номеров$' >/dev/null && fail "the main window came before the question"
  shot "recovery-question-$1"
  main=
  answer "$question" "$1"
  await_main "started-after-$1"
}

# await_main NAME: waits for the program's main window, ready to draw.
await_main() {
  main=$(poll 10 find_window '^Генератор лотерейных номеров$') || fail "the main window did not appear"
  place_of "$main"
  inner_x=$X
  inner_y=$((Y + HEIGHT - 634))
  await_shot 5 "$1" start_button_is green "$start_top" || fail "the window shows no start button"
}

# expect_no_question: the program starts with no question, straight into its main window.
expect_no_question() {
  start_program
  sleep 1
  if find_window '^Восстановление$' >/dev/null; then fail "a question at the start"; fi
}

# designed_start: the main window shows 6 из 45 with an empty list.
designed_start() {
  shot designed-start
  [ "$(text_in "$last_shot" "${first_variant[@]}")" -lt 20 ] || fail "the first variant box is not empty"
}

# end_by SIGNAL STATUS: the signal ends the program with that status.
end_by() {
  kill "-$1" "$app_pid"
  poll 5 program_ended || fail "SIG$1 did not end the program"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq "$2" ] || fail "the program ended with status $status after SIG$1, not $2"
}

# leave asked|at-once: «Файл» → «Выход», Yes to its question if it asks; the program ends
# with status 0.
leave() {
  choose_from_file_menu "$main" 3
  if [ "$1" = asked ]; then
    question=$(await_message_box) || fail "no question at the exit"
    answer "$question" yes
  fi
  await_exit
}

# killed_with_a_line: a draw, and the program killed once its copy holds the line.
killed_with_a_line() {
  draw "$start_top"
  poll 4 test -f "$(copy_of "$app_pid")" || fail "no copy after a draw"
  kill -KILL "$app_pid"
  poll 5 program_ended || fail "the program did not end"
  wait "$app_pid" || true
  # A new program's windows may get the ids of the killed one's.
  main=
}

part_kill() {
  step "a normal start with nothing drawn keeps no copy"
  sleep 1.5
  [ "$(copy_count)" -eq 0 ] || fail "a copy without variants: $(copies)"

  step "three draws and notepad text make a copy, readable by the user alone"
  for _ in 1 2 3; do draw "$start_top"; done
  open_notepad
  typed="My numbers: 7, 11, 42"
  type_text "$notepad" "$typed"
  killed_pid=$app_pid
  poll 4 holds "$(copy_of "$killed_pid")" "$typed" || fail "no copy holds the typed text: $(copies)"
  killed_copy=$(copy_of "$killed_pid")
  [ "$(mode_of "$killed_copy")" = 600 ] || fail "the copy's mode is $(mode_of "$killed_copy")"
  [ "$(mode_of "$(dirname "$killed_copy")")" = 700 ] || fail "the folder's mode is $(mode_of "$(dirname "$killed_copy")")"
  shot before-kill

  step "kill -9 leaves the copy"
  kill -KILL "$app_pid"
  poll 5 program_ended || fail "the program did not end"
  wait "$app_pid" || true
  cp "$killed_copy" "$artifacts/killed.copy"

  start_answering yes
  await_notepad
  shot restored
  [ "$(text_in "$last_shot" "${first_variant[@]}")" -gt 20 ] || fail "the first variant box is empty"
  step "the restored windows are those killed: SIGTERM writes their copy, the same bytes"
  end_by TERM 143
  restored_copy=$(copies)
  [ "$(copy_count)" -eq 1 ] || fail "not one copy after SIGTERM: $restored_copy"
  cmp "$restored_copy" "$artifacts/killed.copy" || fail "the restored windows differ from those killed"

  # Each signal ends the program with its own status, the copy holding what was typed a
  # moment before, well within the copy's delay.
  for ending in "HUP 129 !" "INT 130 ?"; do
    read -r signal status typed_now <<<"$ending"
    step "SIG$signal writes a change made a moment ago"
    start_answering yes
    await_notepad
    type_text "$notepad" "$typed_now"
    end_by "$signal" "$status"
    typed=$typed_now$typed
    holds "$(copies)" "$typed" || fail "the copy lacks the character typed last"
  done
}

part_no_and_exit() {
  killed_with_a_line
  step "No removes the copy and the start is as designed"
  start_answering no
  designed_start
  [ "$(copy_count)" -eq 0 ] || fail "a copy is left after No: $(copies)"

  step "a normal exit leaves no copy, and the next start asks nothing"
  draw "$start_top"
  poll 4 has_copies 1 || fail "no copy after a draw"
  leave asked
  [ "$(copy_count)" -eq 0 ] || fail "a copy is left after the exit: $(copies)"
  expect_no_question
  designed_start
}

# another_x_server: an Xvfb more, with the desktop of the scenario, where the program is
# started next (DISPLAY); ended with the scenario.
another_x_server() {
  local display_file
  display_file=$(mktemp -p "$work")
  exec 3>"$display_file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >>"$artifacts/xvfb-more.log" 2>&1 &
  helper_pids+=($!)
  exec 3>&-
  poll 10 test -s "$display_file" || fail "another Xvfb did not report a display"
  DISPLAY=":$(head -n1 "$display_file")"
  poll 10 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the other X server takes no clients"
  if [ -n "${desktop_pid:-}" ]; then helper_pids+=("$desktop_pid"); fi
  start_desktop
}

# A user runs one program a desktop; logged in on two at once, the user has one on each.
# recovered_on_its_desktop PID DISPLAY: kills the program PID, starts another on DISPLAY,
# answers its recovery question Yes and ends it by SIGTERM, which writes its copy.
recovered_on_its_desktop() {
  app_pid=$1
  kill -KILL "$app_pid"
  poll 5 program_ended || fail "the program $1 did not end"
  wait "$app_pid" || true
  DISPLAY=$2
  start_answering yes
  end_by TERM 143
}

part_two_programs() {
  step "two programs on two desktops: the running one's copy is never offered, each gets its own back"
  draw "$start_top"
  first_pid=$app_pid first_display=$DISPLAY
  poll 4 test -f "$(copy_of "$first_pid")" || fail "no copy of the first program"
  another_x_server
  second_display=$DISPLAY
  start_program
  sleep 1
  find_window '^Восстановление$' >/dev/null && fail "the second program offered the first one's copy"
  second_pid=$app_pid
  open_notepad
  type_text "$notepad" "second"
  poll 4 holds "$(copy_of "$second_pid")" "second" || fail "no copy of the second program"
  cp "$(copy_of "$first_pid")" "$artifacts/first.copy"
  cp "$(copy_of "$second_pid")" "$artifacts/second.copy"

  step "the first one killed, a program started on its desktop gets its copy"
  recovered_on_its_desktop "$first_pid" "$first_display"
  third_copy=$(copies | grep -v "recovery-$second_pid.copy")
  cmp "$third_copy" "$artifacts/first.copy" || fail "the third program did not get the first one's copy"
  rm "$third_copy"

  step "the second one killed, the next start gets its copy"
  recovered_on_its_desktop "$second_pid" "$second_display"
  cmp "$(copies)" "$artifacts/second.copy" || fail "the fourth program did not get the second one's copy"
}

part_damaged() {
  step "a damaged copy is reported in one line naming it, kept aside, and the start is as designed"
  killed_with_a_line
  damaged=$(copies)
  printf 'cut short' | dd of="$damaged" bs=1 seek=100 conv=notrunc status=none
  launch_program
  notice=$(await_message_box) || fail "no notice of the damaged copy"
  shot damaged-notice
  aside=$(find "$(dirname "$damaged")" -name '*.unreadable')
  [ -n "$aside" ] || fail "the damaged copy was not kept aside: $(ls "$(dirname "$damaged")")"
  answer "$notice" ok
  await_main after-notice
  designed_start
  [ "$(copy_count)" -eq 0 ] || fail "the damaged copy is still offered: $(copies)"
  leave at-once
  step "the copy kept aside is not offered again"
  expect_no_question
}

part_x_server() {
  step "the X server killed under the program leaves the copy"
  draw "$start_top"
  lost_pid=$app_pid
  poll 4 test -f "$(copy_of "$lost_pid")" || fail "no copy after a draw"
  kill -KILL "$xvfb_pid"
  xvfb_pid=
  poll 5 program_ended || fail "the program outlived its X server"
  wait "$app_pid" || true
  app_pid=
  holds "$(copy_of "$lost_pid")" "lottery 4" || fail "the copy is gone with the X server"

  step "in a new X server, the start offers the copy back"
  another_x_server
  start_answering yes
  shot restored
  [ "$(text_in "$last_shot" "${first_variant[@]}")" -gt 20 ] || fail "the first variant box is empty"
}

e2e_start "$1" "$2"
case $3 in
  kill) part_kill ;;
  no-and-exit) part_no_and_exit ;;
  two-programs) part_two_programs ;;
  damaged) part_damaged ;;
  x-server) part_x_server ;;
  *) fail "no part $3" ;;
esac
echo "PASS"
