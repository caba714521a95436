// The two pictures with figures, checked as the program embeds them: question 5 (the graph of a
// wave) and question 6 (two graphs side by side). Beside file format, ground, cut-off strips and
// the places of the lettering, the figures are measured at the points that a wrong drawing
// would move: the axes and their arrow tips, the scale strokes and labels, and where each curve
// peaks and crosses its axis.
#include "pictureink.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int wavePicture = 5;
constexpr int twoGraphsPicture = 6;

constexpr double pointTolerance = 1.0;
constexpr int colourTolerance = 12;

// Lettering smoothed in grey keeps its channels as close together as the ground's own pinkish
// grey (#E7DFE7) has them; colour smoothing would fringe it far wider.
constexpr int greySmoothingSpread = 8;

constexpr QRgb white = 0xFFFFFFFF;

// Question 5's figure lies on this white panel, the rest of the picture on the grey dither.
const QRect wavePanel(31, 116, 307, 180);
// Question 6's question and graphs lie on a speckled white; everything else is pure white.
const QRect speckledArea(QPoint(5, 18), QPoint(764, 281));

int spread(QRgb pixel)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low;
}

// The speckle is near-white; lettering is darker wherever it is more than a faint edge.
GroundTest nearWhite()
{
    return [](int, int, QRgb pixel) {
        return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 0xF0;
    };
}

struct Lettering
{
    const char *what;
    int number;
    // The ink the line covers; unstated rows are bounded by its baseline instead.
    int left, top, right, bottom;
    int baseline;
    GroundTest isGround;
};

std::vector<Lettering> makeLettering()
{
    const GroundTest grey = greyGround(), panel = flatGround(white), speckled = nearWhite();
    return {
        {"question line 1", wavePicture, 20, 12, 389, 33, 28, grey},
        {"question line 2", wavePicture, 19, 41, 362, 60, 55, grey},
        {"question line 3", wavePicture, 14, 67, 276, 87, 82, grey},
        {"answer 4m", wavePicture, 431, 175, 456, 190, unstated, grey},
        {"answer 6m", wavePicture, 431, 202, 456, 217, unstated, grey},
        {"answer 3m", wavePicture, 431, 229, 456, 244, unstated, grey},
        {"name x, m", wavePicture, 87, 132, 118, 144, unstated, panel},
        {"name s, m", wavePicture, 288, 222, 319, 234, unstated, panel},
        {"caption fig. 1", wavePicture, 174, 253, 221, 271, unstated, panel},
        {"question line 1", twoGraphsPicture, 16, unstated, 755, unstated, 38, speckled},
        {"question line 2", twoGraphsPicture, 16, unstated, 755, unstated, 65, speckled},
        {"question line 3", twoGraphsPicture, 16, unstated, unstated, unstated, 93, speckled},
        {"answer 5m/s", twoGraphsPicture, 237, 313, 279, 329, unstated, flatGround(white)},
        {"answer 20m/s", twoGraphsPicture, 344, 313, 398, 329, unstated, flatGround(white)},
        {"answer 100m/s", twoGraphsPicture, 464, 313, 528, 329, unstated, flatGround(white)},
    };
}

const std::vector<Lettering> &lettering()
{
    static const std::vector<Lettering> all = makeLettering();
    return all;
}

// Where a line's ink is looked for: its stated ink, widened one pixel past each tolerance so
// that ink beyond the tolerance shows up as a mismatch rather than being cut away. A line
// without stated rows takes its baseline's share of the line pitch; a line without a stated
// right end runs to the picture's edge.
QRect searchArea(const Lettering &line, QSize size)
{
    const int top = line.top != unstated ? line.top - rowTolerance - 1 : line.baseline - 20;
    const int bottom = line.bottom != unstated ? line.bottom + rowTolerance + 1 : line.baseline + 7;
    const int right = line.right != unstated ? line.right + rightTolerance + 1 : size.width() - 1;
    return QRect(QPoint(line.left - leftTolerance - 1, top), QPoint(right, bottom));
}

std::vector<QRect> searchAreasOf(int number, QSize size)
{
    std::vector<QRect> areas;
    for (const Lettering &line : lettering()) {
        if (line.number == number)
            areas.push_back(searchArea(line, size));
    }
    return areas;
}

