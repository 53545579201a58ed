// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include <QtGlobal>

// A straight line between two points in window twips.
struct Segment {
    float x1, y1, x2, y2;
};

// The mark on one number of a ticket: the falling diagonal of its cell, then the rising one.
struct Cross {
    Segment falling;
    Segment rising;
};

// The first and last twips of a grid column (x) or row (y).
struct TwipRange {
    int from, to;
};

// A cell whose cross is drawn with lines of its own instead of its cell's diagonals.
struct CrossException {
    int number;
    Cross cross;
};

// The numbered cells of a ticket picture in window twips: number n stands in row
// (n - 1) / columns and column (n - 1) % columns, counting from 0.
struct TicketGrid {
    std::span<const TwipRange> columns;
    std::span<const TwipRange> rows;
    std::span<const CrossException> exceptions;
    int highest;  // numbers 1..highest have a cell
};

// The cross of a number, or none for a number without a cell (or no number at all).
std::optional<Cross> crossOf(const TicketGrid& grid, std::optional<qint16> number);

// The colour of every cross, 0x00BBGGRR: blue.
inline constexpr quint32 kCrossColor = 0xFF0000;
