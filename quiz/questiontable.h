#pragma once

#include <QPoint>
#include <QSize>
#include <array>

constexpr int questionCount = 10;

// What a click on "Далее" does with an option selected.
enum class AnswerRole {
    Keyed,     // hands over to the next window
    ShortMark, // a wrong answer, marked "?"
    LongMark,  // a wrong answer, marked "???"
};

enum class OptionBackground {
    Default,
    ActiveCaptionText, // the desktop's colour for the text of an active title bar
};

// One question's window. Geometry is in twips from the client area's top-left corner; the
// window after a question is the next row, and after the last row the result window.
struct QuestionRow
{
    int number; // also the window's caption
    QSize clientArea;
    QSize pictureBox; // at 0, 0
    std::array<QPoint, 3> options;
    OptionBackground optionBackground;
    QPoint nextButton;
    QPoint feedbackLabel;
    std::array<AnswerRole, 3> answers;
    const char *picture; // a Qt resource
};

// The row of question 1 ... questionCount.
const QuestionRow &questionRow(int number);
