#include "markedlettering.h"

#include <QFontMetrics>
#include <QList>

namespace {

constexpr QChar italicMark = QLatin1Char('_');

struct Run
{
    QString text;
    bool italic;
};

// A word is what stands between two spaces; its runs follow each other without a gap.
using Word = QList<Run>;

QList<Word> wordsOf(const QString &marked)
{
    QList<Word> words(1);
    QString text;
    bool italic = false;
    auto endRun = [&] {
        if (!text.isEmpty())
            words.last().append({text, italic});
        text.clear();
    };
    for (const QChar c : marked) {
        if (c == italicMark) {
            endRun();
            italic = !italic;
        } else if (c == QLatin1Char(' ')) {
            endRun();
            words.append(Word());
        } else {
            text += c;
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

// Lays the words out with extra pixels added to the spaces after the first words, extraGaps
// of them one pixel more than the rest.
Layout layOut(const QList<Word> &words, int pixelSize, int extraEach, int extraGaps)
{
    const QFont upright = letteringFont(pixelSize);
    const int space = QFontMetrics(upright).horizontalAdvance(QLatin1Char(' '));
    Layout layout;
    int pen = 0;
    for (int w = 0; w < words.size(); ++w) {
        if (w > 0)
            pen += space + extraEach + (w <= extraGaps ? 1 : 0);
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
    const Layout natural = layOut(words, pixelSize, 0, 0);
    const int gaps = int(words.size()) - 1;
    if (inkWidth <= 0 || gaps == 0)
        return natural;
    const int missing = inkWidth - natural.ink.width();
    const int each = missing >= 0 ? missing / gaps : -((-missing + gaps - 1) / gaps);
    return layOut(words, pixelSize, each, missing - each * gaps);
}

} // namespace

QRect inkOfMarked(const QString &marked, int pixelSize)
{
    return layOut(wordsOf(marked), pixelSize, 0, 0).ink;
}

QRect drawMarkedLine(QPainter &painter, const TextLine &line, int pixelSize, QColor colour)
{
    const QList<Word> words = wordsOf(line.text);
    const int inkWidth = line.right >= 0 ? line.right - line.left + 1 : 0;
    const Layout layout = justified(words, pixelSize, inkWidth);
    // The baseline is the lowest row of a letter that sits on it, such as "н".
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
    return layout.ink.translated(pen);
}
