// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/windows_1251.h"

#include <array>

namespace {

// The characters of the bytes 0x80 to 0xBF; from 0xC0 on, А to я follow in order.
constexpr std::array<char16_t, 64> kUpperHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\u20AC', u'\u2030',
    u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', u'\u0452', u'\u2018', u'\u2019', u'\u201C',
    u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C',
    u'\u045B', u'\u045F', u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', u'\u00B0', u'\u00B1',
    u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', u'\u0451', u'\u2116', u'\u0454', u'\u00BB',
    u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

char16_t character(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    // The two tests keep the index within the table's 0 to 63: byte 0xB9 reads entry 57, U+2116.
    if (byte < 0xC0)
        return kUpperHalf[byte - 0x80];
    // Unicode keeps these 64 letters in the same order, so an offset is enough: 0xE0 lies 0x20
    // past 0xC0 and gives U+0430, and 0xFF gives U+044F.
    return char16_t(u'\u0410' + (byte - 0xC0));
}

}  // namespace

QString fromWindows1251(QByteArrayView bytes)
{
    // Each byte becomes exactly one UTF-16 unit, so the length is known beforehand and the loop
    // fills every uninitialized character; empty input gives an empty string.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(character(static_cast<unsigned char>(byte)));
    return text;
}
