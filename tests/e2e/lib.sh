# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end scenarios' shared means: an X server of their own with the real program in
# it, and what a user has: the mouse at the controls' places, the keyboard, and the screen,
# read from screenshots. Every wait polls for what it waits for, up to a limit.
#
# The desktop comes from E2E_DESKTOP: "none" (the X server alone, the default), "openbox" or
# "metacity" (that window manager in it), or "weston" (a Wayland compositor showing its
# output in a window of the X server, where xdotool's keys and clicks reach it; the program
# is then its Wayland client). E2E_SCREEN gives the screen's size (1024x768x24).
#
# A scenario script sources this file and calls `e2e_start PROGRAM ARTIFACTS`; then it names
# each step with `step` before doing it, so that a failure says which step did not happen.
# Screenshots go to ARTIFACTS (under the build folder), numbered in the order taken, with
# the program's output beside them; they stay after the run.

set -eEuo pipefail

step_name="start-up"
shots=0
# The X class of the program's windows (under Wine, the executable's file name).
window_class=${window_class:-^lottery-generator\$}

# The language the program speaks (E2E_LANGUAGE: ru, the default, or en), chosen as the
# desktop's languages choose it, and the captions the scenarios find its windows by.
e2e_language=${E2E_LANGUAGE:-ru}
case $e2e_language in
  ru) main_title="Генератор лотерейных номеров" notepad_title=" - Блокнот" file_dialog_title="Выбор Файла "
      question_title="Вопрос" ;;
  en) main_title="Lottery Number Generator" notepad_title=" - Notepad" file_dialog_title="Choose a File "
      question_title="Question" ;;
  *) echo "unknown E2E_LANGUAGE $e2e_language" >&2; exit 2 ;;
esac
export LANGUAGE=$e2e_language

step() {
  step_name=$*
  echo "step: $*"
}

fail() {
  trap - ERR
  echo "FAIL in step \"$step_name\": $*"
  if [ -n "${DISPLAY:-}" ]; then shot at-failure 2>/dev/null || true; fi
  echo "screenshots and the program's output: $artifacts"
  [ -f "$artifacts/program.log" ] && sed 's/^/  program: /' "$artifacts/program.log"
  exit 1
}

trap 'fail "command failed: $BASH_COMMAND"' ERR

# Processes a scenario starts beside the program, ended with it.
helper_pids=()

e2e_cleanup() {
  if [ -n "${app_pid:-}" ]; then kill "$app_pid" 2>/dev/null || true; fi
  for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "${desktop_pid:-}" ]; then kill "$desktop_pid" 2>/dev/null || true; fi
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

now_us() { echo "${EPOCHREALTIME/./}"; }

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds (its output then is
# the output of poll) or SECONDS have passed.
poll() {
  local deadline=$(($(now_us) + $1 * 1000000))
  shift
  until "$@"; do
    [ "$(now_us)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# e2e_start PROGRAM ARTIFACTS: a fresh artifacts folder, an Xvfb on a free display, and the
# program in it with its own home and working folder.
e2e_start() {
  program=$(realpath "$1")
  e2e_start_x "$2"
  start_desktop
  start_program
}

# e2e_start_x ARTIFACTS: a fresh artifacts folder, a work folder with a home of its own, and
# an Xvfb on a free display.
e2e_start_x() {
  artifacts=$1
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  work=$(mktemp -d)
  trap e2e_cleanup EXIT
  mkdir -m 700 "$work/home" "$work/runtime"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
  export QT_QPA_PLATFORM=xcb
  # The services the session bus starts (the accessibility bus) keep their sockets in this
  # test's folders, not in the home that every test run shares.
  dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR

  step "start an X server"
  # Xvfb picks a free display and writes its number to the descriptor it is given. Two
  # servers starting at once can both pick the same display, so they start one at a time,
  # across every test run on the machine: the lock is held until the display is reported.
  exec 4>"${TMPDIR:-/tmp}/lottery-e2e-x-server.lock"
  flock 4
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" 4>&- \
    >"$artifacts/xvfb.log" 2>&1 &
  xvfb_pid=$!
  poll 10 test -s "$work/display" || fail "Xvfb did not report a display"
  exec 4>&-
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  # Under load a server may refuse the first clients for a moment after it has reported.
  poll 10 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the X server takes no clients"
}

desktop=${E2E_DESKTOP:-none}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_desktop: the window manager or compositor of E2E_DESKTOP, in the X server.
start_desktop() {
  [ "$desktop" = none ] && return 0
  step "start $desktop"
  case $desktop in
    openbox) openbox --sm-disable >"$artifacts/openbox.log" 2>&1 & ;;
    metacity) GSETTINGS_BACKEND=memory metacity --sm-disable --no-composite >"$artifacts/metacity.log" 2>&1 & ;;
    weston)
      weston --backend=x11-backend.so --socket=wayland-e2e --width=1024 --height=768 --use-pixman \
        --idle-time=0 >"$artifacts/weston.log" 2>&1 &
      ;;
    *) fail "unknown desktop $desktop" ;;
  esac
  desktop_pid=$!
  if [ "$desktop" = weston ]; then
    poll 10 test -S "$XDG_RUNTIME_DIR/wayland-e2e" || fail "weston did not start"
    export WAYLAND_DISPLAY=wayland-e2e QT_QPA_PLATFORM=wayland
    # Qt's Wayland plugin leaves its keyboard's compose state and its display's queues
    # allocated at exit, which a sanitizer build would report as the program's leaks.
    [ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
    # The pointer over weston's window, which then takes the keys.
    xdotool mousemove 512 400
  else
    poll 10 window_manager_runs || fail "$desktop did not start"
  fi
}