// How a figure is measured. Ink is weighed from 0 (ground) to 1 (full ink): dark ink by how
// far its lightest channel lies below white, so that a coloured curve, one channel of which is
// full, hardly counts; coloured ink by how far its channels lie apart, so that only the
// coloured curves count, not the black axes and lettering they cross.
enum class Ink { Dark, Coloured };

enum class Measure {
    HeaviestColumn, // the middle of the column(s) with the most ink: a stroke or an axis
    HeaviestRow,
    MeanRow, // the ink's weighted mean
    CrossingColumn, // halfway between the ink of the window's top row and of its bottom row
    TopInk,         // the outermost line with ink
    BottomInk,
    LeftInk,
    RightInk,
    MiddleRow, // the middle of the lines with ink
    MiddleColumn,
    Thickness, // the ink across the window, in pixels of full ink: a line's width
};

struct Probe
{
    QByteArray what;
    int number;
    Measure measure;
    Ink ink;
    QRect window;
    double expected;
};

double weightOf(QRgb pixel, Ink ink)
{
    if (ink == Ink::Coloured)
        return spread(pixel) / 255.0;
    return (255 - std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)})) / 255.0;
}

// A pixel weighed less than this is ground to the edge measures.
constexpr double inkThreshold = 0.1;
// The lines a heaviest measure takes: those with nearly the most ink, as the two rows of a
// two-pixel axis.
constexpr double heavyShare = 0.8;

class Weights
{
public:
    Weights(const QImage &picture, const QRect &window, Ink ink) : m_window(window)
    {
        for (int y = window.top(); y <= window.bottom(); ++y) {
            for (int x = window.left(); x <= window.right(); ++x)
                m_weights.push_back(weightOf(picture.pixel(x, y), ink));
        }
    }

    double at(int x, int y) const
    {
        return m_weights[std::size_t((y - m_window.top()) * m_window.width() + x - m_window.left())];
    }

    // The ink of each column (across) or each row, indexed from the window's left or top.
    std::vector<double> perLine(bool columns) const
    {
        std::vector<double> sums(std::size_t(columns ? m_window.width() : m_window.height()), 0.0);
        forEach([&](int x, int y, double w) {
            sums[std::size_t(columns ? x - m_window.left() : y - m_window.top())] += w;
        });
        return sums;
    }

    double mean(bool columns, int onlyRow = unstated) const
    {
        double sum = 0, weighted = 0;
        forEach([&](int x, int y, double w) {
            if (onlyRow != unstated && y != onlyRow)
                return;
            sum += w;
            weighted += w * (columns ? x : y);
        });
        return sum > 0 ? weighted / sum : NAN;
    }

    double total() const
    {
        double sum = 0;
        forEach([&](int, int, double w) { sum += w; });
        return sum;
    }

    double heaviest() const
    {
        double most = 0;
        forEach([&](int, int, double w) { most = std::max(most, w); });
        return most;
    }

    const QRect &window() const { return m_window; }

private:
    void forEach(const std::function<void(int, int, double)> &visit) const
    {
        for (int y = m_window.top(); y <= m_window.bottom(); ++y) {
            for (int x = m_window.left(); x <= m_window.right(); ++x)
                visit(x, y, at(x, y));
        }
    }

    QRect m_window;
    std::vector<double> m_weights;
};

double heaviestLine(const Weights &weights, bool columns)
{
    const std::vector<double> sums = weights.perLine(columns);
    const double most = *std::max_element(sums.begin(), sums.end());
    if (most <= 0)
        return NAN;
    double first = NAN, last = NAN;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (sums[i] >= heavyShare * most) {
            if (std::isnan(first))
                first = double(i);
            last = double(i);
        }
    }
    return (columns ? weights.window().left() : weights.window().top()) + (first + last) / 2;
}

// The first and last line that holds a pixel of ink, as picture coordinates.
std::pair<double, double> inkedLines(const Weights &weights, bool columns)
{
    const QRect &window = weights.window();
    double first = NAN, last = NAN;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            if (weights.at(x, y) < inkThreshold)
                continue;
            const double line = columns ? x : y;
            first = std::isnan(first) ? line : std::min(first, line);
            last = std::isnan(last) ? line : std::max(last, line);
        }
    }
    return {first, last};
}

