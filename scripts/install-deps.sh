#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running the program need.
# Packages already present are left alone, so a second run installs nothing.
# Usage: install-deps.sh [GROUP...]; the group clang adds clang and its sanitizer and
# libFuzzer runtime for make test-asan and make fuzz; the group windows adds the MinGW-w64
# cross compiler, Ninja, NSIS and Wine for make windows and make test-windows.
set -euo pipefail

packages=(
  g++ make cmake
  qt6-base-dev libgl-dev libfontconfig-dev libxcb1-dev qt6-translations-l10n qt6-l10n-tools
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool imagemagick libx11-dev dbus-daemon
  openbox metacity weston qt6-wayland x11-utils x11-xserver-utils
  at-spi2-core python3-pyatspi libsm-dev
  orca
  desktop-file-utils appstream dpkg-dev file lintian
  libbenchmark-dev
  poppler-utils
  bindfs util-linux
)

for group in "$@"; do
  case $group in
    clang) packages+=(clang libclang-rt-14-dev) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix ninja-build nsis wine64 fonts-wine) ;;
    *)
      echo "install-deps.sh: unknown group $group" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# Another install running holds the package manager's lock: wait for it (up to ten minutes)
# rather than fail. apt-get install waits by itself; apt-get update does not wait for the
# package lists' lock, so it is tried again while that lock is what stops it.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
for attempt in $(seq 120); do
  if output=$("${as_root[@]}" apt-get "${wait_for_lock[@]}" update 2>&1); then
    echo "$output"
    break
  fi
  if ! grep -q 'Could not get lock' <<<"$output" || [ "$attempt" -eq 120 ]; then
    echo "$output" >&2
    exit 1
  fi
  [ "$attempt" -eq 1 ] && echo "install-deps.sh: another install holds the package lists; waiting for it" >&2
  sleep 5
done
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "${wait_for_lock[@]}" install -y --no-install-recommends "${missing[@]}"
