#pragma once

#include "clickrunguard.h"
#include "questionwindow.h"
#include "wholepixelpointer.h"

#include <array>
#include <memory>

class Form11;

// Owns the quiz's windows, one of each class, each made when it is first asked for and kept
// until the quiz goes.
class Quiz
{
public:
    Quiz();
    ~Quiz();
    Quiz(const Quiz &) = delete;
    Quiz &operator=(const Quiz &) = delete;

    // The start-up: question 1's window comes into being and is shown.
    void start();

    QuestionWindow &question(int number);

    Form11 &result();

    // The window that the keyed answer of the given question hands over to.
    QWidget &windowAfter(int questionNumber);

private:
    // Application event filters see an event in the opposite order of their making: a press
    // is put on its whole pixel before the guard judges it.
    ClickRunGuard clickRuns;
    WholePixelPointer wholePixels;
    std::array<std::unique_ptr<QuestionWindow>, questionCount> questions;
    std::unique_ptr<Form11> resultWindow;
};
