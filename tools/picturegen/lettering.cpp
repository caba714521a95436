#include "lettering.h"

#include <QFontMetrics>
#include <QList>
#include <QtMath>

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

constexpr QChar italicMark = QLatin1Char('_');

struct Run
{
    QString text;
    bool italic;
};

// A word is what stands between two spaces; its runs follow each other without a gap.
using Word = QList<Run>;

QList<Word> wordsOf(const QString &text)
{
    QList<Word> words(1);
    QString run;
    bool italic = false;
    auto endRun = [&] {
        if (!run.isEmpty())
            words.last().append({run, italic});
        run.clear();
    };
    for (const QChar c : text) {
        if (c == italicMark) {
            endRun();
            italic = !italic;
        } else if (c == QLatin1Char(' ')) {
            endRun();
            words.append(Word());
        } else {
            run += c;
        }
    }
    endRun();
    return words;
}

// Each run's pen position, across, from the line's pen, and the ink of the whole line.
struct Layout
{
    QList<int> pens;
    QRect ink;
};

// Lays the words out with their spaces widened by extra pixels in all, spread evenly over them.
Layout layOut(const QList<Word> &words, int pixelSize, int extra = 0)
{
    const QFont upright = letteringFont(pixelSize);
    const int space = QFontMetrics(upright).horizontalAdvance(QLatin1Char(' '));
    const int gaps = int(words.size()) - 1;
    // The first w spaces take w shares of the extra, rounded down, so that each space widens
    // by its share rounded down or up.
    const auto extraBefore = [&](int w) { return qFloor(double(extra) * w / gaps); };
    Layout layout;
    int pen = 0;
    for (int w = 0; w < words.size(); ++w) {
        if (w > 0)
            pen += space + extraBefore(w) - extraBefore(w - 1);
        for (const Run &run : words[w]) {
            const QFont font = letteringFont(pixelSize, run.italic);
            const QRect ink = inkOf(run.text, font);
            layout.pens.append(pen);
            layout.ink |= ink.translated(pen, 0);
            const int advance = QFontMetrics(font).horizontalAdvance(run.text);
            // A slanted letter leans past its advance; the next run starts clear of it.
            pen += run.italic ? qMax(advance, ink.right() + 1) : advance;
        }
    }
    return layout;
}

Layout justified(const QList<Word> &words, int pixelSize, int inkWidth)
{
    const Layout natural = layOut(words, pixelSize);
    if (inkWidth <= 0 || words.size() < 2)
        return natural;
    return layOut(words, pixelSize, inkWidth - natural.ink.width());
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

QRect inkOfLine(const QString &text, int pixelSize)
{
    return layOut(wordsOf(text), pixelSize).ink;
}

void drawTextLine(QPainter &painter, const TextLine &line, int pixelSize, QColor colour)
{
    const QList<Word> words = wordsOf(line.text);
    const int inkWidth = line.right >= 0 ? line.right - line.left + 1 : 0;
    const Layout layout = justified(words, pixelSize, inkWidth);
    const QPoint pen(line.left - layout.ink.left(),
                     line.baseline - inkOf(QStringLiteral("н"), letteringFont(pixelSize)).bottom());
    painter.save();
    painter.setPen(colour);
    int run = 0;
    for (const Word &word : words) {
        for (const Run &piece : word) {
            painter.setFont(letteringFont(pixelSize, piece.italic));
            painter.drawText(pen + QPoint(layout.pens[run++], 0), piece.text);
        }
    }
    painter.restore();
}
