// Question 6: two graphs side by side, the oscillation y (t) that a wave excites at one point
// and the wave y (x) itself, from which the speed of the wave is worked out.
#include "pictures.h"

#include "ground.h"
#include "lettering.h"
#include "plotting.h"

#include <QLocale>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

constexpr QSize pictureSize(774, 354);
// The question and the graphs lie on a speckled white; the strip with the answers is pure white.
const QRect speckledArea(QPoint(5, 18), QPoint(764, 281));

constexpr int questionPixelSize = 26; // capitals 17 px high
const QColor questionInk(64, 64, 64);
const TextLine questionLines[] = {
    {QStringLiteral("На рисунках изображены график колебаний _y_ (_t_), возбуждаемых"), 16, 38, 755},
    {QStringLiteral("волной в некоторой точке, и график волны, бегущей вдоль оси _x_."), 16, 65, 755},
    {QStringLiteral("Определите скорость волны."), 16, 93},
};

// Each just right of its option button; the buttons stand in one row under the graphs. In the
// lettering's own size, digits 16 px high.
const TextLine answers[] = {
    {QStringLiteral("5м/с"), 237, 328},
    {QStringLiteral("20м/с"), 344, 328},
    {QStringLiteral("100м/с"), 464, 328},
};

// What the two graphs share: the displacement y in metres up, and the look of their axes.
constexpr double pixelsPerMetreUp = 10.3;
constexpr int displacementMarkStep = 2;
constexpr int highestDisplacementMark = 6;
constexpr double amplitude = 5;

constexpr int axisWidth = 2;
constexpr double arrowLength = 12;
constexpr double arrowBreadth = 7;
constexpr int tipAboveOrigin = 94;
constexpr int footBelowOrigin = 76;
constexpr int tipRightOfOrigin = 200;
constexpr int startLeftOfOrigin = 7;

// How far the scale strokes reach past the edges of the axis they cross.
constexpr int displacementStrokeLeft = 6, displacementStrokeRight = 3;
constexpr int alongStrokeAbove = 5, alongStrokeBelow = 6;

constexpr int marksAlong = 5;
constexpr double markSpacing = 33;

constexpr int graphPixelSize = 22;
constexpr int displacementLabelsBeforeOrigin = 10; // columns from the labels' right end to the origin
const QString displacementName = QStringLiteral("_y_, м");
constexpr int displacementNameAfterTip = 9;
constexpr int displacementNameBaselineBelowTip = 12;

constexpr double curveWidth = 3;

struct Graph
{
    QPoint origin; // where the middle lines of the two axes cross, on pixel edges
    double unitsPerMark;
    int labelDecimals;
    int labelTopBelowAxis;
    QString alongName;
    int alongNameBaselineAboveAxis;
    int alongNameEndBeyondTip;
    double period;
    double curveEnd; // a little past the second maximum
    QColor curveColour;

    GraphScale scale() const { return {origin, markSpacing / unitsPerMark, pixelsPerMetreUp}; }
    // Two pixels wide, each axis covers the column (row) on either side of the origin's line.
    int axisFirstColumn() const { return origin.x() - axisWidth / 2; }
    int axisLastColumn() const { return origin.x() + axisWidth / 2 - 1; }
    int axisFirstRow() const { return origin.y() - axisWidth / 2; }
    int axisLastRow() const { return origin.y() + axisWidth / 2 - 1; }
};

const Graph oscillation{{120, 201}, 0.1, 1, 9, QStringLiteral("_t_, с"), 14, 9, 0.4, 0.53,
                        QColor(213, 28, 254)};
const Graph wave{{419, 201}, 10, 0, 10, QStringLiteral("_x_, м"), 9, 15, 40, 53,
                 QColor(254, 28, 199)};

const QColor graphInk = Qt::black;