double measure(const QImage &picture, const Probe &probe)
{
    const Weights weights(picture, probe.window, probe.ink);
    const QRect &window = probe.window;
    switch (probe.measure) {
    case Measure::HeaviestColumn:
        return heaviestLine(weights, true);
    case Measure::HeaviestRow:
        return heaviestLine(weights, false);
    case Measure::MeanRow:
        return weights.mean(false);
    case Measure::CrossingColumn:
        return (weights.mean(true, window.top()) + weights.mean(true, window.bottom())) / 2;
    case Measure::TopInk:
        return inkedLines(weights, false).first;
    case Measure::BottomInk:
        return inkedLines(weights, false).second;
    case Measure::LeftInk:
        return inkedLines(weights, true).first;
    case Measure::RightInk:
        return inkedLines(weights, true).second;
    case Measure::MiddleRow: {
        const auto [top, bottom] = inkedLines(weights, false);
        return (top + bottom) / 2;
    }
    case Measure::MiddleColumn: {
        const auto [left, right] = inkedLines(weights, true);
        return (left + right) / 2;
    }
    case Measure::Thickness: {
        const double full = weights.heaviest();
        return full > 0 ? weights.total() / full : NAN;
    }
    }
    return NAN;
}

QRect columnBand(double x, int top, int bottom, int halfWidth)
{
    const int centre = int(std::lround(x));
    return QRect(QPoint(centre - halfWidth, top), QPoint(centre + halfWidth, bottom));
}

QRect rowBand(double y, int left, int right, int halfHeight)
{
    const int centre = int(std::lround(y));
    return QRect(QPoint(left, centre - halfHeight), QPoint(right, centre + halfHeight));
}

// Question 5, as stated: the displacement axis on column 76, the distance axis on rows 209-210,
// 7.1 px to a metre up and about 24.1 across; a sine of 5 m over a wavelength of 4 m.
namespace waveGraph {
constexpr int axisColumn = 76;
constexpr double axisRow = 209.5;
constexpr double pixelsPerMetreUp = 7.1;
constexpr double pixelsPerMetreAcross = 24.1;
constexpr double amplitude = 5;
constexpr int strokeColumns[] = {100, 124, 148, 172, 197, 221, 245, 269}; // 1 m to 8 m
constexpr int digitsTop = 222;

double rowOf(double metres) { return axisRow - metres * pixelsPerMetreUp; }
double columnAt(double metres) { return axisColumn + metres * pixelsPerMetreAcross; }
} // namespace waveGraph

void addWaveProbes(std::vector<Probe> &probes)
{
    using namespace waveGraph;
    const int n = wavePicture;
    const Ink dark = Ink::Dark;
    probes.push_back({"displacement axis", n, Measure::HeaviestColumn, dark,
                      QRect(QPoint(66, 150), QPoint(86, 168)), axisColumn});
    probes.push_back({"distance axis", n, Measure::HeaviestRow, dark,
                      QRect(QPoint(77, 200), QPoint(290, 220)), axisRow});
    probes.push_back({"displacement arrow tip", n, Measure::TopInk, dark,
                      QRect(QPoint(70, 120), QPoint(82, 150)), 134});
    probes.push_back({"displacement axis foot", n, Measure::BottomInk, dark,
                      QRect(QPoint(72, 247), QPoint(80, 270)), 256});
    probes.push_back({"distance arrow tip", n, Measure::RightInk, dark,
                      QRect(QPoint(280, 203), QPoint(310, 216)), 295});

    for (const double metres : {amplitude, -amplitude}) {
        probes.push_back({"stroke at " + QByteArray::number(metres) + " m up", n, Measure::HeaviestRow,
                          dark, rowBand(rowOf(metres), 69, 82, 5), rowOf(metres)});
    }
    for (const double metres : {amplitude, 0.0, -amplitude}) {
        probes.push_back({"digit level with " + QByteArray::number(metres) + " m", n, Measure::MiddleRow,
                          dark, rowBand(rowOf(metres), 40, 64, 9), rowOf(metres)});
    }
    probes.push_back({"displacement digits' left", n, Measure::LeftInk, dark,
                      QRect(QPoint(40, 160), QPoint(64, 256)), 47});
    probes.push_back({"displacement digits' right", n, Measure::RightInk, dark,
                      QRect(QPoint(40, 160), QPoint(64, 256)), 61});

    for (int metre = 1; metre <= 8; ++metre) {
        const int stroke = strokeColumns[metre - 1];
        probes.push_back({"stroke at " + QByteArray::number(metre) + " m across", n,
                          Measure::HeaviestColumn, dark, columnBand(stroke, 202, 215, 5), double(stroke)});
    }
    // At the odd metres the curve is far from the digits; at the even ones it runs past them.
    for (int metre = 1; metre <= 7; metre += 2) {
        const int stroke = strokeColumns[metre - 1];
        // Each digit begins on its stroke's column or up to two columns right of it.
        probes.push_back({"digit " + QByteArray::number(metre) + "'s left", n, Measure::LeftInk, dark,
                          QRect(QPoint(stroke - 2, 219), QPoint(stroke + 10, 234)), stroke + 1.0});
        probes.push_back({"digit " + QByteArray::number(metre) + "'s top", n, Measure::TopInk, dark,
                          QRect(QPoint(stroke - 2, 217), QPoint(stroke + 10, 234)), double(digitsTop)});
    }

    for (const double metres : {1.0, 5.0}) {
        probes.push_back({"crest at " + QByteArray::number(metres) + " m", n, Measure::MeanRow, dark,
                          columnBand(columnAt(metres), 165, 183, 0), rowOf(amplitude)});
    }
    for (const double metres : {3.0, 7.0}) {
        probes.push_back({"trough at " + QByteArray::number(metres) + " m", n, Measure::MeanRow, dark,
                          columnBand(columnAt(metres), 236, 254, 0), rowOf(-amplitude)});
    }
    // Between the strokes above the axis and the digits below it, the curve alone crosses the
    // rows 10.5 px from the axis on either side.
    for (const double metres : {2.0, 4.0, 6.0}) {
        probes.push_back({"crossing at " + QByteArray::number(metres) + " m", n, Measure::CrossingColumn,
                          dark, columnBand(columnAt(metres), 199, 220, 12), columnAt(metres)});
    }
    probes.push_back({"curve width", n, Measure::Thickness, dark, columnBand(columnAt(1), 164, 184, 0), 2});
}

