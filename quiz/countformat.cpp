/*
 * Writes counts as label text and reads them back: 12 becomes " 12", which readCount turns into 12
 * again by skipping the blank and gathering digits.
 */
#include "countformat.h"

QString decimalText(qint32 number)
{
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

double readCount(const QString &feedbackText)
{
    qsizetype position = 0;
    while (position < feedbackText.size() && feedbackText[position] == QLatin1Char(' '))
        ++position;
    double count = 0;
    for (; position < feedbackText.size() && feedbackText[position].isDigit(); ++position)
        count = count * 10 + feedbackText[position].digitValue();
    return count;
}
