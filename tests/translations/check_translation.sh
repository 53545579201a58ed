#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed translations hold every text of the program, each one translated: lupdate
# run on the sources changes nothing in them, and no entry is unfinished or obsolete.
# Usage: check_translation.sh TRANSLATIONS_FOLDER
set -euo pipefail
folder=$1
here=$(cd "$(dirname "$0")" && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$folder"/*.ts "$copy/"
"$here/../../translations/update.sh" "$copy"
status=0
for ts in "$folder"/*.ts; do
  name=$(basename "$ts")
  if ! diff -u "$ts" "$copy/$name"; then
    echo "FAIL: $name is not up to date with the sources: run make translations"
    status=1
  fi
  if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
    echo "FAIL: the entries of $name above are not translated, or no longer in the program"
    status=1
  fi
done
count=$(grep -c '<message' "$folder/lottery-generator_en.ts" || true)
[ "$count" -gt 0 ] || { echo "FAIL: the English translation holds no text"; exit 1; }
[ "$status" -eq 0 ] && echo "$count texts, all translated"
exit "$status"