// Question 6, as stated: both graphs 10.3 px to a metre up, marks 33 px apart along, a sine
// of 5 m that peaks at the first mark and crosses the axis at the second.
struct StatedGraph
{
    const char *name;
    QPoint origin;
    int labelsTop;           // below the axis
    int nameBaselineAbove;   // the axis
    int nameEndBeyondTip;
    QRgb curve;
};

constexpr double graphPixelsPerMetreUp = 10.3;
constexpr double markSpacing = 33;
constexpr double graphAmplitude = 5;
constexpr int tipAbove = 94, footBelow = 76, tipRight = 200, startLeft = 7;
constexpr int labelsBeforeOrigin = 10; // from the displacement labels' right end

const StatedGraph statedGraphs[] = {
    {"oscillation", {120, 201}, 9, 14, 9, qRgb(213, 28, 254)},
    {"wave", {419, 201}, 10, 9, 15, qRgb(254, 28, 199)},
};

void addGraphProbes(std::vector<Probe> &probes, const StatedGraph &graph)
{
    const int n = twoGraphsPicture;
    const Ink dark = Ink::Dark, coloured = Ink::Coloured;
    const int ox = graph.origin.x(), oy = graph.origin.y();
    const QByteArray name = QByteArray(graph.name) + ' ';
    auto rowOf = [oy](double metres) { return oy - metres * graphPixelsPerMetreUp; };
    auto columnOf = [ox](int mark) { return ox + mark * markSpacing; };

    probes.push_back({name + "displacement axis", n, Measure::HeaviestColumn, dark,
                      QRect(QPoint(ox - 5, oy - 38), QPoint(ox + 5, oy - 24)), double(ox)});
    probes.push_back({name + "axis along", n, Measure::HeaviestRow, dark,
                      QRect(QPoint(ox + 40, oy - 6), QPoint(ox + 180, oy + 6)), double(oy)});
    probes.push_back({name + "displacement arrow tip", n, Measure::TopInk, dark,
                      QRect(QPoint(ox - 5, oy - 100), QPoint(ox + 5, oy - 76)), double(oy - tipAbove)});
    probes.push_back({name + "displacement axis foot", n, Measure::BottomInk, dark,
                      QRect(QPoint(ox - 2, oy + 60), QPoint(ox + 1, oy + 79)), double(oy + footBelow)});
    probes.push_back({name + "arrow tip along", n, Measure::RightInk, dark,
                      QRect(QPoint(ox + 185, oy - 3), QPoint(ox + 215, oy + 3)), double(ox + tipRight)});
    probes.push_back({name + "start of the axis along", n, Measure::LeftInk, dark,
                      QRect(QPoint(ox - 9, oy - 1), QPoint(ox - 2, oy)), double(ox - startLeft)});

    for (int metres = 6; metres >= -6; metres -= 2) {
        const QByteArray at = QByteArray::number(metres) + " m";
        if (metres != 0)
            probes.push_back({name + "mark at " + at, n, Measure::HeaviestRow, dark,
                              rowBand(rowOf(metres), ox - 7, ox + 4, 4), rowOf(metres)});
        probes.push_back({name + "label level with " + at, n, Measure::MiddleRow, dark,
                          rowBand(rowOf(metres), ox - 40, ox - 8, 9), rowOf(metres)});
    }
    probes.push_back({name + "displacement labels' right", n, Measure::RightInk, dark,
                      QRect(QPoint(ox - 40, oy - 76), QPoint(ox - 8, oy + 74)), double(ox - labelsBeforeOrigin)});

    // At the second and fourth marks the curve crosses the axis over the stroke and its label.
    for (int mark = 1; mark <= 5; mark += 2) {
        const QByteArray at = "mark " + QByteArray::number(mark);
        probes.push_back({name + "stroke at " + at, n, Measure::HeaviestColumn, dark,
                          columnBand(columnOf(mark), oy - 7, oy + 7, 6), columnOf(mark)});
        probes.push_back({name + "label under " + at, n, Measure::MiddleColumn, dark,
                          columnBand(columnOf(mark), oy + 7, oy + 30, 16), columnOf(mark)});
    }
    probes.push_back({name + "labels' top", n, Measure::TopInk, dark,
                      columnBand(columnOf(1), oy + 7, oy + 30, 16), double(oy + graph.labelsTop)});

    // The unit ends the name and sits on its baseline.
    const int nameEnd = ox + tipRight + graph.nameEndBeyondTip;
    probes.push_back({name + "name along, its end", n, Measure::RightInk, dark,
                      QRect(QPoint(ox + tipRight - 30, oy - 30), QPoint(ox + tipRight + 30, oy - 5)),
                      double(nameEnd)});
    probes.push_back({name + "name along, its baseline", n, Measure::BottomInk, dark,
                      QRect(QPoint(nameEnd - 7, oy - 30), QPoint(nameEnd, oy - 5)),
                      double(oy - graph.nameBaselineAbove)});

    const double crest = rowOf(graphAmplitude), trough = rowOf(-graphAmplitude);
    for (int mark : {1, 5})
        probes.push_back({name + "crest at mark " + QByteArray::number(mark), n, Measure::MeanRow, coloured,
                          columnBand(columnOf(mark), int(crest) - 15, int(crest) + 15, 0), crest});
    probes.push_back({name + "trough at mark 3", n, Measure::MeanRow, coloured,
                      columnBand(columnOf(3), int(trough) - 15, int(trough) + 15, 0), trough});
    for (int mark : {2, 4})
        probes.push_back({name + "crossing at mark " + QByteArray::number(mark), n, Measure::CrossingColumn,
                          coloured, columnBand(columnOf(mark), oy - 12, oy + 11, 15), columnOf(mark)});
    probes.push_back({name + "curve width", n, Measure::Thickness, coloured,
                      columnBand(columnOf(1), int(crest) - 10, int(crest) + 10, 0), 3});
}

