#!/usr/bin/env bash
# Runs every fuzzer for a bounded time from its seed corpus; a fuzzer that finds a fault
# stops with the input that shows it, and this script fails.
# Usage: run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
for fuzzer in "$build"/fuzz/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus="$here/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  echo "== $name for ${seconds}s"
  (cd "$work" && QT_QPA_PLATFORM=offscreen "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$work" "$corpus")
  rm -rf "$work"
done
