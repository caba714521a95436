#pragma once

class QAbstractButton;

// What the probe needs of the program it measures.
class ProbedProgram
{
public:
    virtual ~ProbedProgram() = default;

    // Makes and shows the first window, as the program's main does once QApplication exists.
    virtual void start() = 0;

    virtual int handOverCount() const = 0;

    // Gets hand-over `number` (from 1) ready, outside the timing, and gives the button whose
    // click makes it.
    virtual QAbstractButton &prepareHandOver(int number) = 0;
};

// A left click in the middle of the button, delivered as the mouse's press and release.
void clickButton(QAbstractButton &button);

// Runs the program in the mode that the first argument names and writes to stdout, a line each:
//   startup    "exposed T windows W pictures P": T the CLOCK_MONOTONIC time in nanoseconds at
//              which the first window has been exposed and painted, W the top-level windows
//              and P the question pictures that exist then
//   handover   that line, then for each hand-over "handover N D windows W pictures P": D the
//              nanoseconds from the click to the next window exposed and painted, W and P as
//              they stood before the click
int runProbe(ProbedProgram &program);