std::vector<Probe> makeProbes()
{
    std::vector<Probe> probes;
    addWaveProbes(probes);
    for (const StatedGraph &graph : statedGraphs)
        addGraphProbes(probes, graph);
    return probes;
}

// Parts of a picture that hold nothing but ground, apart from what lies in the excluded areas.
struct GroundArea
{
    QByteArray what;
    int number;
    QRect area;
    std::vector<QRect> excluded;
    GroundTest isGround;
};

std::vector<GroundArea> makeGroundAreas()
{
    const QSize waveSize(494, 306), graphsSize(774, 354);
    std::vector<QRect> besidePanel = searchAreasOf(wavePicture, waveSize);
    besidePanel.push_back(wavePanel);
    std::vector<QRect> besideSpeckle = searchAreasOf(twoGraphsPicture, graphsSize);
    besideSpeckle.push_back(speckledArea);
    const GroundTest grey = greyGround(), pureWhite = flatGround(white);
    return {
        {"grey ground outside the panel", wavePicture, QRect(QPoint(0, 0), waveSize), besidePanel, grey},
        {"panel's top row", wavePicture, QRect(wavePanel.topLeft(), QSize(wavePanel.width(), 1)), {}, pureWhite},
        {"panel's bottom row", wavePicture, QRect(wavePanel.bottomLeft(), QSize(wavePanel.width(), 1)), {}, pureWhite},
        {"panel's left column", wavePicture, QRect(wavePanel.topLeft(), QSize(1, wavePanel.height())), {}, pureWhite},
        {"panel's right column", wavePicture, QRect(wavePanel.topRight(), QSize(1, wavePanel.height())), {}, pureWhite},
        {"cut-off columns 482-493", wavePicture, QRect(482, 0, 12, 306), {}, grey},
        {"cut-off row 305", wavePicture, QRect(0, 305, 494, 1), {}, grey},
        {"white outside the speckle, answers aside", twoGraphsPicture, QRect(QPoint(0, 0), graphsSize),
         besideSpeckle, pureWhite},
        {"cut-off columns 766-773", twoGraphsPicture, QRect(766, 0, 8, 354), {}, pureWhite},
        {"cut-off row 353", twoGraphsPicture, QRect(0, 353, 774, 1), {}, pureWhite},
    };
}

} // namespace

class FigurePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileFormat_data();
    void fileFormat();
    void onlyGround_data();
    void onlyGround();
    void ditherMixesTheThreeGreys();
    void speckleIsFaint();
    void letteringAtItsPlace_data();
    void letteringAtItsPlace();
    void tellingPoint_data();
    void tellingPoint();
    void curveColour_data();
    void curveColour();

private:
    const QImage &picture(int number) const { return m_pictures.at(number); }

    std::map<int, QImage> m_pictures;
    std::vector<GroundArea> m_groundAreas;
    std::vector<Probe> m_probes;
};

void FigurePicturesTest::initTestCase()
{
    for (int number : {wavePicture, twoGraphsPicture}) {
        m_pictures[number] = embeddedPicture(number);
        QVERIFY2(!m_pictures[number].isNull(), qPrintable(QStringLiteral("question %1 is not embedded").arg(number)));
    }
    m_groundAreas = makeGroundAreas();
    m_probes = makeProbes();
}

void FigurePicturesTest::fileFormat_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::newRow("question05") << wavePicture << QSize(494, 306);
    QTest::newRow("question06") << twoGraphsPicture << QSize(774, 354);
}

void FigurePicturesTest::fileFormat()
{
    QFETCH(int, number);
    QFETCH(QSize, size);
    QCOMPARE(embeddedBitsPerPixel(number), 24);
    QCOMPARE(picture(number).size(), size);
}

void FigurePicturesTest::onlyGround_data()
{
    QTest::addColumn<int>("area");
    for (int i = 0; i < int(m_groundAreas.size()); ++i)
        QTest::addRow("question%02d %s", m_groundAreas[i].number, m_groundAreas[i].what.constData()) << i;
}

