#pragma once

#include <QImage>
#include <QRect>

// Sprinkles the area of the picture with a faint, even and reproducible speckle of near-white
// pixels, the look of a white ground that was scanned.
void speckle(QImage &picture, const QRect &area);
