#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file git tracks in SOURCE_DIR names its licence in an SPDX line within
# its first three lines (after a #! line or an XML declaration), except the files that cannot
# carry a comment or whose licence the copyright file states: pictures, fuzz inputs, the
# documents, the translation files (which lupdate writes anew), the licence itself and the
# copyright file and changelog templates.
# Usage: check-spdx.sh SOURCE_DIR   (exits 77, skipped, outside a git checkout)
set -euo pipefail

cd "$1"
if ! files=$(git ls-files 2>&1); then
  echo "SKIP: git gives no list of tracked files here: $files"
  exit 77
fi

# The metainfo is metadata, which AppStream wants under CC0-1.0 (its metadata_license).
licence_of() {
  case $1 in
    packaging/app.metainfo.xml.in) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

failed=0
while IFS= read -r file; do
  case $file in
    *.png | *.ico | *.svg | *.rgb32 | fuzz/corpus/* | *.md | translations/*.ts | LICENSE | .gitignore | packaging/changelog.in | packaging/copyright.in) continue ;;
  esac
  line="SPDX-License-Identifier: $(licence_of "$file")"
  if ! head -n 3 -- "$file" | grep -q -F "$line"; then
    echo "FAIL: $file has no line «$line» at its top"
    failed=1
  fi
done <<< "$files"
exit $failed
