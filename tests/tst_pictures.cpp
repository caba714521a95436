// The pictures of the questions that are lettering alone (1-4 and 7-10), checked as the program
// embeds them: file format and size, a clean ground, nothing in the strips the window cuts off,
// each line of lettering where the window expects it, and each answer beside its option button.
#include "pictureink.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

constexpr double levelTolerance = 1.0;

struct Lettering
{
    const char *what;
    // The ink the line covers; unstated rows are bounded by its baseline instead.
    int left, top, right, bottom;
    int baseline;
    // The option button an answer belongs to, a null rectangle for the question's lines. Beside
    // a button in the left-hand column an answer stands level with it by its lower-case
    // letters; in a row of buttons each answer begins a stated number of columns after its own.
    QRect button = {};
    int gap = unstated;
};

struct PictureCase
{
    int number;
    QSize size;
    GroundTest isGround;
    std::vector<QRect> cutOff; // on screen the picture box and the client area hide these
    std::vector<Lettering> lines;
};

// An option button as it lies over the picture: 255 twips square, 17 pixels.
QRect buttonAt(int left, int top)
{
    return QRect(left, top, 17, 17);
}

QRect columnsFrom(int left, QSize size)
{
    return QRect(left, 0, size.width() - left, size.height());
}

QRect rowsFrom(int top, QSize size)
{
    return QRect(0, top, size.width(), size.height() - top);
}

constexpr QRgb pink = 0xFFE7DFE7, grey = 0xFFDEDFDE, light = 0xFFE7E3E7;

std::vector<PictureCase> makeCases()
{
    const QSize q1(594, 139), q2(592, 126), q3(594, 129), q4(588, 143);
    const QSize q7(692, 131), q8(744, 170), q9(711, 130), q10(752, 208);
    return {
        {1, q1,
         patternGround({{{pink, grey, pink, grey},
                         {grey, light, pink, light},
                         {pink, grey, pink, grey},
                         {pink, light, grey, light}}}),
         {columnsFrom(590, q1), rowsFrom(137, q1)},
         {{"question", 13, 18, 575, 38, 33},
          {"Option1", 83, 44, 150, 60, 60, buttonAt(64, 48)},
          {"Option2", 84, 77, 150, 90, 87, buttonAt(64, 75)},
          {"Option3", 84, 104, 300, 119, 114, buttonAt(64, 101)}}},
        {2, q2, greyGround(),
         {columnsFrom(585, q2), rowsFrom(121, q2)},
         {{"question", 10, 10, 572, 30, unstated},
          {"Option1", 80, 36, 147, 52, unstated, buttonAt(64, 40)},
          {"Option2", 81, 69, 147, 82, unstated, buttonAt(64, 66)},
          {"Option3", 81, 96, 297, 111, unstated, buttonAt(64, 92)}}},
        {3, q3, greyGround(),
         {columnsFrom(584, q3)},
         {{"question", 11, 15, 572, 35, unstated},
          {"Option1", 85, 44, 322, 62, unstated, buttonAt(64, 44)},
          {"Option2", 82, 68, 227, 89, unstated, buttonAt(64, 71)},
          {"Option3", 82, 101, 226, 111, unstated, buttonAt(64, 97)}}},
        // Only solids carry transverse waves, so "only in solids" stands beside the keyed
        // Option2 and "in any medium" beside Option1: each takes the height and width that the
        // same wording has in question 3, on its own button's baseline.
        {4, q4, greyGround(),
         {columnsFrom(581, q4), rowsFrom(137, q4)},
         {{"question", 9, 30, 570, 50, 45},
          {"Option1", 83, 56, 228, 77, 72, buttonAt(64, 59)},
          {"Option2", 80, 86, 317, 104, 99, buttonAt(64, 86)},
          {"Option3", 80, 116, 224, 126, 126, buttonAt(64, 112)}}},
        {7, q7, greyGround(),
         {columnsFrom(676, q7)},
         {{"line 1", 7, unstated, 668, unstated, 29},
          {"line 2", 7, unstated, unstated, unstated, 56},
          {"Option1", 167, 94, 227, 114, unstated, buttonAt(144, 96), 6},
          {"Option2", 309, 94, 351, 110, unstated, buttonAt(288, 96), 4},
          {"Option3", 439, 94, 493, 110, unstated, buttonAt(416, 96), 6}}},
        {8, q8, flatGround(grey),
         {columnsFrom(736, q8), rowsFrom(161, q8)},
         {{"line 1", 10, unstated, 725, unstated, 36},
          {"line 2", 11, unstated, 571, unstated, 63},
          {"line 3", 10, unstated, 478, unstated, 90},
          {"Option1", 171, 129, 209, 148, 144, buttonAt(144, 128), 10},
          {"Option2", 295, 129, 315, 144, 144, buttonAt(264, 128), 14},
          {"Option3", 402, 129, 434, 144, 144, buttonAt(376, 128), 9}}},
        {9, q9,
         patternGround({{{grey, pink, grey, pink},
                         {light, grey, light, pink},
                         {grey, pink, grey, pink},
                         {light, pink, light, grey}}}),
         {columnsFrom(708, q9)},
         {{"line 1", 10, unstated, 697, unstated, 28},
          {"line 2", 10, unstated, 404, unstated, 55},
          {"Option1", 152, 94, 207, 113, 109, buttonAt(128, 96), 7},
          {"Option2", 294, 94, 349, 113, 109, buttonAt(272, 96), 5},
          {"Option3", 436, 94, 485, 112, 109, buttonAt(416, 96), 3}}},
        {10, q10,
         patternGround({{{pink, light, grey, light},
                         {pink, grey, pink, grey},
                         {grey, light, pink, light},
                         {pink, grey, pink, grey}}}),
         {columnsFrom(751, q10)},
         {{"line 1", 9, unstated, unstated, unstated, 28},
          {"line 2", 9, unstated, 742, unstated, 55},
          {"line 3", 9, unstated, unstated, unstated, 82},
          {"line 4", 9, unstated, unstated, unstated, 109},
          {"line 5", 9, unstated, unstated, unstated, 136},
          {"Option1", 151, 175, 188, 190, 190, buttonAt(128, 176), 6},
          {"Option2", 295, 175, 342, 190, 190, buttonAt(272, 176), 6},
          {"Option3", 437, 175, 484, 190, 190, buttonAt(408, 176), 12}}},
    };
}