# start_program: starts the program and waits for its main window, in 6 из 45, to be drawn;
# `main` is that window.
start_program() {
  step "start the program"
  launch_program
  if [ "$desktop" = weston ]; then
    # Weston places a new window where it likes, and tells no X client where: the window is
    # found on the screen by its red title box, at 1500, 480 twips in the inner area; it
    # has no X window.
    main=
    await_shot 10 start-up title_box_found || fail "the main window did not appear"
  else
    main=$(poll 10 find_window "^${main_title}\$") || fail "the main window did not appear"
    place_of "$main"
    # The inner area, where every control is placed, lies a menu bar's height below the
    # frameless window's top; the area is 634 pixels high.
    inner_x=$X
    inner_y=$((Y + HEIGHT - 634))
    menu_bar_height=$((HEIGHT - 634))
  fi
  await_shot 5 start-up start_button_is green 7440 || fail "the window shows no start button"
}

# launch_program: starts the program in the background. On a machine that runs many X
# servers at once, one may now and then refuse a client for a moment (the program then ends
# at once, saying so): it is started again, up to three times.
launch_program() {
  local attempt refusals
  for attempt in 1 2 3; do
    refusals=$(refused_connections)
    (cd "$work" && exec "$program") >>"$artifacts/program.log" 2>&1 &
    app_pid=$!
    poll 1 program_ended || return 0
    [ "$(refused_connections)" -gt "$refusals" ] || return 0
    wait "$app_pid" || true
    echo "the X server refused the program (attempt $attempt)"
  done
}

# refused_connections: how many times the X server refused the program, 0 before its first start.
refused_connections() {
  [ -f "$artifacts/program.log" ] || { echo 0; return 0; }
  grep -c 'could not connect to display' "$artifacts/program.log" || true
}

# title_box_found SHOT: sets inner_x and inner_y from the top-left corner of the topmost
# pure red on the screen, the main window's title box.
title_box_found() {
  local corner
  corner=$(pixels "$1" '#FF0000' 0 0 1024 768 | sort -n -k2,2 -k1,1 | head -n1)
  [ -n "$corner" ] || return 1
  read -r inner_x inner_y <<<"$corner"
  inner_x=$((inner_x - 100))
  inner_y=$((inner_y - 32))
}

# place_of WINDOW: sets X, Y, WIDTH and HEIGHT to the place on the screen of the window's
# inside (without the frame of a window manager).
place_of() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# find_window REGEX [EXCLUDED...]: prints the first visible window of the program, other
# than the excluded ones, whose name matches REGEX.
find_window() {
  local regex=$1 w
  shift
  for w in $(xdotool search --onlyvisible --class "$window_class" 2>/dev/null); do
    [[ " $* " == *" $w "* ]] && continue
    [[ $(xdotool getwindowname "$w" 2>/dev/null) =~ $regex ]] && echo "$w" && return 0
  done
  return 1
}

is_shown() { xdotool search --onlyvisible --class "$window_class" 2>/dev/null | grep -qx "$1"; }
is_gone() { ! is_shown "$1"; }

# await_message_box: waits for a message box titled as the program and prints its window.
await_message_box() {
  poll 5 find_window "^${main_title}\$" "$main"
}

