#include "speckle.h"

#include <array>

namespace {

// One pixel in eight is speckled, half of them in each of two whites just off pure white.
constexpr std::array<QRgb, 2> specks = {0xFFF7F7F7, 0xFFFBFBFB};
constexpr quint32 speckledShare = 8;

// A fixed integer hash, so that every run draws the same speckle on every machine.
quint32 pixelHash(int x, int y)
{
    quint32 h = quint32(x) * 0x27D4EB2Fu ^ quint32(y) * 0x165667B1u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return h;
}

} // namespace

void speckle(QImage &picture, const QRect &area)
{
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const quint32 h = pixelHash(x, y);
            if (h % speckledShare == 0)
                line[x] = specks[(h >> 8) & 1];
        }
    }
}