const std::vector<PictureCase> &cases()
{
    static const std::vector<PictureCase> all = makeCases();
    return all;
}

const PictureCase &caseOf(int number)
{
    for (const PictureCase &picture : cases()) {
        if (picture.number == number)
            return picture;
    }
    qFatal("no picture case %d", number);
}

// Where a line's ink is looked for: its stated ink, widened one pixel past each tolerance so
// that ink beyond the tolerance shows up as a mismatch rather than being cut away. A line
// without stated rows takes its baseline's share of the 27-row line pitch; a line without a
// stated right end runs to the picture's edge.
QRect searchArea(const Lettering &line, QSize size)
{
    const int top = line.top != unstated ? line.top - rowTolerance - 1 : line.baseline - 19;
    const int bottom = line.bottom != unstated ? line.bottom + rowTolerance + 1 : line.baseline + 7;
    const int right = line.right != unstated ? line.right + rightTolerance + 1 : size.width() - 1;
    return QRect(QPoint(line.left - leftTolerance - 1, top), QPoint(right, bottom));
}

void addPictureRows()
{
    QTest::addColumn<int>("number");
    for (const PictureCase &picture : cases())
        QTest::addRow("question%02d", picture.number) << picture.number;
}

void addLineRows(bool (*wanted)(const Lettering &))
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("line");
    for (const PictureCase &picture : cases()) {
        for (int line = 0; line < int(picture.lines.size()); ++line) {
            if (wanted(picture.lines[line]))
                QTest::addRow("question%02d %s", picture.number, picture.lines[line].what)
                    << picture.number << line;
        }
    }
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void fileFormat_data();
    void fileFormat();
    void groundWhereNoLettering_data();
    void groundWhereNoLettering();
    void cutOffStripsHoldOnlyGround_data();
    void cutOffStripsHoldOnlyGround();
    void letteringAtItsPlace_data();
    void letteringAtItsPlace();
    void answerLevelWithButton_data();
    void answerLevelWithButton();
    void answerAfterButton_data();
    void answerAfterButton();
};

void PicturesTest::fileFormat_data()
{
    addPictureRows();
}

void PicturesTest::fileFormat()
{
    QFETCH(int, number);
    QCOMPARE(embeddedBitsPerPixel(number), 24);
    QCOMPARE(embeddedPicture(number).size(), caseOf(number).size);
}

void PicturesTest::groundWhereNoLettering_data()
{
    addPictureRows();
}

