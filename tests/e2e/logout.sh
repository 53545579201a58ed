#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Logging out through the session manager (XSMP): with nothing to lose the program lets the
# logout go on and ends when the session manager says so. With variants drawn it asks
# «Закрытие программы. Вы хотите продолжить?» as «Выход» does. No cancels the logout and
# keeps the program with the variants in the notepad; at the next logout Yes closes the
# main window, the notepad asks about its text, and the program ends.
# Usage: logout.sh PROGRAM ARTIFACTS SESSION-MANAGER
source "$(dirname "$0")/lib.sh"

# The session manager's address, trigger and log, kept beside the screenshots.
session=$2-session
rm -rf "$session"
mkdir -p "$session"
"$3" "$session/address" "$session/logout" >"$session/log" 2>&1 &
helper_pids+=($!)
poll 5 test -s "$session/address" || fail "the session manager did not start"
SESSION_MANAGER=$(cat "$session/address")
export SESSION_MANAGER

# said LINE [COUNT]: the session manager has logged that line (COUNT times).
said() { [ "$(grep -cx "$1" "$session/log")" -ge "${2:-1}" ]; }

e2e_start "$1" "$2"
step "the program registers with the session manager"
poll 5 said registered || fail "the program did not register: $(cat "$session/log")"

step "a logout with nothing to lose asks nothing and ends the program"
touch "$session/logout"
poll 5 said die || fail "the logout did not go on: $(cat "$session/log")"
await_exit

start_program
poll 5 said registered 2 || fail "the program did not register again: $(cat "$session/log")"
draw 7440

step "a logout asks whether to leave"
touch "$session/logout"
question=$(await_message_box) || fail "no question \"Закрытие программы. Вы хотите продолжить?\""
shot logout-question
answer "$question" no

step "No cancels the logout; the program runs on with the variants in the notepad"
poll 5 said shutdown-cancelled || fail "the logout was not cancelled: $(cat "$session/log")"
poll 5 find_window ' - Блокнот$' >/dev/null || fail "the notepad did not come up"
is_shown "$main" || fail "the main window is gone"
program_ended && fail "the program ended"

step "at the next logout Yes closes the main window, and the notepad asks about its text"
touch "$session/logout"
question=$(await_message_box) || fail "no question at the second logout"
answer "$question" yes
save_question=$(poll 5 find_window '^Вопрос$') || fail "no question \"Сохранить текстовый файл?\""
shot save-question
answer "$save_question" no

step "the program ends with status 0, and the logout went on"
await_exit
cp "$session/log" "$artifacts/session.log"
# A program that ends straight after the interaction may leave before its "done" reaches the
# manager, which then counts it as gone rather than sending it "die"; either way it did not
# cancel this logout.
went_on() { said die 2 || { said lost && ! said shutdown-cancelled 2; }; }
poll 5 went_on || fail "the logout did not go on: $(cat "$session/log")"
echo PASS