# answer BOX yes|no|ok: answers a message box from the keyboard (Enter takes the default
# button, Yes or OK; Tab moves to No) and waits for it to go.
answer() {
  case $2 in
    yes | ok) press "$1" Return ;;
    no) press "$1" Tab Return ;;
  esac
  poll 5 is_gone "$1" || fail "the message box stayed after the answer \"$2\""
}

# keys_go_to TITLE: Weston gives the keyboard to the window that bears TITLE, following the
# program's log: which surface each toplevel is, the titles set, and the keyboard's enter and
# leave events.
keys_go_to() {
  sed -nE 's/.*get_xdg_surface\(new id xdg_surface@([0-9]+), wl_surface@([0-9]+)\).*/surface \1 \2/p
           s/.*xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@([0-9]+)\).*/toplevel \2 \1/p
           s/.*xdg_toplevel@([0-9]+)\.set_title\("(.*)"\)$/title \1 \2/p
           s/.*wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@([0-9]+),.*/enter \1/p
           s/.*wl_keyboard@[0-9]+\.leave\(.*/leave/p' "$artifacts/program.log" |
    awk -v wanted="$1" '
      $1 == "surface" { surface_of_xdg[$2] = $3 }
      $1 == "toplevel" { surface_of_toplevel[$2] = surface_of_xdg[$3] }
      $1 == "title" { title = $0; sub(/^title [0-9]+ /, "", title); title_of[surface_of_toplevel[$2]] = title }
      $1 == "enter" { focused = $2 }
      $1 == "leave" { focused = "" }
      END { exit !(focused != "" && title_of[focused] == wanted) }'
}

# press WINDOW KEY...: gives WINDOW the keyboard focus and presses the keys. Under Weston
# the keys go to its window, which hands them to the focused Wayland window.
press() {
  local window=$1
  shift
  [ "$desktop" = weston ] || timeout 5 xdotool windowfocus --sync "$window"
  xdotool key --delay 30 "$@"
}

# type_text WINDOW TEXT: types TEXT into the focused field of WINDOW.
type_text() {
  timeout 5 xdotool windowfocus --sync "$1"
  xdotool type --delay 10 "$2"
}

# click_control LEFT TOP WIDTH HEIGHT: a click at the middle of a control of the main
# window, its place and size in twips as the layout gives them (15 twips a pixel).
click_control() {
  xdotool mousemove --sync $((inner_x + ($1 + $3 / 2) / 15)) $((inner_y + ($2 + $4 / 2) / 15)) click 1
}

# choose_from_file_menu WINDOW N: opens the menu «Файл», the first of WINDOW's menu bar, with
# the mouse and chooses its Nth entry with the keyboard.
choose_from_file_menu() {
  place_of "$1"
  xdotool mousemove --sync $((X + 15)) $((Y + 9)) click 1
  poll 5 find_window '^lottery-generator$' >/dev/null || fail "the menu «Файл» did not open"
  local keys=()
  for _ in $(seq "$2"); do keys+=(Down); done
  xdotool key --delay 30 "${keys[@]}" Return
}

