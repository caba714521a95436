// The texts a count and a grade are written as, how a count is read back, and the grade rule.
#include "countformat.h"
#include "graderule.h"

#include <QTest>

// Qt Test runs each test once for every row that the function of the same name ending in _data has
// added.
class CountFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void writesDecimalText_data();
    void writesDecimalText();
    void readsCountBack_data();
    void readsCountBack();
    void gradesTotal_data();
    void gradesTotal();
};

void CountFormatTest::writesDecimalText_data()
{
    QTest::addColumn<qint32>("number");
    QTest::addColumn<QString>("text");
    // A number that is not negative has a blank where the minus sign would stand.
    QTest::newRow("zero") << 0 << " 0";
    QTest::newRow("one digit") << 3 << " 3";
    QTest::newRow("largest count") << 32767 << " 32767";
    QTest::newRow("minus one") << -1 << "-1";
    QTest::newRow("lowest grade") << -81912 << "-81912";
}

void CountFormatTest::writesDecimalText()
{
    QFETCH(qint32, number);
    QFETCH(QString, text);
    QCOMPARE(decimalText(number), text);
}

void CountFormatTest::readsCountBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("count");
    QTest::newRow("as written") << " 7" << 7.0;
    QTest::newRow("largest count") << " 32767" << 32767.0;
    QTest::newRow("several blanks") << "   12" << 12.0;
    QTest::newRow("no blank") << "5" << 5.0;
    // Reading skips leading blanks and stops at the first character that is not a digit, so a text
    // without a number at its start counts as 0.
    QTest::newRow("stops at a non-digit") << " 4?" << 4.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "  " << 0.0;
    QTest::newRow("short mark") << "?" << 0.0;
    QTest::newRow("long mark") << "???" << 0.0;
    // The mark ends the reading before the 3 is reached.
    QTest::newRow("digit after a mark") << "?3" << 0.0;
}

void CountFormatTest::readsCountBack()
{
    QFETCH(QString, text);
    QFETCH(double, count);
    QCOMPARE(readCount(text), count);
}

void CountFormatTest::gradesTotal_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<qint32>("grade");
    // The rows agree with (20 - total) / 4 cut off towards zero: 1 gives 4.75 and so 4, while 23
    // gives -0.75 and so 0. That is why grade 0 spans the seven totals 17 to 23. The last total is
    // ten times the largest count, 32767.
    const struct { int total; qint32 grade; } bands[] = {
        {0, 5}, {1, 4}, {4, 4}, {5, 3}, {8, 3}, {9, 2}, {12, 2}, {13, 1}, {16, 1},
        {17, 0}, {20, 0}, {23, 0}, {24, -1}, {27, -1}, {28, -2}, {31, -2}, {32, -3},
        {35, -3}, {36, -4}, {327670, -81912},
    };
    for (const auto &band : bands)
        QTest::addRow("total %d", band.total) << double(band.total) << band.grade;
}

void CountFormatTest::gradesTotal()
{
    QFETCH(double, total);
    QFETCH(qint32, grade);
    QCOMPARE(gradeFor(total), grade);
}

// Only texts and numbers are tested, so no application object is made.
QTEST_APPLESS_MAIN(CountFormatTest)
#include "tst_countformat.moc"
