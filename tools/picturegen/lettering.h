#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

// Liberation Serif at the given pixel size, smoothed in grey only (no colour fringes), so
// that the lettering is black with grey edges on every machine that draws it.
QFont letteringFont(int pixelSize, bool italic = false);

// The ink the text would cover if it were drawn in one font with its pen at (0, 0).
QRect inkOf(const QString &text, const QFont &font);

// One line of lettering, placed by its ink: the leftmost inked column, and the baseline as the
// lowest row of a letter that sits on it (the foot of "н"). The symbols of quantities are set
// in italics, as in print: the text marks each italic run by an underscore before and after it
// ("график колебаний _y_ (_t_)"). When right is set, whole pixels are added to or taken from
// the spaces between words until the line's ink ends on that column, as in justified print; a
// single word keeps its natural width.
struct TextLine
{
    QString text;
    int left = 0;
    int baseline = 0;
    int right = -1;
};

// Draws the line; the painter's font and pen are left as they were.
void drawTextLine(QPainter &painter, const TextLine &line, int pixelSize = 24,
                  QColor colour = Qt::black);

// The ink the line's text covers at its natural width, drawn with its pen at (0, 0).
QRect inkOfLine(const QString &text, int pixelSize);
