#include "programend.h"

#include <cstdio>
#include <cstdlib>

void endProgram(int status)
{
    // _Exit rather than exit: static destructors would otherwise run while the widgets and
    // the application object are still alive.
    std::fflush(nullptr);
    std::_Exit(status);
}
