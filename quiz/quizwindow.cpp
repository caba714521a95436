#include "quizwindow.h"

#include "programend.h"
#include "quizfonts.h"
#include "twips.h"

#include <QCloseEvent>
#include <QPushButton>

#include <cstdlib>

namespace {

constexpr QSize pushButtonSize(1215, 495); // twips

} // namespace

void QuizWindow::makeCommand1(const QString &text, QPoint topLeft)
{
    Command1 = new QPushButton(text, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::toPixels(topLeft, pushButtonSize));
    Command1->setFont(buttonFont());
    Command1->setAutoDefault(true);
}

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
