#include "quizwindow.h"

#include "programend.h"

#include <QCloseEvent>
#include <QPushButton>

#include <cstdlib>

void QuizWindow::showEvent(QShowEvent *event)
{
    Command1->setFocus();
    QWidget::showEvent(event);
}

void QuizWindow::closeEvent(QCloseEvent *event)
{
    // The windows already answered are hidden, so a quiz that lived on after this one closed
    // would be a process that the user cannot reach.
    event->accept();
    endProgram(EXIT_SUCCESS);
}
