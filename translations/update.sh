#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation files up to date with the program's texts: lupdate reads every tr(),
# translate() and QT_TRANSLATE_NOOP of the layers' sources (Russian, the source language),
# keeping the translations the files have and dropping the texts the code no longer has.
# The English file holds every text; the Russian one only the texts whose words change with a
# number, which Qt takes from a translation even in the source language.
# Usage: update.sh [FOLDER]; the default is the folder of this script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$here}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$here/.."
sources=(runtime core ticket export notepad mainwin)
common=(-silent -I . -source-language ru_RU -locations none -no-obsolete)
"$lupdate" "${common[@]}" -target-language en_US "${sources[@]}" -ts "$folder/lottery-generator_en.ts"
"$lupdate" "${common[@]}" -target-language ru_RU -pluralonly "${sources[@]}" -ts "$folder/lottery-generator_ru.ts"