# check_export_file FILE: the file holds the export of one 6 из 45 draw as the notepad saves
# it: 20 lines, each ended by CR LF, the title, the variant, 17 empty lines and the date.
check_export_file() {
  local file=$1
  mapfile -t lines < <(tr -d '\r' <"$file")
  [ "${#lines[@]}" -eq 20 ] || fail "the file holds ${#lines[@]} lines, not 20"
  [ "$(grep -c $'\r$' "$file")" -eq 20 ] || fail "not every line ends with CR LF"
  [ "$(tr -cd '\r' <"$file" | wc -c)" -eq 20 ] || fail "the file holds a CR that ends no line"
  [ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "the file does not end with CR LF"
  [ "${lines[0]}" = "Sportloto 6 x 45" ] || fail "the first line reads \"${lines[0]}\""
  [[ ${lines[1]} =~ ^[0-9]{1,2}(,\ [0-9]{1,2}){5}$ ]] || fail "the second line is no variant: \"${lines[1]}\""
  [ -z "$(printf '%s' "${lines[@]:2:17}")" ] || fail "lines 3 to 19 are not empty"
  [[ ${lines[19]} == Data* ]] || fail "the last line reads \"${lines[19]}\""
}

# moved_from X Y: the main window no longer stands at X, Y.
moved_from() {
  place_of "$main"
  [ "$X" -ne "$1" ] || [ "$Y" -ne "$2" ]
}

# moved_by_drag X Y: the main window stands 50, 30 (within 2 pixels) up and left of X, Y.
moved_by_drag() {
  place_of "$main"
  [ $(($1 - X)) -ge 48 ] && [ $(($1 - X)) -le 52 ] && [ $(($2 - Y)) -ge 28 ] && [ $(($2 - Y)) -le 32 ]
}

# window_follows_pointer X Y: the window manager has taken the pointer over (which it does
# once the program has asked it to move the window) and moves the window from X, Y with it:
# the pointer, moved a pixel to the left and back, moves the window.
window_follows_pointer() {
  local moved=no
  xdotool mousemove_relative --sync -- -1 0
  if moved_from "$1" "$2"; then moved=yes; fi
  xdotool mousemove_relative --sync -- 1 0
  [ "$moved" = yes ]
}

# program_ended: the program's process has ended (it may wait to be reaped).
program_ended() {
  local state
  state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$app_pid/status" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

# await_exit: waits for the program to end and checks that it ended with status 0.
await_exit() {
  poll 5 program_ended || fail "the program is still running"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# shot NAME: a screenshot of the whole screen, kept as the next numbered file, whose path
# is then in `last_shot`.
shot() {
  shots=$((shots + 1))
  last_shot=$artifacts/$(printf '%02d' "$shots")-$1.png
  import -window root "$last_shot"
}

# await_shot SECONDS NAME CHECK [ARGS...]: takes screenshots until `CHECK ARGS... SHOT`
# succeeds on one or SECONDS have passed; the last one is kept as NAME.
await_shot() {
  local limit=$1 name=$2
  shift 2
  shot "$name"
  poll "$limit" retake_until "$@"
}

retake_until() {
  "$@" "$last_shot" && return 0
  import -window root "$last_shot"
  return 1
}

# pixels SHOT COLOUR X Y WIDTH HEIGHT: prints "x y" for each pixel near COLOUR in that
# part of the screen, x and y counted from the part's top-left corner.
pixels() {
  convert "$1" -crop "${5}x${6}+$3+$4" +repage \
    -fuzz 30% -fill white +opaque "$2" -fill black -opaque "$2" -compress none pbm:- |
    awk 'NR == 1 { next }                  # P1
         NR == 2 { width = $1; next }      # width height
         { for (i = 1; i <= NF; i++) { if ($i == 1) print n % width, int(n / width); n++ } }'
}

# dark_pixels SHOT X Y WIDTH HEIGHT: how many pixels of that part of the screen are darker
# than mid-grey, which in a white box is its text.
dark_pixels() {
  convert "$1" -crop "${4}x${5}+$2+$3" +repage -threshold 50% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# text_shown X Y WIDTH HEIGHT SHOT: that part of the screen holds some text.
text_shown() {
  [ "$(dark_pixels "$5" "$1" "$2" "$3" "$4")" -gt 50 ]
}

# text_in SHOT LEFT TOP WIDTH HEIGHT: dark pixels in a control of the main window (twips),
# in the part of it within the window's 638 pixels width (the wide variant boxes reach out).
text_in() {
  local left=$(($2 / 15)) width=$(($4 / 15))
  [ $((left + width)) -le 638 ] || width=$((638 - left))
  dark_pixels "$1" $((inner_x + left)) $((inner_y + $3 / 15)) "$width" $(($5 / 15))
}

# start_button_is green|red TOP SHOT: whether the start button (left 2400, 2175 x 615
# twips, at TOP) shows its green picture (ready) or its red one (a draw runs).
start_button_is() {
  local red green
  read -r red green < <(convert "$3" -crop "145x41+$((inner_x + 160))+$((inner_y + $2 / 15))" +repage \
    -scale 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)]' info:)
  case $1 in
    green) [ "$green" -gt $((red + 40)) ] ;;
    red) [ "$red" -gt $((green + 40)) ] ;;
  esac
}

# draw START_TOP: presses Enter in the main window and waits for the draw to run and end,
# the start button (at START_TOP twips) turning red and green again.
draw() {
  step "Enter starts a draw"
  press "$main" Return
  await_shot 3 draw-running start_button_is red "$1" || fail "the start button did not turn red"
  step "the draw ends"
  await_shot 5 draw-done start_button_is green "$1" || fail "the start button did not turn green again"
}

# A ticket is given by its picture's place in the main window in twips and its grid lines,
# in pixels inside the picture: the columns (x) and rows (y) at which each line begins.
# shellcheck disable=SC2034
ticket_6x45=(0 0 "100 139 177 215 253 292 330" "70 105 140 175 210 245 279 313 348")

# crossed_cells SHOT LEFT TOP COLUMNS ROWS: prints "crossed-cells stray-pixels": a cell is
# crossed when a good part of its inside is blue; stray pixels are blue ones inside the
# other cells. Blue on the grid lines is left out, as a cross may touch a line, and so is the
# blue web address above the grid.
crossed_cells() {
  local -a cx ry
  read -ra cx <<<"$4"
  read -ra ry <<<"$5"
  pixels "$1" '#0000FF' $((inner_x + $2 / 15)) $((inner_y + $3 / 15)) $((cx[-1] + 4)) $((ry[-1] + 4)) |
    awk -v columns="$4" -v rows="$5" '
      BEGIN { nc = split(columns, cx, " "); nr = split(rows, ry, " ") }
      {
        c = 0; r = 0
        for (i = 1; i < nc; i++) if ($1 > cx[i] + 3 && $1 < cx[i + 1]) c = i
        for (j = 1; j < nr; j++) if ($2 > ry[j] + 3 && $2 < ry[j + 1]) r = j
        if (c && r) count[c, r]++
      }
      END {
        for (key in count) if (count[key] >= 40) crossed++; else stray += count[key]
        printf "%d %d\n", crossed, stray
      }'
}

# ticket_problems SHOT LEFT TOP COLUMNS ROWS: prints what does not fit that ticket on the
# screen and fails then: each grid line must run black across the first column (rows) or
# the first row (columns), and no line may run one row below the last. (The top line lies
# under the title box.)
ticket_problems() {
  local -a cx ry
  read -ra cx <<<"$4"
  read -ra ry <<<"$5"
  local below=$((2 * ry[-1] - ry[-2]))
  pixels "$1" '#000000' $((inner_x + $2 / 15)) $((inner_y + $3 / 15)) $((cx[-1] + 4)) $((below + 4)) |
    awk -v columns="$4" -v rows="$5" -v below="$below" '
      BEGIN { nc = split(columns, cx, " "); nr = split(rows, ry, " ") }
      $1 > cx[1] + 4 && $1 < cx[2] { across[$2]++ }   # the first column, between its lines
      $2 > ry[1] + 4 && $2 < ry[2] { down[$1]++ }     # the first row
      END {
        span = cx[2] - cx[1] - 5; high = ry[2] - ry[1] - 5
        for (j = 2; j <= nr; j++) if (across[ry[j] + 1] < 0.9 * span) { print "no grid line at y = " ry[j]; bad = 1 }
        for (i = 1; i <= nc; i++) if (down[cx[i] + 1] < 0.9 * high) { print "no grid line at x = " cx[i]; bad = 1 }
        if (across[below + 1] > 0.5 * span) { print "a grid line runs at y = " below ", below the last row"; bad = 1 }
        exit bad
      }'
}

# menu_titles SHOT WINDOW: prints "start end" (screen x) for each title of WINDOW's menu bar,
# the runs of dark text along the bar (both windows' bars are as high as the main window's).
menu_titles() {
  place_of "$2"
  pixels "$1" '#000000' "$X" "$Y" "$WIDTH" "$menu_bar_height" | sort -n -u -k1,1 |
    awk -v left="$X" '
      { if (NR == 1 || $1 > last + 7) { if (NR > 1) print left + start, left + last; start = $1 } last = $1 }
      END { if (NR) print left + start, left + last }'
}

# open_menu_at TITLE_START TITLE_END: a click on a title of the main window's menu bar;
# prints the menu's window.
open_menu_at() {
  xdotool mousemove --sync $((($1 + $2) / 2)) $((inner_y - menu_bar_height / 2)) click 1
  poll 5 find_window '^lottery-generator$'
}

# menu_below MENU WINDOW TITLE_START: the menu's window stands just below the menu bar of
# WINDOW, its left edge a little before the title's text (or further left, as far as a menu
# near the screen's right edge must go to be seen whole).
menu_below() {
  place_of "$2"
  local bar_bottom=$((Y + menu_bar_height))
  place_of "$1"
  echo "menu at $X,$Y, $WIDTH wide; title from $3, the bar ends at $bar_bottom"
  [ "$X" -le "$3" ] && { [ "$X" -ge $(($3 - 20)) ] || [ $((X + WIDTH)) -ge 1020 ]; } &&
    [ "$Y" -ge $((bar_bottom - 3)) ] && [ "$Y" -le $((bar_bottom + 3)) ]
}
