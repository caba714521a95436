/*
 * Builds both fonts through one helper, which takes the size as a qreal because 14.25 and 20.25
 * points are not whole numbers.
 */
#include "quizfonts.h"

namespace {

QFont timesNewRoman(qreal pointSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont buttonFont()
{
    return timesNewRoman(14.25, QFont::Normal);
}

QFont feedbackFont()
{
    return timesNewRoman(20.25, QFont::Bold);
}
