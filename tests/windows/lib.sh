# SPDX-License-Identifier: GPL-3.0-or-later
# The Wine scenarios' shared means, beside the end-to-end ones (../e2e/lib.sh): a Wine
# prefix of their own and Windows' own forms of paths and texts.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
# The X class of the program's windows under Wine: the executable's file name.
window_class='^lottery-generator\.exe$'

# wine_start WINE64 ARTIFACTS: an Xvfb as e2e_start_x makes it, and a fresh Wine prefix
# in the work folder, from which no menu entries reach the host's desktop and no .NET or
# HTML engine is installed.
wine_start() {
  wine64=$1
  wineserver=$(dirname "$wine64")/wineserver
  e2e_start_x "$2"
  trap wine_cleanup EXIT
  # Wine reads Cyrillic file names given on its command line in the locale's encoding. The
  # user's language is Russian, as a Russian Windows user's is (the program speaks the
  # desktop's language): a Russian locale of the test's own, where glibc finds it (LOCPATH).
  mkdir "$work/locales"
  localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" >"$artifacts/localedef.log" 2>&1 ||
    fail "no Russian locale: $(tail -n 1 "$artifacts/localedef.log")"
  unset LC_ALL
  export LANG=C.UTF-8 LC_MESSAGES=ru_RU.UTF-8 LOCPATH=$work/locales WINEPREFIX=$work/prefix WINEDEBUG=-all
  export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree=d;mshtml=d'
  unset WINEPATH
  step "a fresh Wine prefix"
  # Under load wineboot has once failed to load kernel32.dll into a new prefix: a second try
  # in another fresh prefix, said in the output, keeps that from failing the scenario.
  if ! "$wine64" wineboot --init >"$artifacts/wineboot.log" 2>&1; then
    echo "wineboot failed: $(tail -n 1 "$artifacts/wineboot.log"); once more in a new prefix"
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    "$wine64" wineboot --init >>"$artifacts/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n 1 "$artifacts/wineboot.log")"
  fi
  wine_done
}

wine_cleanup() {
  "$wineserver" -k 2>/dev/null || true
  e2e_cleanup
}

# wine_done: waits for every process of the prefix to end, and its registry to be written.
wine_done() { "$wineserver" -w; }

# windows_path PATH: the Windows path of a file of the machine.
windows_path() { "$wine64" winepath -w "$1" 2>/dev/null; }

# utf16_escapes TEXT: TEXT as windres writes a Windows text, each letter outside ASCII as
# \x and four hex digits (only spaces stay among the texts here).
utf16_escapes() {
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -v -tx1 | tr -d ' \n' | sed 's/..../\\x&/g; s/\\x0020/ /g'
}

# wine_fonts_like_windows: the faces that Windows has, in the prefix's Fonts folder, where
# Windows keeps them: Wine's own (Tahoma, MS Sans Serif and the user-interface fonts), which
# Debian's Wine does not load from its own folder, and Arial, which Wine lacks, as Liberation
# Sans under that name (a Wine font replacement). Arial Narrow stays missing, as on Windows.
wine_fonts_like_windows() {
  step "the faces that Windows has, in the prefix"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" || fail "Wine's fonts (fonts-wine) are not installed"
  "$wine64" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1 ||
    fail "the font replacement for Arial is not written"
  wine_done
}

# menu_letter_distance SHOT FONT_FILE: how far the first letter of the main window's first
# menu title, the «Ф» of «Файл», on SHOT is from the letter as FONT_FILE draws it at the size
# of Windows' menus (8.25 points at 96 dots per inch), both in black and white as Wine draws
# menus, from 0 (the same pixels) to 1, at the best place in the menu bar.
menu_letter_distance() {
  convert "$1" -crop "120x$menu_bar_height+$inner_x+$((inner_y - menu_bar_height))" +repage -colorspace gray \
    -threshold 50% "$work/menu-bar.png"
  convert -background white -fill black +antialias -font "$2" -density 96 -pointsize 8.25 label:'Ф' -colorspace gray \
    -threshold 50% -trim +repage "$work/menu-letter.png"
  # compare's status tells whether the pictures differ; its output, by how much.
  { compare -dissimilarity-threshold 1 -metric RMSE -subimage-search "$work/menu-bar.png" "$work/menu-letter.png" null: 2>&1 ||
    true; } | sed -n 's/^[^(]*(\([0-9.e-]*\)).*/\1/p' | head -n1
}

# click_menu_title WINDOW N: clicks the Nth title of the window's menu bar, found on the
# screen as the Nth group of dark columns in the bar, the titles lying more than 6 pixels
# apart, whatever face draws them.
click_menu_title() {
  place_of "$1"
  import -window root "$work/menu-bar-shot.png"
  local span from to
  span=$(convert "$work/menu-bar-shot.png" -crop "300x20+$X+$Y" +repage -colorspace gray -threshold 50% -negate \
    -scale '300x1!' -compress none pgm:- | tail -n +4 | tr -s ' \n' '\n' | grep -v '^$' |
    awk '$1 > 0 { if (!inside) start = NR; inside = 1; last = NR; next }
         inside && NR - last > 6 { print start - 1, last - 1; inside = 0 }
         END { if (inside) print start - 1, last - 1 }' | sed -n "${2}p")
  [ -n "$span" ] || fail "no title $2 in the menu bar"
  read -r from to <<<"$span"
  xdotool mousemove --sync $((X + (from + to) / 2)) $((Y + 9)) click 1
}
