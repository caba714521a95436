/*
 * Builds the background images that a picture can be drawn on, at whatever size the caller gives:
 * a repeating pattern, a dither, a flat colour or a speckled white. The dither and the speckle
 * choose each pixel from a hash of its coordinates and keep no random state, so neither the order
 * of calls nor the picture's size changes what lands on a given pixel.
 */
#include "ground.h"

namespace {

// The pixels start out uninitialised, so each caller must write all of them.
QImage blankPicture(QSize size)
{
    return QImage(size, QImage::Format_RGB32);
}

// A fixed integer hash, so that every run draws the same dither on every machine.
quint32 pixelHash(int x, int y)
{
    quint32 h = quint32(x) * 0x9E3779B1u ^ quint32(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// One pixel in eight is speckled, half of them in each of two whites just off pure white.
constexpr std::array<QRgb, 2> specks = {0xFFF7F7F7, 0xFFFBFBFB};
constexpr quint32 speckledShare = 8;

} // namespace

QImage patternGround(QSize size, const GroundPattern &pattern)
{
    QImage picture = blankPicture(size);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = pattern[y % 4][x % 4];
    }
    return picture;
}

QImage ditheredGround(QSize size)
{
    // The top three bits of the hash give an index from 0 to 7, so it always fits, and repeating a
    // grey sets its share.
    constexpr std::array<QRgb, 8> shares = {GroundGrey::Pink, GroundGrey::Pink, GroundGrey::Pink,
                                            GroundGrey::Grey, GroundGrey::Grey, GroundGrey::Grey,
                                            GroundGrey::Light, GroundGrey::Light};
    QImage picture = blankPicture(size);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = shares[pixelHash(x, y) >> 29];
    }
    return picture;
}

QImage flatGround(QSize size, QRgb colour)
{
    QImage picture = blankPicture(size);
    picture.fill(colour);
    return picture;
}

QImage speckledWhiteGround(QSize size, const QRect &speckledArea)
{
    QImage picture = flatGround(size, 0xFFFFFFFF);
    const QRect inside = speckledArea & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const quint32 h = pixelHash(x, y);
            // The low three bits decide whether to speckle and bit 8 picks the white, so the two
            // choices use different bits.
            if (h % speckledShare == 0)
                line[x] = specks[(h >> 8) & 1];
        }
    }
    return picture;
}
