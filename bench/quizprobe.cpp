// The quiz under the probe: started as its main starts it, and answered with the keyed option
// of every question.
#include "probe.h"
#include "questiontable.h"
#include "quiz.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

class ProbedQuiz final : public ProbedProgram
{
public:
    void start() override { quiz.start(); }

    int handOverCount() const override { return questionCount; }

    QAbstractButton &prepareHandOver(int number) override
    {
        QuestionWindow &window = quiz.question(number);
        const auto &answers = questionRow(number).answers;
        const auto keyed = std::find(answers.begin(), answers.end(), AnswerRole::Keyed) - answers.begin();
        clickButton(*window.findChild<QRadioButton *>(QStringLiteral("Option%1").arg(keyed + 1)));
        return *window.findChild<QPushButton *>(QStringLiteral("Command1"));
    }

private:
    Quiz quiz;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ProbedQuiz quiz;
    return runProbe(quiz);
}
