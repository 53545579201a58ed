#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program with the keyboard alone: a draw, EuroMillions and EuroJackpot by their
# access keys, «Удалить варианты», «О программе» by F10 and the arrows and by its access key,
# and the notepad's menus by Alt and their letters. The access keys are underlined only
# while Alt is held: the window at rest looks as it does without them.
# Usage: keyboard.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

e2e_start "$1" "$2"
# The Cyrillic letters pressed below, each on a spare key of the keyboard map for the whole
# run: xdotool would otherwise map a letter the map lacks to a spare key only for a moment,
# and a program that reads the map late, on a loaded machine, finds the letter gone and the
# key is lost.
spare=($(xmodmap -pke | awk 'NF <= 3 && $2 > 8 { print $2 }'))
letters=(Cyrillic_ie Cyrillic_u Cyrillic_o Cyrillic_ef Cyrillic_pe Cyrillic_sha)
for i in "${!letters[@]}"; do xmodmap -e "keycode ${spare[$i]} = ${letters[$i]}"; done
# The mouse rests away from both windows; a highlight under it would be the mouse's.
xdotool mousemove 1020 760

# region SHOT X Y WIDTH HEIGHT: a checksum of that part of the screen's pixels.
region() { convert "$1" -crop "${4}x${5}+$2+$3" +repage rgb:- | md5sum | cut -d' ' -f1; }
bar() { region "$1" "$inner_x" $((inner_y - menu_bar_height)) 638 "$menu_bar_height"; }
mode_buttons() { region "$1" "$inner_x" $((inner_y + 9120 / 15)) 290 25; }
title_box() { region "$1" $((inner_x + 1500 / 15)) $((inner_y + 480 / 15)) 234 41; }
title_changed() { [ "$(title_box "$2")" != "$1" ]; }
underlines_shown() { [ "$(bar "$2")" != "$1" ]; }
underlines_gone() { [ "$(bar "$2")" = "$1" ]; }

# alt_key WINDOW KEYSYM CHECK...: Alt and the key, then CHECK, which waits for what the key
# does.
alt_key() {
  local window=$1 key=$2
  shift 2
  press "$window" "alt+$key"
  "$@"
}

step "holding Alt underlines the access keys of the menu titles and the mode buttons; letting it go takes them away"
shot at-rest
rest_bar=$(bar "$last_shot")
rest_buttons=$(mode_buttons "$last_shot")
timeout 5 xdotool windowfocus --sync "$main"
xdotool keydown Alt_L
await_shot 3 alt-held underlines_shown "$rest_bar" || fail "holding Alt underlined nothing on the menu bar"
[ "$(mode_buttons "$last_shot")" != "$rest_buttons" ] || fail "holding Alt underlined nothing on the mode buttons"
xdotool keyup Alt_L
await_shot 3 alt-released underlines_gone "$rest_bar" || fail "the underlines stayed after Alt was let go"
[ "$(mode_buttons "$last_shot")" = "$rest_buttons" ] || fail "the mode buttons differ from their look at rest"
# Alt pressed and let go alone hands the keyboard to the menu bar; Escape gives it back.
xdotool key Escape

draw 7440

step "Alt+0 («5 из 5_0») asks about the variant and, after No, shows EuroMillions"
shot before-euro
before=$(title_box "$last_shot")
press "$main" alt+0
question=$(await_message_box) || fail "no question about the variants"
answer "$question" no
await_shot 3 euromillions title_changed "$before" || fail "the title did not change"
euromillions=$(title_box "$last_shot")

step "Alt+Е switches the toggle label to EuroJackpot, and again back to EuroMillions"
alt_key "$main" Cyrillic_ie await_shot 3 eurojackpot title_changed "$euromillions" ||
  fail "Alt+Е did not switch to EuroJackpot"
eurojackpot=$(title_box "$last_shot")
alt_key "$main" Cyrillic_ie await_shot 3 euromillions-again title_changed "$eurojackpot" ||
  fail "Alt+Е did not switch back"
[ "$(title_box "$last_shot")" = "$euromillions" ] || fail "the second Alt+Е did not bring EuroMillions back"
alt_key "$main" Cyrillic_ie await_shot 3 eurojackpot-again title_changed "$euromillions" ||
  fail "Alt+Е did not switch to EuroJackpot again"

draw 7440
variant_written() { [ "$(text_in "$1" 6840 240 2655 375)" -gt 20 ]; }
variant_gone() { [ "$(text_in "$1" 6840 240 2655 375)" -eq 0 ]; }
await_shot 3 variant variant_written || fail "the draw wrote no variant"

step "Alt+У («Удалить варианты») asks, and Yes empties the list"
question=$(alt_key "$main" Cyrillic_u await_message_box) || fail "Alt+У asked nothing"
answer "$question" yes
await_shot 3 variants-deleted variant_gone || fail "the variant is still there"

for keys in "F10 Right Right Right Return" "F10 Right Right Right space" "F10 Right Right Right Down"; do
  step "$keys shows the About box"
  press "$main" $keys
  about=$(await_message_box) || fail "$keys showed no About box"
  shot about
  answer "$about" ok
done
step "Alt+О shows the About box"
about=$(alt_key "$main" Cyrillic_o await_message_box) || fail "Alt+О showed no About box"
answer "$about" ok

step "Alt+Ф opens «Файл», and Enter its first entry, «Открыть Блокнот»"
menu_shown() { poll 3 find_window '^lottery-generator$'; }
alt_key "$main" Cyrillic_ef menu_shown >/dev/null || fail "Alt+Ф opened no menu"
xdotool key Return
await_notepad

step "in the notepad Alt+П opens «Правка», Alt+Ш the font dialog, and Alt+Ф «Файл»"
menu=$(alt_key "$notepad" Cyrillic_pe menu_shown) || fail "Alt+П opened no menu"
shot notepad-edit-menu
xdotool key Escape
poll 5 is_gone "$menu" || fail "Escape left «Правка» open"
font_dialog_shown() { poll 5 find_window '^Выбор шрифта$' "$main" "$notepad"; }
font=$(alt_key "$notepad" Cyrillic_sha font_dialog_shown) || fail "Alt+Ш showed no font dialog"
shot font-dialog
press "$font" Escape
poll 5 is_gone "$font" || fail "Escape left the font dialog open"
menu=$(alt_key "$notepad" Cyrillic_ef menu_shown) || fail "Alt+Ф opened no menu in the notepad"
shot notepad-file-menu

step "«Выход», the last entry, closes the notepad without a question: no «ф» was typed"
xdotool key --delay 30 Up Return
poll 5 is_gone "$notepad" || fail "the notepad stayed (its text changed?)"
program_ended && fail "the program ended"
echo PASS
