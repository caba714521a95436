#include "lettering.h"

#include <QPainter>

namespace {

// The scratch image a run of text is measured on; its origin leaves room on every side.
constexpr int scratchMargin = 64;

QImage renderOnScratch(const QString &text, const QFont &font, QColor colour)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * scratchMargin,
                     metrics.height() + 2 * scratchMargin);
    QImage scratch(size, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(scratchMargin, scratchMargin + metrics.ascent(), text);
    return scratch;
}

QRect inkBoundsOf(const QImage &scratch)
{
    QRect ink;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Glyphs sit on the pen's line, so the lowest row of a letter like "н" is the row above it.
constexpr int penBelowBaseline = 1;

QFont spacedToWidth(const QString &text, QFont font, int inkWidth)
{
    const bool byWords = text.contains(QLatin1Char(' '));
    auto widthAt = [&](qreal spacing) {
        if (byWords)
            font.setWordSpacing(spacing);
        else
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        return inkOf(text, font).width();
    };
    qreal low = -8, high = 40;
    for (int step = 0; step < 30; ++step) {
        const qreal middle = (low + high) / 2;
        (widthAt(middle) < inkWidth ? low : high) = middle;
    }
    widthAt(high);
    return font;
}

} // namespace

QFont letteringFont(int pixelSize, bool italic)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QRect inkOf(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    return inkBoundsOf(renderOnScratch(text, font, Qt::black))
        .translated(-scratchMargin, -scratchMargin - metrics.ascent());
}

QRect drawTextLine(QImage &picture, const TextLine &line, const QFont &font, QColor colour)
{
    const QFont fitted = line.right >= 0 ? spacedToWidth(line.text, font, line.right - line.left + 1)
                                         : font;
    const QRect ink = inkOf(line.text, fitted);
    const QPoint pen(line.left - ink.left(), line.baseline + penBelowBaseline);
    QPainter painter(&picture);
    painter.setFont(fitted);
    painter.setPen(colour);
    painter.drawText(pen, line.text);
    return ink.translated(pen);
}
