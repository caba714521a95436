#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class Quiz;

// Drives the quiz's windows as a user does: by mouse clicks on their controls.
namespace QuizDriver {

QRadioButton *option(QWidget &window, int number);
QPushButton *pushButton(QWidget &window);
QLabel *label(QWidget &window, int number);
QWidget *picture(QWidget &window);

void clickOption(QWidget &window, int number);
void clickNext(QWidget &window);

// Long enough between two clicks for any desktop to see two single clicks.
constexpr int afterAPause = 5000;

// A left click at the place in the window, in its own logical coordinates (on a scaled screen
// a place can fall between logical pixels), the given milliseconds after the click before. It comes through the window system as a mouse's does, with a clock of its
// own, so that clicks can make runs: a double click, a burst, a click after a pause.
void clickThroughWindowSystem(QWidget &window, QPointF position, int millisecondsLater);

// Which option of the question is keyed, and which ones show "?" and "???".
int keyedOption(int question);
int shortMarkOption(int question);
int longMarkOption(int question);

// Answers questions 1 ... lastQuestion with their keyed options at the first click.
void answerKeyedUpTo(Quiz &quiz, int lastQuestion);

// The top-level windows that are shown now.
QWidgetList shownWindows();

} // namespace QuizDriver