void drawAxes(QPainter &painter, const Graph &graph)
{
    const QPointF origin = graph.scale().origin;
    const int tipRow = graph.origin.y() - tipAboveOrigin;
    const int tipColumn = graph.origin.x() + tipRightOfOrigin;
    drawBar(painter, Qt::Vertical, origin.x(), axisWidth, tipRow + int(arrowLength) - 1,
            graph.origin.y() + footBelowOrigin, graphInk);
    drawArrowhead(painter, {origin.x(), double(tipRow)}, {0, -1}, arrowLength, arrowBreadth, graphInk);
    drawBar(painter, Qt::Horizontal, origin.y(), axisWidth, graph.origin.x() - startLeftOfOrigin,
            tipColumn - int(arrowLength) + 1, graphInk);
    drawArrowhead(painter, {tipColumn + 1.0, origin.y()}, {1, 0}, arrowLength, arrowBreadth, graphInk);
}

QString displacementLabel(int metres)
{
    return metres < 0 ? QChar(0x2212) + QString::number(-metres) : QString::number(metres);
}

void drawDisplacementScale(QPainter &painter, const Graph &graph)
{
    const QFont font = letteringFont(graphPixelSize);
    const GraphScale scale = graph.scale();
    for (int metres = highestDisplacementMark; metres >= -highestDisplacementMark;
         metres -= displacementMarkStep) {
        const double row = scale.at(0, metres).y();
        if (metres != 0)
            drawBar(painter, Qt::Horizontal, row, axisWidth, graph.axisFirstColumn() - displacementStrokeLeft,
                    graph.axisLastColumn() + displacementStrokeRight, graphInk);
        drawLabel(painter, displacementLabel(metres), font,
                  {graph.origin.x() - displacementLabelsBeforeOrigin + 1.0, row},
                  Qt::AlignRight | Qt::AlignVCenter, graphInk);
    }
    const int tipRow = graph.origin.y() - tipAboveOrigin;
    drawTextLine(painter,
                 {displacementName, graph.origin.x() + displacementNameAfterTip,
                  tipRow + displacementNameBaselineBelowTip},
                 graphPixelSize, graphInk);
}

void drawAlongScale(QPainter &painter, const Graph &graph)
{
    const QFont font = letteringFont(graphPixelSize);
    const QLocale russian(QLocale::Russian);
    const GraphScale scale = graph.scale();
    for (int mark = 1; mark <= marksAlong; ++mark) {
        const double value = mark * graph.unitsPerMark;
        const double column = scale.at(value, 0).x();
        drawBar(painter, Qt::Vertical, column, axisWidth, graph.axisFirstRow() - alongStrokeAbove,
                graph.axisLastRow() + alongStrokeBelow, graphInk);
        drawLabel(painter, russian.toString(value, 'f', graph.labelDecimals), font,
                  {column, double(graph.origin.y() + graph.labelTopBelowAxis)},
                  Qt::AlignHCenter | Qt::AlignTop, graphInk);
    }
    const int nameRight = graph.origin.x() + tipRightOfOrigin + graph.alongNameEndBeyondTip;
    const QRect nameInk = inkOfLine(graph.alongName, graphPixelSize);
    drawTextLine(painter,
                 {graph.alongName, nameRight - nameInk.width() + 1,
                  graph.origin.y() - graph.alongNameBaselineAboveAxis},
                 graphPixelSize, graphInk);
}

void drawGraphCurve(QPainter &painter, const Graph &graph)
{
    const auto displacement = [&graph](double along) {
        return amplitude * std::sin(2 * M_PI * along / graph.period);
    };
    drawCurve(painter, graph.scale(), displacement, 0, graph.curveEnd,
              QPen(graph.curveColour, curveWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

void drawGraph(QPainter &painter, const Graph &graph)
{
    drawAxes(painter, graph);
    drawDisplacementScale(painter, graph);
    drawAlongScale(painter, graph);
    drawGraphCurve(painter, graph);
}

} // namespace

QImage drawQuestion6()
{
    QImage picture = speckledWhiteGround(pictureSize, speckledArea);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const TextLine &line : questionLines)
            drawTextLine(painter, line, questionPixelSize, questionInk);
        drawGraph(painter, oscillation);
        drawGraph(painter, wave);
        for (const TextLine &answer : answers)
            drawTextLine(painter, answer);
    }
    return picture;
}
