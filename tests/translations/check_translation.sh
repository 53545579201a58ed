#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed English translation holds every text of the program, each one translated:
# lupdate run on the sources changes nothing in it, and no entry is unfinished or obsolete.
# Usage: check_translation.sh TS_FILE
set -euo pipefail
ts=$1
here=$(cd "$(dirname "$0")" && pwd)
copy=$(mktemp --suffix=.ts)
trap 'rm -f "$copy"' EXIT
cp "$ts" "$copy"
"$here/../../translations/update.sh" "$copy"
if ! diff -u "$ts" "$copy"; then
  echo "FAIL: the translation is not up to date with the sources: run translations/update.sh"
  exit 1
fi
if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
  echo "FAIL: entries above are not translated, or no longer in the program"
  exit 1
fi
count=$(grep -c '<message>' "$ts" || true)
[ "$count" -gt 0 ] || { echo "FAIL: the translation holds no text"; exit 1; }
echo "$count texts, all translated"
