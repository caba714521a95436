#pragma once

#include <QtGlobal>

// 20 less the wrong answers, divided by 4 with the quotient cut toward zero and no bound:
// 5 for none, 0 for 17 to 23, and one less for each further 4.
qint32 gradeFor(double totalMisses);
