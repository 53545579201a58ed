// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "core/form1_state.h"
#include "core/lottery_modes.h"

// What a normal exit would ask about, kept on disk while the program runs: the lottery laid
// out, the variant boxes and their stored lines, the draw counter, and the notepad.
struct RecoveryCopy {
    Lottery lottery = Lottery::SixOf45;
    QString counter;                                  // the text of box
    std::array<QString, kVariantSlots> boxes;         // the texts of Text(0)..Text(17)
    std::array<QString, kVariantSlots> variantLines;  // the state's VariantLines
    struct Notepad {
        bool shown = false;  // the window was open; closed, it has no text and no caption
        QString caption;
        QString text;
        QString fileName;
        bool changed = false;

        bool operator==(const Notepad&) const = default;
    } notepad;

    bool operator==(const RecoveryCopy&) const = default;
};

// The copy's file: a versioned UTF-8 format of its own, ending in a checksum of all before it.
QByteArray recoveryCopyBytes(const RecoveryCopy& copy);
// The copy in the bytes, or nothing unless they are, byte for byte, what recoveryCopyBytes
// writes: another version, a wrong checksum, a field missing, unknown or out of place, a
// value out of range, bytes that are not UTF-8, anything cut short or added.
std::optional<RecoveryCopy> recoveryCopyOf(QByteArrayView bytes);
