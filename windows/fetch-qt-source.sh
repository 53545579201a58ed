#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches and unpacks Debian's source package of qt6-base at the given version into the
# given folder, through a private apt configuration whose deb-src entries are derived from
# the machine's own Debian sources; the machine's apt set-up and lists stay as they are.
# Usage: fetch-qt-source.sh VERSION DEST
set -euo pipefail
version=$1
dest=$2

apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

# One-line entries: the same line as deb-src.
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list"
done > "$apt_dir/sources.list"
# deb822 entries: each stanza that offers binaries, offering sources instead.
for sources in /etc/apt/sources.list.d/*.sources; do
  [ -f "$sources" ] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
         sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
    "$sources" > "$apt_dir/sources.list.d/$(basename "$sources")"
done

cat > "$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "root";
CONF
export APT_CONFIG=$apt_dir/apt.conf

apt-get -q update
mkdir -p "$dest"
cd "$dest"
apt-get -q source "qt6-base=$version"
