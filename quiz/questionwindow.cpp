#include "questionwindow.h"

#include "activecaptiontext.h"
#include "countformat.h"
#include "fatalerror.h"
#include "optionbutton.h"
#include "picturebox.h"
#include "quiz.h"
#include "quizcontrols.h"
#include "quizfonts.h"
#include "twips.h"
#include "windowplacement.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <limits>

namespace {

constexpr QSize optionSize(255, 255); // the button alone, so that no caption shows

QString markText(AnswerRole mark)
{
    return mark == AnswerRole::ShortMark ? QStringLiteral("?") : QStringLiteral("???");
}

} // namespace

QuestionWindow::QuestionWindow(Quiz &quiz, const QuestionRow &row)
    : quiz(quiz), row(row)
{
    setWindowTitle(QString::number(row.number));
    resize(Twips::toPixels(row.clientArea));

    // Children stack in the order they are made: the feedback label at the bottom, then
    // "Далее", then the picture, which covers any strip of those two that reaches into it,
    // and the option buttons on top.
    Label2 = makeCentredLabel(this, QStringLiteral("Label2"),
                              Twips::toPixels(row.feedbackLabel, boldLabelSize), feedbackFont());
    makeCommand1(QStringLiteral("Далее"), row.nextButton);
    connect(Command1, &QPushButton::clicked, this, &QuestionWindow::Command1_Click);

    Picture1 = new PictureBox(QPixmap(QString::fromLatin1(row.picture)), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::toPixels(QPoint(0, 0), row.pictureBox));
    Picture1->setFocusPolicy(Qt::TabFocus);

    auto *group = new QButtonGroup(this);
    auto makeOption = [&](std::size_t index) {
        auto *option = new OptionButton(this);
        option->setObjectName(QStringLiteral("Option%1").arg(index + 1));
        option->setGeometry(Twips::toPixels(row.options[index], optionSize));
        if (row.optionBackground == OptionBackground::ActiveCaptionText) {
            QPalette optionPalette = option->palette();
            optionPalette.setColor(option->backgroundRole(), activeCaptionTextColour());
            option->setPalette(optionPalette);
        }
        group->addButton(option);
        return option;
    };
    Option1 = makeOption(0);
    Option2 = makeOption(1);
    Option3 = makeOption(2);

    setTabOrder(Command1, Picture1);
    setTabOrder(Picture1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);

    Load();
}

QString QuestionWindow::feedbackText() const
{
    return Label2->text();
}

void QuestionWindow::Load()
{
    Misses = 0;
}

void QuestionWindow::Command1_Click()
{
    // Each option is tested on its own, in button order; after a hand-over the tests that
    // follow run on the hidden window and find their options clear.
    const std::array<const QRadioButton *, 3> options = {Option1, Option2, Option3};
    for (std::size_t index = 0; index < row.answers.size(); ++index) {
        if (!options[index]->isChecked())
            continue;
        if (row.answers[index] == AnswerRole::Keyed)
            handOver();
        else
            answerWrongly(row.answers[index]);
    }
}

void QuestionWindow::answerWrongly(AnswerRole mark)
{
    Label2->setText(markText(mark));
    if (Misses == std::numeric_limits<qint16>::max())
        failWithMessage(this, tr("Переполнение: счётчик неверных ответов на вопрос %1 достиг "
                                 "предела (%2). Программа будет закрыта.")
                                  .arg(row.number)
                                  .arg(Misses));
    ++Misses;
}

void QuestionWindow::handOver()
{
    Label2->setText(decimalText(Misses));
    QWidget &next = quiz.windowAfter(row.number);
    showCentred(next, screen(), frameMarginsOf(*this));
    hide();
    // The window is never shown again; it lives on with its controls and their state, but
    // hands its surface on the desktop and the buffer behind it back to the system.
    destroy();
}
