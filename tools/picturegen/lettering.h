#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// Liberation Serif at the given pixel size, smoothed in grey only (no colour fringes), so
// that the lettering is black with grey edges on every machine that draws it.
QFont letteringFont(int pixelSize = 24, bool italic = false);

// One line of lettering, placed by its ink: the leftmost inked column, and the baseline as the
// lowest row of a letter that sits on it (the foot of "н"). When right is set, the spaces
// between words (or, in a single word, the letters) are widened or narrowed until the line's
// ink ends on that column, as in justified print.
struct TextLine
{
    QString text;
    int left = 0;
    int baseline = 0;
    int right = -1;
};

// Draws the line onto the picture and returns the rectangle its ink covers.
QRect drawTextLine(QImage &picture, const TextLine &line, const QFont &font = letteringFont(),
                   QColor colour = Qt::black);

// The ink the line would cover if its text were drawn with its pen at (0, 0), for layouts
// that place several runs side by side.
QRect inkOf(const QString &text, const QFont &font);
