#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a screen of the given size at the desktop's scale, the main window lies within the
# work area, at the desktop's scale where the design fits (pixel for pixel the designed
# window times that scale) and otherwise smaller, as high as the area allows; every control
# of its bottom row and its pictures show in their colours where the scale puts them; after
# a draw the crosses stand on the cells of the drawn numbers; the notepad, framed, lies
# within the work area too.
# Usage: scaled_screens.sh PROGRAM ARTIFACTS WIDTHxHEIGHT HOW VALUE, HOW being "none",
# "qt_scale_factor" (QT_SCALE_FACTOR=VALUE), "qt_font_dpi" (QT_FONT_DPI=VALUE) or
# "xft_dpi" (the X resource Xft.dpi: VALUE, as a desktop's settings set it).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"
export E2E_SCREEN=$3x24 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
how=$4 value=$5
case $how in
  none) desktop_scale=1 ;;
  qt_scale_factor) export QT_SCALE_FACTOR=$value desktop_scale=$value ;;
  qt_font_dpi) export QT_FONT_DPI=$value desktop_scale=$(awk -v d="$value" 'BEGIN { print d / 96 }') ;;
  xft_dpi) desktop_scale=$(awk -v d="$value" 'BEGIN { print d / 96 }') ;;
  *) fail "unknown way of scaling: $how" ;;
esac

# calc EXPRESSION: the value of an arithmetic expression in floating point, rounded.
calc() { awk "BEGIN { printf \"%d\", ($1) + 0.5 }"; }

# at TWIPS: pixels on the screen for a length in the main window's twips, at its scale.
at() { calc "$1 * $scale / 15"; }

# work_area: sets AX, AY, AW and AH to the screen's work area (the whole screen without a
# window manager that tells one).
work_area() {
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | cut -d, -f1-4 | tr -d ' ')
  if [ -n "$area" ]; then
    IFS=, read -r AX AY AW AH <<<"$area"
  else
    read -r AW AH < <(xdotool getdisplaygeometry)
    AX=0 AY=0
  fi
}

# framed_place WINDOW: X, Y, WIDTH and HEIGHT of the window with the window manager's frame.
framed_place() {
  local extents left=0 right=0 top=0 bottom=0
  place_of "$1"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] && IFS=, read -r left right top bottom <<<"$extents"
  X=$((X - left)) Y=$((Y - top)) WIDTH=$((WIDTH + left + right)) HEIGHT=$((HEIGHT + top + bottom))
}

# inside_work_area WINDOW: the framed window lies wholly within the work area.
inside_work_area() {
  framed_place "$1"
  [ "$X" -ge "$AX" ] && [ "$Y" -ge "$AY" ] && [ $((X + WIDTH)) -le $((AX + AW)) ] &&
    [ $((Y + HEIGHT)) -le $((AY + AH)) ]
}

# within_work_area WINDOW NAME: as inside_work_area, or the scenario fails.
within_work_area() {
  local inside=yes
  inside_work_area "$1" || inside=no
  echo "$2 at $X,$Y, $WIDTH x $HEIGHT; the work area $AX,$AY, $AW x $AH"
  [ "$inside" = yes ] || fail "the $2 reaches out of the work area"
}

# share SHOT LEFT TOP WIDTH HEIGHT COLOUR: the per cent of a control's pixels (its place in
# twips) that are near COLOUR.
share() {
  local w h
  w=$(at "$4") h=$(at "$5")
  echo $(($(pixels "$1" "$6" $((inner_x + $(at "$2"))) $((inner_y + $(at "$3"))) "$w" "$h" | wc -l) * 100 / (w * h)))
}

# crossed_numbers SHOT: the numbers of the 6 из 45 ticket's cells crossed in blue, in
# order, one line; the ticket's grid lines in its own pixels, at the window's scale.
crossed_numbers() {
  pixels "$1" '#0000FF' "$inner_x" "$inner_y" "$(calc "340 * $scale")" "$(calc "352 * $scale")" |
    awk -v s="$scale" -v columns="${ticket_6x45[2]}" -v rows="${ticket_6x45[3]}" '
      BEGIN { nc = split(columns, cx, " "); nr = split(rows, ry, " ") }
      {
        c = 0; r = 0
        for (i = 1; i < nc; i++) if ($1 > (cx[i] + 3) * s && $1 < cx[i + 1] * s) c = i
        for (j = 1; j < nr; j++) if ($2 > (ry[j] + 3) * s && $2 < ry[j + 1] * s) r = j
        if (c && r) count[(r - 1) * 6 + c]++
      }
      END { for (n = 1; n <= 45; n++) if (count[n] >= 40 * s * s) line = line (line ? ", " : "") n; print line }'
}

