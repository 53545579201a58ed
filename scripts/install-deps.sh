#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the program need.
# Packages already present are left alone, so a second run installs nothing.
# Usage: install-deps.sh [GROUP...]; the group clang adds clang and its sanitizer and
# libFuzzer runtime for make test-asan and make fuzz.
set -euo pipefail

packages=(
  g++ make cmake
  qt6-base-dev libgl-dev libfontconfig-dev qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool imagemagick libx11-dev dbus-daemon
  desktop-file-utils appstream dpkg-dev file lintian
  libbenchmark-dev
  poppler-utils
  bindfs util-linux
)

for group in "$@"; do
  case $group in
    clang) packages+=(clang libclang-rt-14-dev) ;;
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
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
