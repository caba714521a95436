#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Every window is laid out in twips. They become logical pixels here and nowhere else, so
// that Qt's high-DPI scaling keeps each option button beside its answer in the picture,
// which is drawn one bitmap pixel to one logical pixel.
namespace Twips {

constexpr int perPixel = 15;

// Twips that fall between pixels go to the nearest one (1120 twips, 74⅔ px, to 75).
constexpr int toPixels(int twips)
{
    return (twips + perPixel / 2) / perPixel;
}

constexpr QPoint toPixels(QPoint twips)
{
    return {toPixels(twips.x()), toPixels(twips.y())};
}

constexpr QSize toPixels(QSize twips)
{
    return {toPixels(twips.width()), toPixels(twips.height())};
}

constexpr QRect toPixels(QPoint topLeft, QSize size)
{
    return {toPixels(topLeft), toPixels(size)};
}

} // namespace Twips
