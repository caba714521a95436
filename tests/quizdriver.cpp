#include "quizdriver.h"

#include "questiontable.h"
#include "quiz.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace QuizDriver {

namespace {

int optionWithRole(int question, AnswerRole role)
{
    const auto &answers = questionRow(question).answers;
    // Options are numbered from 1, hence the added one. A role that the row lacks gives a number
    // one past its last answer.
    return int(std::find(answers.begin(), answers.end(), role) - answers.begin()) + 1;
}

} // namespace

QRadioButton *option(QWidget &window, int number)
{
    return window.findChild<QRadioButton *>(QStringLiteral("Option%1").arg(number));
}

QPushButton *pushButton(QWidget &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("Command1"));
}

QLabel *label(QWidget &window, int number)
{
    return window.findChild<QLabel *>(QStringLiteral("Label%1").arg(number));
}

QWidget *picture(QWidget &window)
{
    return window.findChild<QWidget *>(QStringLiteral("Picture1"));
}

void clickOption(QWidget &window, int number)
{
    QTest::mouseClick(option(window, number), Qt::LeftButton);
}

void clickNext(QWidget &window)
{
    QTest::mouseClick(pushButton(window), Qt::LeftButton);
}

void clickThroughWindowSystem(QWidget &window, QPointF position, int millisecondsLater)
{
    static int clock = 0;
    clock += millisecondsLater;
    QWindow *handle = window.windowHandle();
    const QPointF onScreen = window.mapToGlobal(position);
    qt_handleMouseEvent(handle, position, onScreen, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, clock);
    qt_handleMouseEvent(handle, position, onScreen, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, clock);
}

int keyedOption(int question)
{
    return optionWithRole(question, AnswerRole::Keyed);
}

int shortMarkOption(int question)
{
    return optionWithRole(question, AnswerRole::ShortMark);
}

int longMarkOption(int question)
{
    return optionWithRole(question, AnswerRole::LongMark);
}

void answerKeyedUpTo(Quiz &quiz, int lastQuestion)
{
    // question() makes a window that does not exist yet. With lastQuestion 0 nothing is clicked.
    for (int question = 1; question <= lastQuestion; ++question) {
        clickOption(quiz.question(question), keyedOption(question));
        clickNext(quiz.question(question));
    }
}

QWidgetList shownWindows()
{
    QWidgetList shown;
    // topLevelWidgets() lists hidden windows too, and the quiz keeps its windows once they are
    // made, so visibility has to be asked of each one.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown << window;
    }
    return shown;
}

} // namespace QuizDriver
