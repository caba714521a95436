#pragma once

#include <QColor>

// The contrast of two colours as WCAG 2 measures it: the ratio of their relative luminances,
// each taken from linear sRGB and raised by 0.05, the lighter over the darker; from 1 to 21.
double contrastRatio(const QColor &first, const QColor &second);

// The text colour for a background: black wherever black reaches 4.5 : 1 against it, so that
// every light scheme keeps black text, and white on the darker ones, where white reaches it.
QColor readableTextColour(const QColor &background);
