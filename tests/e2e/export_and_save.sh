#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The variants go from the main window into the notepad («Файл» → «Сохранить варианты») and
# from there into a file through the file dialog («Файл» → «Сохранить как...»), with a name
# typed without its extension; the file holds the export text with CR LF line ends. Then
# «Файл» → «Выход» of the main window asks, and Yes ends the program.
# Usage: export_and_save.sh PROGRAM ARTIFACTS
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/notepad_steps.sh"

e2e_start "$1" "$2"
draw 7440

export_to_notepad

mkdir "$work/saved"
save_variants_and_leave "$work/saved/variants"
echo PASS
