#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's faces as a Windows user gets them: the font test program, beside the
# build's program and its fonts folder, run with Windows' own platform plugin in a fresh
# Wine prefix that has the faces Windows has.
# Usage: designed_faces.sh WINE64 DLL_PATH TEST_PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
dll_path=$2
test_program=$3

wine_start "$1" "$4"
wine_fonts_like_windows

step "each control gets its designed face, and Arial Narrow the narrow face of the program's folder"
WINEPATH=$dll_path WINEQT_QPA_PLATFORM=windows WINEQT_FORCE_STDERR_LOGGING=1 \
  "$wine64" "$test_program" >"$artifacts/test.log" 2>&1 || {
  cat "$artifacts/test.log"
  fail "the faces are not the designed ones"
}
cat "$artifacts/test.log"
echo PASS
