/*
 * Works out the grade while the result window is being constructed and shows it. The constructor
 * makes the labels and the button, then Load() reads the count in each question's feedback label,
 * adds them up and has the total turned into a grade. The counts are read only this once, so the
 * window must not be made before the last question is answered.
 */
#include "resultwindow.h"

#include "countformat.h"
#include "graderule.h"
#include "programend.h"
#include "quiz.h"
#include "quizcontrols.h"
#include "quizfonts.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

#include <cstdlib>

namespace {

// Geometry in twips.
constexpr QSize clientArea(7875, 3570);
constexpr QPoint headingPosition(3030, 878);
constexpr QSize headingSize(1815, 375);
constexpr QPoint gradePosition(3600, 1478);
constexpr QPoint exitButtonPosition(3360, 2198);

} // namespace

Form11::Form11(Quiz &quiz)
    : quiz(quiz)
{
    setWindowTitle(QStringLiteral("Результат"));
    resize(Twips::toPixels(clientArea));

    Label1 = makeCentredLabel(this, QStringLiteral("Label1"), Twips::toPixels(headingPosition, headingSize),
                              buttonFont());
    Label1->setText(QStringLiteral("Результат:"));
    Label2 = makeCentredLabel(this, QStringLiteral("Label2"), Twips::toPixels(gradePosition, boldLabelSize),
                              feedbackFont());
    makeCommand1(QStringLiteral("Выход"), exitButtonPosition);
    connect(Command1, &QPushButton::clicked, this, &Form11::Command1_Click);

    // Comes last because showGrade() writes to Label2, which is an unset pointer until it is made
    // above.
    Load();
}

QString Form11::gradeText() const
{
    return Label2->text();
}

void Form11::Load()
{
    // The table holds pointers to members: number 1 fills Misses1 and number 10 fills Misses10.
    for (int number = 1; number <= questionCount; ++number)
        this->*missesOfQuestion[std::size_t(number - 1)] = readCount(quiz.question(number).feedbackText());
    TotalMisses = 0;
    for (double Form11::*misses : missesOfQuestion)
        TotalMisses += this->*misses;
    Grade = gradeFor(TotalMisses);
    showGrade();
}

void Form11::showGrade()
{
    const QString text = decimalText(Grade);
    Label2->setText(text);
    // A grade far below zero is wider than the label: widen it about its own centre, so
    // that the whole grade still shows centred where the grade belongs.
    const int textWidth = Label2->fontMetrics().horizontalAdvance(text);
    if (textWidth > Label2->width()) {
        QRect wider = Label2->geometry();
        const QPoint centre = wider.center();
        // setWidth() keeps the left edge and moves the right one, so the centre has to be taken
        // before and restored after.
        wider.setWidth(textWidth);
        wider.moveCenter(centre);
        Label2->setGeometry(wider);
    }
}

void Form11::Command1_Click()
{
    endProgram(EXIT_SUCCESS);
}
