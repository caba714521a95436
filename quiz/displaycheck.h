#pragma once

#include <QString>

#include <optional>

// Why the display that Qt is about to open for the program's windows cannot be opened, or
// nothing if it opens or if Qt is not going to open one. Asked before the application object
// is made: without a display Qt aborts with a message about reinstalling and a core dump.
// Reads the arguments as Qt will and the environment.
std::optional<QString> displayProblem(int argc, const char *const argv[]);
