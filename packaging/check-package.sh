#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as `make package` does and checks it with lintian: any error or
# warning fails, and so does an informational tag that docs/building.md does not name, since that
# page says why each one it names is kept.
# Usage: check-package.sh CPACK BUILD_DIR DOC
# Exits 77 (skipped) where dpkg-deb, which builds the package, is missing.
set -euo pipefail

cpack=$1
build=$2
readme=$3

if ! command -v dpkg-deb > /dev/null; then
  echo "SKIP: dpkg-deb is missing, so no Debian package can be built here"
  exit 77
fi

cd "$build"
output=$("$cpack" -G DEB)
echo "$output"
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<< "$output")
[ -f "$deb" ] || { echo "FAIL: cpack named no package"; exit 1; }

failed=0
report=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || failed=1
echo "lintian $deb:"
echo "${report:-(nothing reported)}"
[ $failed -eq 0 ] || echo "FAIL: lintian reports errors or warnings"

for tag in $(sed -n 's/^I: [^:]*: \([^ ]*\).*/\1/p' <<< "$report" | sort -u); do
  grep -q "\`$tag\`" "$readme" || { echo "FAIL: the informational tag $tag is not named in $readme"; failed=1; }
done
exit $failed
