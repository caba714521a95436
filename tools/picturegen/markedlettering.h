#pragma once

// Lettering in which the symbols of quantities are set in italics, as in print: the text marks
// each italic run by an underscore before and after it ("график колебаний _y_ (_t_)").
#include "lettering.h"

#include <QColor>
#include <QPainter>
#include <QRect>

// The ink the marked text would cover at the given pixel size, drawn with its pen at (0, 0).
QRect inkOfMarked(const QString &marked, int pixelSize);

// Draws the line as drawTextLine does (placed by its ink left column and its baseline, and
// justified to line.right when that is set, by widening the spaces), the text being marked;
// returns the rectangle its ink covers.
QRect drawMarkedLine(QPainter &painter, const TextLine &line, int pixelSize, QColor colour);
