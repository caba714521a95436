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

// Which option of the question is keyed, and which ones show "?" and "???".
int keyedOption(int question);
int shortMarkOption(int question);
int longMarkOption(int question);

// Answers questions 1 ... lastQuestion with their keyed options at the first click.
void answerKeyedUpTo(Quiz &quiz, int lastQuestion);

// The top-level windows that are shown now.
QWidgetList shownWindows();

} // namespace QuizDriver
