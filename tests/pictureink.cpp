/*
 * Measures where lettering lies in the embedded question pictures. A ground test separates
 * background from ink, inkBounds() encloses the pixels that fail it, and lowercaseBand() narrows
 * those bounds to a run of well-inked rows. misplacement() then compares a measured rectangle with
 * stated coordinates. The ground tests force alpha to opaque before comparing, so only the colour
 * itself counts.
 */
#include "pictureink.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

QString resourcePath(int number)
{
    return QStringLiteral(":/pictures/question%1.bmp").arg(number, 2, 10, QLatin1Char('0'));
}

constexpr QRgb groundGreys[] = {0xFFE7DFE7, 0xFFDEDFDE, 0xFFE7E3E7};

} // namespace

QImage embeddedPicture(int number)
{
    return QImage(resourcePath(number));
}

int embeddedBitsPerPixel(int number)
{
    QFile file(resourcePath(number));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM"))
        return 0;
    // A BMP stores its bit count in bytes 28 and 29, low byte first: 0x18 and 0x00 give 24.
    return quint8(header[28]) | quint8(header[29]) << 8;
}

GroundTest patternGround(const GroundPattern &pattern)
{
    // The pattern is captured by value, so the test may outlive the argument. Coordinates must not
    // be negative, since the remainder would then be a negative index.
    return [pattern](int x, int y, QRgb pixel) { return (pixel | 0xFF000000) == pattern[y % 4][x % 4]; };
}

GroundTest greyGround()
{
    return [](int, int, QRgb pixel) {
        pixel |= 0xFF000000;
        return std::find(std::begin(groundGreys), std::end(groundGreys), pixel) != std::end(groundGreys);
    };
}

GroundTest flatGround(QRgb colour)
{
    return [colour](int, int, QRgb pixel) { return (pixel | 0xFF000000) == (colour | 0xFF000000); };
}

QRect inkBounds(const QImage &picture, const QRect &area, const GroundTest &isGround)
{
    const QRect inside = area & picture.rect();
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Uniting with the still empty rectangle gives the pixel's own, so the first ink needs
            // no special case.
            if (!isGround(x, y, picture.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect lowercaseBand(const QImage &picture, const QRect &area, const GroundTest &isGround)
{
    const QRect ink = inkBounds(picture, area, isGround);
    if (ink.isEmpty())
        return {};
    std::vector<int> inkPerRow;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        int count = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            count += isGround(x, y, picture.pixel(x, y)) ? 0 : 1;
        inkPerRow.push_back(count);
    }
    // A third of the fullest row, rounded up: 9 gives 3 and 10 gives 4. There is ink here, so the
    // threshold is at least 1.
    const int threshold = (*std::max_element(inkPerRow.begin(), inkPerRow.end()) + 2) / 3;

    int bestTop = 0, bestLength = 0;
    // The extra step past the last row closes a run that reaches the bottom. Rows of 1, 9, 8 and 2
    // inked pixels have the threshold 3, and the run closed at row 3 starts at row 1 with length
    // 2.
    for (int row = 0, runTop = 0; row <= int(inkPerRow.size()); ++row) {
        if (row < int(inkPerRow.size()) && inkPerRow[row] >= threshold)
            continue;
        // Of two equally long runs the upper one is kept.
        if (row - runTop > bestLength) {
            bestTop = runTop;
            bestLength = row - runTop;
        }
        runTop = row + 1;
    }
    return QRect(ink.left(), ink.top() + bestTop, ink.width(), bestLength);
}

QByteArray misplacement(const QRect &ink, const StatedInk &stated)
{
    const auto off = [](int measured, int place, int tolerance) {
        return place != unstated && qAbs(measured - place) > tolerance;
    };
    if (ink.isEmpty())
        return "no ink";
    // With a tolerance of 2 rows, a stated top of 40 accepts 38 to 42.
    if (off(ink.left(), stated.left, leftTolerance) || off(ink.top(), stated.top, rowTolerance)
        || off(ink.right(), stated.right, rightTolerance) || off(ink.bottom(), stated.bottom, rowTolerance))
        return "ink at " + describe(ink);
    return {};
}

QByteArray describe(const QRect &rect)
{
    return QStringLiteral("columns %1-%2, rows %3-%4")
        .arg(rect.left()).arg(rect.right()).arg(rect.top()).arg(rect.bottom())
        .toLatin1();
}
