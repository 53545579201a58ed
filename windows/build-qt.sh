#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds qtbase for 64-bit Windows with MinGW-w64 from Debian's own qt6-base source, the
# same version as the host's Qt tools (a cross-built Qt runs them as QT_HOST_PATH=/usr),
# with only what the program and its tests use. The result is cached outside the clone,
# keyed by the Qt version and the build options, so only the first build on a machine pays
# for it. Prints the installed Qt's folder on its last line.
# Usage: build-qt.sh; LOTTERY_QT_CACHE names the cache folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/toolchain-mingw64.cmake

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_pkg_config=OFF
  # Debian's source leaves out the tablet header wintab.h.
  -DFEATURE_tabletevent=OFF
  # The Windows platform plugin of 6.4.2 does not compile without OpenGL.
  -DINPUT_opengl=desktop
  # Modules and plugins that neither the program nor its tests use.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF
)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
# The toolchain file counts without its comments.
key=$( { printf '%s\n' "$version" "$compiler" "${options[@]}"; grep -v '^[[:space:]]*#' "$toolchain"; } | sha256sum | cut -c1-12)

cache=${LOTTERY_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lottery-generator}
prefix=$cache/qt-${version}-mingw64-$key
# The stamp is written last, so a build cut short is done again.
stamp=$prefix/.built
# Qt's Russian translation of its dialogs, where the tests look for it: the same .qm file
# the Debian package installs, as .qm files do not depend on the platform.
add_translation() {
  mkdir -p "$prefix/translations"
  cp /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/"
}
if [ -f "$stamp" ]; then
  add_translation
  echo "$prefix"
  exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building qtbase $version for Windows into $prefix" >&2
"$here/fetch-qt-source.sh" "$version" "$work/source" >&2
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2
add_translation
touch "$stamp"
rm -rf "$work"
echo "$prefix"
