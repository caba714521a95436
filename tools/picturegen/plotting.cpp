/*
 * Draws the parts of a graph with a QPainter: straight bars, arrowheads, function curves and text
 * labels. Callers give positions in the painter's coordinates, except for drawCurve(), which takes
 * its range in graph units and maps every sample through the GraphScale. Bars and labels are moved
 * to whole pixels, while arrowheads and curves keep fractional positions. No state is held between
 * calls.
 */
#include "plotting.h"

#include "lettering.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <cmath>

namespace {

// Short enough that no corner shows between two samples.
constexpr double pixelsPerSample = 1;

// Where an ink extent of the given start and size lies once aligned to the anchor.
int alignedStart(double anchor, int size, bool toStart, bool toEnd)
{
    // With an anchor of 100 and a size of 7, the extent covers 100 to 106 at the start, 93 to 99
    // at the end and 97 to 103 when centred.
    if (toStart)
        return int(std::lround(anchor));
    if (toEnd)
        return int(std::lround(anchor)) - size;
    return int(std::lround(anchor - size / 2.0));
}

} // namespace

void drawBar(QPainter &painter, Qt::Orientation orientation, double middle, double width, int first,
             int last, QColor colour)
{
    // A bar 3 wide around 100 starts at 98.5, rounded to 99, and so fills 99 to 101 without
    // blurred edges.
    const double nearEdge = std::round(middle - width / 2);
    const double length = last - first + 1;
    const QRectF bar = orientation == Qt::Horizontal ? QRectF(first, nearEdge, length, width)
                                                     : QRectF(nearEdge, first, width, length);
    painter.fillRect(bar, colour);
}

void drawArrowhead(QPainter &painter, QPointF tip, QPointF direction, double length, double breadth,
                   QColor colour)
{
    // The direction must have length 1, because it scales both the head's length and, through this
    // perpendicular, its breadth.
    const QPointF across(-direction.y(), direction.x());
    const QPointF base = tip - direction * length;
    const QPolygonF head{tip, base + across * (breadth / 2), base - across * (breadth / 2)};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
    painter.restore();
}

void drawCurve(QPainter &painter, const GraphScale &scale, const std::function<double(double)> &f,
               double from, double to, const QPen &pen)
{
    // Rounding up keeps each step across within pixelsPerSample.
    const int samples = int(std::ceil((to - from) * scale.pixelsPerUnitAcross / pixelsPerSample));
    QPainterPath path(scale.at(from, f(from)));
    for (int step = 1; step <= samples; ++step) {
        const double x = from + (to - from) * step / samples;
        path.lineTo(scale.at(x, f(x)));
    }
    // The stroke's outline overlaps itself at every joint, and the smoothing would count the
    // overlap twice and fringe the line darker; the merged outline smooths evenly.
    const QPainterPath outline = QPainterPathStroker(pen).createStroke(path).simplified();
    painter.fillPath(outline, pen.brush());
}

void drawLabel(QPainter &painter, const QString &text, const QFont &font, QPointF anchor,
               Qt::Alignment alignment, QColor colour)
{
    // The ink's offset from the pen is subtracted when drawing, so the visible letters meet the
    // anchor, not the font's looser box.
    const QRect ink = inkOf(text, font);
    const int left = alignedStart(anchor.x(), ink.width(), alignment.testFlag(Qt::AlignLeft),
                                  alignment.testFlag(Qt::AlignRight));
    const int top = alignedStart(anchor.y(), ink.height(), alignment.testFlag(Qt::AlignTop),
                                 alignment.testFlag(Qt::AlignBottom));
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPoint(left - ink.left(), top - ink.top()), text);
    painter.restore();
}
