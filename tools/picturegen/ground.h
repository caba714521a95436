#pragma once

#include <QImage>
#include <QRect>

#include <array>

// The three light greys that the question pictures are mixed from.
namespace GroundGrey {
constexpr QRgb Pink = 0xFFE7DFE7;
constexpr QRgb Grey = 0xFFDEDFDE;
constexpr QRgb Light = 0xFFE7E3E7;
}

// A ground that repeats every four pixels across and four rows down, given row by row
// from the picture's top-left pixel.
using GroundPattern = std::array<std::array<QRgb, 4>, 4>;

QImage patternGround(QSize size, const GroundPattern &pattern);

// An even, fine and reproducible dither of the three greys: three eighths each of Pink and
// Grey, a quarter of Light.
QImage ditheredGround(QSize size);

QImage flatGround(QSize size, QRgb colour);

// White, with a faint, even and reproducible speckle of near-white pixels over the area, the
// look of a white ground that was scanned.
QImage speckledWhiteGround(QSize size, const QRect &speckledArea);