void FigurePicturesTest::onlyGround()
{
    QFETCH(int, area);
    const GroundArea &expected = m_groundAreas[area];
    const QImage &image = picture(expected.number);
    QVERIFY(image.rect().contains(expected.area));
    for (int y = expected.area.top(); y <= expected.area.bottom(); ++y) {
        for (int x = expected.area.left(); x <= expected.area.right(); ++x) {
            const bool excluded = std::any_of(expected.excluded.begin(), expected.excluded.end(),
                                              [&](const QRect &rect) { return rect.contains(x, y); });
            if (!excluded && !expected.isGround(x, y, image.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is #%3, not ground")
                                     .arg(x).arg(y).arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
    }
}

// An even dither, not a flat grey: between the question and the panel each grey has its share.
void FigurePicturesTest::ditherMixesTheThreeGreys()
{
    const QImage &image = picture(wavePicture);
    const QRect between(QPoint(0, 92), QPoint(493, 113));
    std::map<QRgb, int> counts;
    for (int y = between.top(); y <= between.bottom(); ++y) {
        for (int x = between.left(); x <= between.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    }
    const int pixels = between.width() * between.height();
    for (const QRgb grey : {0xFFE7DFE7u, 0xFFDEDFDEu, 0xFFE7E3E7u})
        QVERIFY2(counts[grey] * 8 >= pixels, qPrintable(QStringLiteral("#%1 on only %2 of %3 pixels")
                                                            .arg(grey & 0xFFFFFF, 6, 16).arg(counts[grey]).arg(pixels)));
}

// Where nothing is drawn, the speckled area shows its speckle, and only near-white specks.
void FigurePicturesTest::speckleIsFaint()
{
    const QImage &image = picture(twoGraphsPicture);
    const QRect blank(QPoint(650, 110), QPoint(764, 180));
    int specks = 0;
    for (int y = blank.top(); y <= blank.bottom(); ++y) {
        for (int x = blank.left(); x <= blank.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(nearWhite()(x, y, pixel), qPrintable(QStringLiteral("pixel %1, %2 is #%3")
                                                            .arg(x).arg(y).arg(pixel & 0xFFFFFF, 6, 16)));
            specks += (pixel | 0xFF000000) != white ? 1 : 0;
        }
    }
    QVERIFY2(specks > 0, "no speckle in " + describe(blank));
}

void FigurePicturesTest::letteringAtItsPlace_data()
{
    QTest::addColumn<int>("line");
    for (int i = 0; i < int(lettering().size()); ++i)
        QTest::addRow("question%02d %s", lettering()[i].number, lettering()[i].what) << i;
}

void FigurePicturesTest::letteringAtItsPlace()
{
    QFETCH(int, line);
    const Lettering &stated = lettering()[line];
    const QImage &image = picture(stated.number);
    const QRect area = searchArea(stated, image.size());
    const QRect ink = inkBounds(image, area, stated.isGround);
    QVERIFY2(!ink.isEmpty(), "no ink in " + describe(area));

    const QByteArray measured = "ink at " + describe(ink);
    const QByteArray misplaced = misplacement(ink, {stated.left, stated.top, stated.right, stated.bottom});
    QVERIFY2(misplaced.isEmpty(), misplaced);
    if (stated.baseline != unstated) {
        const int baseline = lowercaseBand(image, area, stated.isGround).bottom();
        QVERIFY2(qAbs(baseline - stated.baseline) <= rowTolerance,
                 measured + ", baseline on row " + QByteArray::number(baseline));
    }
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (spread(image.pixel(x, y)) > greySmoothingSpread)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is #%3, smoothed in colour")
                                     .arg(x).arg(y).arg(image.pixel(x, y) & 0xFFFFFF, 6, 16)));
        }
    }
}

void FigurePicturesTest::tellingPoint_data()
{
    QTest::addColumn<int>("probe");
    for (int i = 0; i < int(m_probes.size()); ++i)
        QTest::addRow("question%02d %s", m_probes[i].number, m_probes[i].what.constData()) << i;
}

void FigurePicturesTest::tellingPoint()
{
    QFETCH(int, probe);
    const Probe &stated = m_probes[probe];
    const double measured = measure(picture(stated.number), stated);
    const QByteArray where = "measured " + QByteArray::number(measured, 'f', 2) + ", stated "
        + QByteArray::number(stated.expected, 'f', 2) + " in " + describe(stated.window);
    QVERIFY2(!std::isnan(measured), "no ink: " + where);
    QVERIFY2(qAbs(measured - stated.expected) <= pointTolerance, where);
}

void FigurePicturesTest::curveColour_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRgb>("colour");
    for (const StatedGraph &graph : statedGraphs) {
        const QPoint crest(int(graph.origin.x() + markSpacing),
                           int(graph.origin.y() - graphAmplitude * graphPixelsPerMetreUp));
        QTest::newRow(graph.name) << QRect(crest - QPoint(4, 4), crest + QPoint(4, 4)) << graph.curve;
    }
}

// The most colourful pixel at the crest lies wholly inside the curve and shows its own colour.
void FigurePicturesTest::curveColour()
{
    QFETCH(QRect, window);
    QFETCH(QRgb, colour);
    const QImage &image = picture(twoGraphsPicture);
    QRgb strongest = white;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            if (spread(image.pixel(x, y)) > spread(strongest))
                strongest = image.pixel(x, y);
        }
    }
    const QByteArray found = "#" + QByteArray::number(strongest & 0xFFFFFF, 16) + " in " + describe(window);
    QVERIFY2(qAbs(qRed(strongest) - qRed(colour)) <= colourTolerance, found);
    QVERIFY2(qAbs(qGreen(strongest) - qGreen(colour)) <= colourTolerance, found);
    QVERIFY2(qAbs(qBlue(strongest) - qBlue(colour)) <= colourTolerance, found);
}

QTEST_MAIN(FigurePicturesTest)
#include "tst_figurepictures.moc"
