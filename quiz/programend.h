#pragma once

// Ends the process at once with the given exit status: no further event of any window runs.
[[noreturn]] void endProgram(int status);
