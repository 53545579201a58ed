#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings a translation file up to date with the program's texts: lupdate reads every tr()
# and QT_TRANSLATE_NOOP of the layers' sources (Russian, the source language) into it,
# keeping the translations it has and dropping the texts the code no longer has.
# Usage: update.sh [TS_FILE]; the default is the English translation beside this script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
ts=${1:-$here/lottery-generator_en.ts}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$here/.."
"$lupdate" -silent -source-language ru_RU -target-language en_US -locations none -no-obsolete \
  runtime core ticket export notepad mainwin -ts "$ts"