void PicturesTest::groundWhereNoLettering()
{
    QFETCH(int, number);
    const PictureCase &expected = caseOf(number);
    const QImage picture = embeddedPicture(number);
    QVERIFY(!picture.isNull());

    std::vector<QRect> lettering;
    for (const Lettering &line : expected.lines)
        lettering.push_back(searchArea(line, picture.size()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool underLettering = std::any_of(lettering.begin(), lettering.end(),
                                                    [&](const QRect &area) { return area.contains(x, y); });
            if (!underLettering && !expected.isGround(x, y, picture.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is #%3, not ground")
                                     .arg(x).arg(y).arg(picture.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
    }
}

void PicturesTest::cutOffStripsHoldOnlyGround_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("strip");
    for (const PictureCase &picture : cases()) {
        for (const QRect &strip : picture.cutOff)
            QTest::addRow("question%02d %s", picture.number, describe(strip).constData())
                << picture.number << strip;
    }
}

void PicturesTest::cutOffStripsHoldOnlyGround()
{
    QFETCH(int, number);
    QFETCH(QRect, strip);
    const QImage picture = embeddedPicture(number);
    QVERIFY(picture.rect().contains(strip));
    const QRect ink = inkBounds(picture, strip, caseOf(number).isGround);
    QVERIFY2(ink.isEmpty(), "ink at " + describe(ink));
}

void PicturesTest::letteringAtItsPlace_data()
{
    addLineRows([](const Lettering &) { return true; });
}

void PicturesTest::letteringAtItsPlace()
{
    QFETCH(int, number);
    QFETCH(int, line);
    const PictureCase &expected = caseOf(number);
    const Lettering &stated = expected.lines[line];
    const QImage picture = embeddedPicture(number);
    const QRect area = searchArea(stated, picture.size());
    const QRect ink = inkBounds(picture, area, expected.isGround);
    QVERIFY2(!ink.isEmpty(), "no ink in " + describe(area));

    const QByteArray misplaced = misplacement(ink, {stated.left, stated.top, stated.right, stated.bottom});
    QVERIFY2(misplaced.isEmpty(), misplaced);
    if (stated.baseline != unstated) {
        const QRect band = lowercaseBand(picture, area, expected.isGround);
        QVERIFY2(qAbs(band.bottom() - stated.baseline) <= rowTolerance,
                 "lower-case letters at " + describe(band));
    }
}

void PicturesTest::answerLevelWithButton_data()
{
    addLineRows([](const Lettering &line) { return !line.button.isNull() && line.gap == unstated; });
}

void PicturesTest::answerLevelWithButton()
{
    QFETCH(int, number);
    QFETCH(int, line);
    const PictureCase &expected = caseOf(number);
    const Lettering &answer = expected.lines[line];
    const QImage picture = embeddedPicture(number);
    const QRect band = lowercaseBand(picture, searchArea(answer, picture.size()), expected.isGround);
    QVERIFY(!band.isEmpty());

    const double buttonMiddle = answer.button.top() + (answer.button.height() - 1) / 2.0;
    const double bandMiddle = band.top() + (band.height() - 1) / 2.0;
    QVERIFY2(qAbs(buttonMiddle - bandMiddle) <= levelTolerance,
             "lower-case letters at " + describe(band) + ", button at " + describe(answer.button));
}

void PicturesTest::answerAfterButton_data()
{
    addLineRows([](const Lettering &line) { return line.gap != unstated; });
}

// The button hides whatever lies under it, and the ink nearest to its right within its rows
// must be its own answer's.
void PicturesTest::answerAfterButton()
{
    QFETCH(int, number);
    QFETCH(int, line);
    const PictureCase &expected = caseOf(number);
    const Lettering &answer = expected.lines[line];
    const QImage picture = embeddedPicture(number);

    const QRect hidden = inkBounds(picture, answer.button, expected.isGround);
    QVERIFY2(hidden.isEmpty(), "ink under the button at " + describe(hidden));

    const QRect rightOfButton(QPoint(answer.button.right() + 1, answer.button.top()),
                              QPoint(searchArea(answer, picture.size()).right(), answer.button.bottom()));
    const QRect ink = inkBounds(picture, rightOfButton, expected.isGround);
    QVERIFY2(!ink.isEmpty(), "no ink beside the button at " + describe(answer.button));
    QVERIFY2(qAbs(ink.left() - answer.button.right() - 1 - answer.gap) <= leftTolerance,
             "ink at " + describe(ink) + ", button at " + describe(answer.button));
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
