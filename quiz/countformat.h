#pragma once

#include <QString>
#include <QtGlobal>

// A whole number as the labels show it: a blank and the digits when it is 0 or more, a minus
// sign and the digits of its magnitude when it is negative.
QString decimalText(qint32 number);

// A count read back from a feedback label: leading blanks are skipped and the digits that
// follow are the number; a text that does not go on with a digit there ("", "?") reads as 0.
double readCount(const QString &feedbackText);
