#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <functional>

// A question picture exactly as the program embeds it.
QImage embeddedPicture(int number);

// The colour depth written in the embedded file's own header, which QImage would hide.
int embeddedBitsPerPixel(int number);

// Tells the ground that the picture was laid on from what was drawn over it.
using GroundTest = std::function<bool(int x, int y, QRgb pixel)>;

using GroundPattern = std::array<std::array<QRgb, 4>, 4>;

// Ground of the exact four-by-four pattern, counted from the picture's top-left pixel.
GroundTest patternGround(const GroundPattern &pattern);

// Ground of any of the three light greys, in whatever dither.
GroundTest greyGround();

// Ground of one colour.
GroundTest flatGround(QRgb colour);

// Where a picture leaves a measure open.
constexpr int unstated = -1;

// How far measured ink may lie from a stated place.
constexpr int rowTolerance = 2;
constexpr int leftTolerance = 2;
constexpr int rightTolerance = 8;

// The place that a line of lettering is stated to take; any side but the left may be unstated.
struct StatedInk
{
    int left, top, right, bottom;
};

// Why the measured ink is not at its stated place within the tolerances; empty if it is.
QByteArray misplacement(const QRect &ink, const StatedInk &stated);

QByteArray describe(const QRect &rect);

// The smallest rectangle that holds every pixel of the area that is not ground; empty if none.
QRect inkBounds(const QImage &picture, const QRect &area, const GroundTest &isGround);

// The rows of the lower-case letters of one line of lettering in the area, across the columns
// its ink covers: the longest run of rows each inked at least a third as much as the line's
// most inked row. Capitals, ascenders, descenders and accents ink only a few letters each, so
// their rows fall outside the run; its bottom row is the baseline. Empty if there is no ink.
QRect lowercaseBand(const QImage &picture, const QRect &area, const GroundTest &isGround);