program=$(realpath "$1")
e2e_start_x "$2"
if [ "$how" = xft_dpi ]; then
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$value"
fi
start_desktop
work_area
launch_program
main=$(poll 10 find_window '^Генератор лотерейных номеров$') || fail "the main window did not appear"
shot start-up

step "the main window lies within the work area"
within_work_area "$main" "main window"

step "the window is the design at the desktop's scale where that fits, else as high as the area"
place_of "$main"
# The menu bar keeps the desktop's scale; the inner area below it takes the window's width.
scale=$(awk -v w="$WIDTH" 'BEGIN { print w / 638 }')
inner_x=$X
inner_y=$((Y + HEIGHT - $(at 9510)))
designed_height=$(calc "654 * $desktop_scale")
echo "the window's scale $scale, the desktop's $desktop_scale"
if [ "$designed_height" -le "$AH" ]; then
  [ "$WIDTH" -eq "$(calc "638 * $desktop_scale")" ] || fail "the design fits, but the window is $WIDTH wide"
else
  [ "$HEIGHT" -ge $((AH - 3)) ] || fail "the window is $HEIGHT high in a work area of $AH: it could be larger"
fi

step "every control of the bottom row and the pictures show where the scale puts them"
title_box_shown() { [ "$(share "$1" 1500 480 3510 615 '#FF0000')" -ge 60 ]; }
await_shot 5 controls title_box_shown || true
# expect_colours SHOT: each control of the table on standard input, its place and size in
# twips, shows at least the given per cent of its pixels in its colour.
expect_colours() {
  local name left top width height colour least got
  while read -r name left top width height colour least; do
    got=$(share "$1" "$left" "$top" "$width" "$height" "$colour")
    echo "$name: $got % $colour"
    [ "$got" -ge "$least" ] || fail "$name shows only $got % $colour"
  done
}
expect_colours "$last_shot" <<'EOF'
title_box        1500  480 3510  615 #FF0000 60
start_button     2400 7440 2175  615 #30B030 30
sixth_ball       5400 5640 1080 1050 #073693 8
counter          5280 9120  375  285 #FFFF00 30
clear_button     6720 9120  375  375 #FFD000 20
delete_variants  7200 9120 2295  375 #A8A8A8 40
EOF
for button in 0 1680 2520 3360; do
  text_shown $((inner_x + $(at $((button + 100))))) $((inner_y + $(at 9160))) "$(at 655)" "$(at 300)" "$last_shot" ||
    fail "the mode button at $button twips shows no caption"
done

step "after a draw the crosses stand on the cells of the drawn numbers"
press "$main" Return
tree=$artifacts/atspi-tree.txt
read_tree() {
  "$(dirname "$0")/atspi_tree.py" lottery-generator >"$tree" 2>&1 &&
    grep -Eq '\|Билет Спортлото 6 из 45[^|]*\|Зачёркнуты: [0-9]+(, [0-9]+){5}\|' "$tree"
}
poll 10 read_tree || fail "the ticket tells no crossed numbers: $(grep Билет "$tree")"
drawn=$(sed -n 's/.*|Билет Спортлото 6 из 45[^|]*|Зачёркнуты: \([0-9, ]*\)|.*/\1/p' "$tree" | tr ', ' '\n\n' | grep . | sort -n | paste -sd, | sed 's/,/, /g')
shot draw-done
crossed=$(crossed_numbers "$last_shot")
echo "drawn: $drawn; crossed on the screen: $crossed"
[ -n "$drawn" ] && [ "$crossed" = "$drawn" ] || fail "the crosses stand on $crossed, the numbers drawn are $drawn"
step "«Удалить варианты», enabled now, shows its red picture"
expect_colours "$last_shot" <<'EOF'
delete_variants  7200 9120 2295  375 #D02020 40
EOF

step "the notepad lies within the work area"
press "$main" F10 Down Return
await_notepad
poll 5 inside_work_area "$notepad" || true
shot notepad
within_work_area "$notepad" notepad
echo PASS
