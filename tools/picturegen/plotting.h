#pragma once

// Drawing the graphs of the question pictures. Positions are painter coordinates, in which
// pixel (i, j) covers [i, i + 1) x [j, j + 1), so a pixel's centre lies at (i + 0.5, j + 0.5).
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <functional>

// Where a graph's origin lies and how many pixels one unit takes along each axis.
struct GraphScale
{
    QPointF origin;
    double pixelsPerUnitAcross; // to the right
    double pixelsPerUnitUp;

    QPointF at(double across, double up) const
    {
        return {origin.x() + across * pixelsPerUnitAcross, origin.y() - up * pixelsPerUnitUp};
    }
};

// A straight horizontal or vertical bar: an axis or a scale stroke. Its middle line lies at
// middle, moved so that both its edges fall on pixel edges and it prints crisp; it covers the
// pixel rows (or columns) first to last along its length.
void drawBar(QPainter &painter, Qt::Orientation orientation, double middle, double width, int first,
             int last, QColor colour);

// A filled arrowhead whose point touches tip, pointing along the unit vector direction.
void drawArrowhead(QPainter &painter, QPointF tip, QPointF direction, double length, double breadth,
                   QColor colour);

// y = f(x) for x from `from` to `to`, in the graph's units, as a smooth line.
void drawCurve(QPainter &painter, const GraphScale &scale, const std::function<double(double)> &f,
               double from, double to, const QPen &pen);

// A label placed by its ink: Qt::AlignLeft puts the ink's left edge on anchor.x(), AlignRight
// its right edge, AlignHCenter its middle; AlignTop, AlignBottom and AlignVCenter do the same
// for its rows.
void drawLabel(QPainter &painter, const QString &text, const QFont &font, QPointF anchor,
               Qt::Alignment alignment, QColor colour = Qt::black);
