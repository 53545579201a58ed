#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzzer for a bounded time from its seed corpus; a fuzzer that finds a fault
# (a crash, a failed check, an input running longer than 10 s) stops with the input that
# shows it, kept in BUILD_DIR/fuzz/findings/, and this script fails.
# Usage: run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
findings="$build/fuzz/findings"
mkdir -p "$findings"
for source in "$here"/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  fuzzer="$build/fuzz/$name"
  corpus="$here/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  echo "== $name for ${seconds}s"
  if ! (cd "$work" && QT_QPA_PLATFORM=offscreen "$fuzzer" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work" "$corpus"); then
    rm -rf "$work"
    echo "FAIL: $name found a fault; its input is in $findings"
    exit 1
  fi
  rm -rf "$work"
done
