// Question 5: the graph of a wave at one instant, displacement x against distance s, from
// which the wavelength is read off.
#include "pictures.h"

#include "ground.h"
#include "lettering.h"
#include "plotting.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

constexpr QSize pictureSize(494, 306);

const TextLine questionLines[] = {
    {QStringLiteral("На рис. 1 изображён график волны"), 20, 28, 389},
    {QStringLiteral("в определённый момент времени."), 19, 55},
    {QStringLiteral("Чему равна длина волны?"), 14, 82},
};

// Beside the three option buttons, which stand in one column right of the figure.
const TextLine answers[] = {
    {QStringLiteral("4м"), 431, 190},
    {QStringLiteral("6м"), 431, 217},
    {QStringLiteral("3м"), 431, 244},
};

const QRect panel(31, 116, 307, 180);

// Distance s in metres across, displacement x in metres up; the origin sits on column 76,
// between rows 209 and 210 of the two-pixel distance axis.
const GraphScale graph{{76.5, 210.0}, 24.12, 7.1};

constexpr double amplitude = 5;
constexpr double wavelength = 4;
constexpr double lastMetre = 8;

constexpr double displacementAxisWidth = 1;
constexpr double distanceAxisWidth = 2;
constexpr int displacementTipRow = 134;
constexpr int displacementFootRow = 256;
constexpr int distanceTipColumn = 295;
constexpr double arrowLength = 12;
constexpr double arrowBreadth = 7;

// The strokes of both scales, as the pixels they span across their axis.
constexpr int displacementStrokeFirstColumn = 69, displacementStrokeLastColumn = 82;
constexpr int distanceStrokeFirstRow = 202, distanceStrokeLastRow = 215;

constexpr int scaleDigitPixelSize = 18; // digits 12 px high
constexpr int axisNamePixelSize = 19;
constexpr int captionPixelSize = 21; // digit 14 px high

// Right of the displacement strokes the digits end; below the distance axis they begin just
// right of their strokes, the 0 clear of the displacement axis.
constexpr int displacementDigitsRightColumn = 61;
constexpr int distanceDigitsTopRow = 222;
constexpr int distanceDigitAfterStroke = 1;
constexpr int zeroAfterAxis = 3;

const QPoint displacementNameAt(87, 133);
const QPoint distanceNameAt(288, 223);
const QPoint captionAt(173, 253);

const QColor ink = Qt::black;

double displacement(double s)
{
    return amplitude * std::sin(2 * M_PI * s / wavelength);
}

void drawAxes(QPainter &painter)
{
    const QPointF origin = graph.origin;
    drawBar(painter, Qt::Vertical, origin.x(), displacementAxisWidth,
            displacementTipRow + int(arrowLength) - 1, displacementFootRow, ink);
    drawArrowhead(painter, {origin.x(), double(displacementTipRow)}, {0, -1}, arrowLength,
                  arrowBreadth, ink);
    drawBar(painter, Qt::Horizontal, origin.y(), distanceAxisWidth, int(origin.x()),
            distanceTipColumn - int(arrowLength) + 1, ink);
    drawArrowhead(painter, {distanceTipColumn + 1.0, origin.y()}, {1, 0}, arrowLength,
                  arrowBreadth, ink);
}

void drawDisplacementScale(QPainter &painter)
{
    const QFont font = letteringFont(scaleDigitPixelSize);
    // QString::number writes the minus as a hyphen, narrow enough for the column of digits
    // beside the axis.
    for (double x : {amplitude, 0.0, -amplitude}) {
        const double row = graph.at(0, x).y();
        if (x != 0)
            drawBar(painter, Qt::Horizontal, row, 1, displacementStrokeFirstColumn,
                    displacementStrokeLastColumn, ink);
        drawLabel(painter, QString::number(x), font, {displacementDigitsRightColumn + 1.0, row},
                  Qt::AlignRight | Qt::AlignVCenter, ink);
    }
}

void drawDistanceScale(QPainter &painter)
{
    const QFont font = letteringFont(scaleDigitPixelSize);
    drawLabel(painter, QStringLiteral("0"), font,
              {std::floor(graph.origin.x()) + zeroAfterAxis, double(distanceDigitsTopRow)},
              Qt::AlignLeft | Qt::AlignTop, ink);
    for (int metre = 1; metre <= int(lastMetre); ++metre) {
        const double column = graph.at(metre, 0).x();
        drawBar(painter, Qt::Vertical, column, 1, distanceStrokeFirstRow, distanceStrokeLastRow, ink);
        drawLabel(painter, QString::number(metre), font,
                  {std::floor(column) + distanceDigitAfterStroke, double(distanceDigitsTopRow)},
                  Qt::AlignLeft | Qt::AlignTop, ink);
    }
}

void drawNames(QPainter &painter)
{
    const QFont names = letteringFont(axisNamePixelSize);
    drawLabel(painter, QStringLiteral("x, м"), names, displacementNameAt, Qt::AlignLeft | Qt::AlignTop, ink);
    drawLabel(painter, QStringLiteral("s, м"), names, distanceNameAt, Qt::AlignLeft | Qt::AlignTop, ink);
    drawLabel(painter, QStringLiteral("рис. 1"), letteringFont(captionPixelSize), captionAt,
              Qt::AlignLeft | Qt::AlignTop, ink);
}

void drawFigure(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(panel, Qt::white);
    drawAxes(painter);
    drawDisplacementScale(painter);
    drawDistanceScale(painter);
    drawNames(painter);
    drawCurve(painter, graph, displacement, 0, lastMetre, QPen(ink, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

} // namespace

QImage drawQuestion5()
{
    QImage picture = ditheredGround(pictureSize);
    QPainter painter(&picture);
    for (const TextLine &line : questionLines)
        drawTextLine(painter, line);
    for (const TextLine &answer : answers)
        drawTextLine(painter, answer);
    drawFigure(painter);
    painter.end();
    return picture;
}
