#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that what an installed desktop entry names is installed beside it: its Exec
# program in games, its Icon in the hicolor theme at each size the theme is given, drawn at
# that size, and as a vector picture.
# Usage: check-entry.sh PREFIX DESKTOP_FILE   (PREFIX is the staged /usr)
set -euo pipefail

prefix=$1
entry=$2
key() { sed -n "s/^$1=//p" "$entry" | head -n1; }
failed=0
fail() { echo "FAIL: $*"; failed=1; }

program=$(key Exec)
[ -x "$prefix/games/${program%% *}" ] || fail "Exec=$program is not installed in $prefix/games"

icon=$(key Icon)
for size in 24 48 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
file -b "$svg" | grep -q "SVG" || fail "$svg is not an SVG picture"

exit $failed
