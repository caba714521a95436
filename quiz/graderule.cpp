#include "graderule.h"

qint32 gradeFor(double totalMisses)
{
    // The total is a whole number of at most 327670, so it converts exactly; C++ integer
    // division cuts toward zero for a negative difference too.
    return (20 - static_cast<qint32>(totalMisses)) / 4;
}
