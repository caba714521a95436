// Seeded random sequences of what a user does in the question windows, checked step by step
// against a model of the quiz: which option is selected, where the keyboard focus is, which
// window shows, what each feedback label reads and, at the end, the grade. Clicks come through
// the window system at random spots, some in quick runs, so that a run carried over into the
// next window is dropped there as the model says.
#include "resultwindow.h"
#include "questiontable.h"
#include "quiz.h"
#include "quizdriver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <vector>

using namespace QuizDriver;

namespace {

// ClickAgain clicks at once where the click before was, as the second click of a double click.
enum class Action { ClickOption, ArrowKey, Tab, Backtab, ClickNext, Space, Return, ClickAgain };
constexpr std::size_t actionCount = 8;

// How often a sequence picks each action, in Action's order.
using ActionWeights = std::array<int, actionCount>;

// Enough for nearly every sequence to reach the grade, even by the keyboard alone.
constexpr int stepLimit = 1500;

// Where the model has the keyboard focus: "Далее", the picture, or an option by its number.
constexpr int focusOnNext = -1;
constexpr int focusOnPicture = 0;

struct Step
{
    Action action;
    int argument = 0; // the option clicked, or the arrow key
    QPoint spot{};    // of a click, in the window
    int gapMs = 0;    // of a click, after the click before
};

QString describeClick(const QString &what, const Step &step)
{
    return QStringLiteral("%1 at %2,%3 after %4 ms").arg(what).arg(step.spot.x()).arg(step.spot.y()).arg(step.gapMs);
}

QString describe(const Step &step)
{
    switch (step.action) {
    case Action::ClickOption:
        return describeClick(QStringLiteral("click option %1").arg(step.argument), step);
    case Action::ArrowKey:
        switch (step.argument) {
        case Qt::Key_Up:
            return QStringLiteral("Up");
        case Qt::Key_Down:
            return QStringLiteral("Down");
        case Qt::Key_Left:
            return QStringLiteral("Left");
        default:
            return QStringLiteral("Right");
        }
    case Action::Tab:
        return QStringLiteral("Tab");
    case Action::Backtab:
        return QStringLiteral("Shift+Tab");
    case Action::ClickNext:
        return describeClick(QStringLiteral("click Далее"), step);
    case Action::ClickAgain:
        return describeClick(QStringLiteral("click again"), step);
    case Action::Space:
        return QStringLiteral("Space");
    case Action::Return:
        return QStringLiteral("Return");
    }
    return {};
}

QString gradeFor(int wrongAnswers)
{
    const int grade = (20 - wrongAnswers) / 4; // C++ division cuts toward zero, as the grade does
    return (grade < 0 ? QString() : QStringLiteral(" ")) + QString::number(grade);
}

// One sequence: drives a fresh quiz and keeps what the quiz should show next to it.
class Sequence
{
public:
    Sequence(quint32 seed, const ActionWeights &weights)
        : random(seed), weights(weights), weightTotal(std::accumulate(weights.begin(), weights.end(), 0))
    {
        quiz.start();
        enterQuestion(1);
    }

    bool finished() const { return question > questionCount; }

    // Does one random action; returns what the quiz does differently from the model, if anything.
    QString step()
    {
        const Step step = pickStep();
        steps.push_back(step);
        perform(step);
        return mismatch();
    }

    // Every feedback label of the questions reached, and the grade once the quiz is through.
    QString finalMismatch()
    {
        for (int number = 1; number <= std::min(question, questionCount); ++number) {
            const QString shown = quiz.question(number).feedbackText();
            if (shown != feedback[std::size_t(number - 1)])
                return QStringLiteral("question %1 reads \"%2\", expected \"%3\"")
                        .arg(number).arg(shown, feedback[std::size_t(number - 1)]);
        }
        if (!finished())
            return {};
        const int total = std::accumulate(wrongAnswers.begin(), wrongAnswers.end(), 0);
        if (quiz.result().gradeText() != gradeFor(total))
            return QStringLiteral("grade \"%1\" after %2 wrong answers, expected \"%3\"")
                    .arg(quiz.result().gradeText()).arg(total).arg(gradeFor(total));
        return {};
    }

    // The steps that led to a failure, the last ones only: a sequence can be long.
    QString trace() const
    {
        constexpr std::size_t shown = 40;
        const std::size_t first = steps.size() > shown ? steps.size() - shown : 0;
        QStringList done;
        if (first)
            done << QStringLiteral("(%1 earlier)").arg(first);
        for (std::size_t index = first; index < steps.size(); ++index)
            done << describe(steps[index]);
        return done.join(QStringLiteral(", "));
    }

private:
    Step pickStep()
    {
        for (;;) {
            int pick = int(random.bounded(weightTotal));
            std::size_t index = 0;
            while (pick >= weights[index])
                pick -= weights[index++];
            const auto action = Action(index);
            switch (action) {
            case Action::ClickOption: {
                // Anywhere on the option's square.
                const int number = int(random.bounded(1, 4));
                const QRect square = options[std::size_t(number - 1)]->geometry();
                return {action, number,
                        square.topLeft() + QPoint(random.bounded(square.width()), random.bounded(square.height())),
                        pickGap()};
            }
            case Action::ClickNext: {
                // Anywhere on the part of "Далее" that the picture leaves to be seen.
                QRect shown = next->geometry();
                shown.setTop(std::max(shown.top(), picture(*current)->geometry().bottom() + 1));
                return {action, 0, shown.topLeft() + QPoint(random.bounded(shown.width()), random.bounded(shown.height())),
                        pickGap()};
            }
            case Action::ClickAgain:
                if (!lastClick)
                    continue;
                return {action, 0, current->mapFromGlobal(lastPress).toPoint(), int(random.bounded(1, interval))};
            case Action::ArrowKey:
                // The arrow keys are for moving within the option group.
                if (focus <= focusOnPicture)
                    continue;
                return {action, int((std::array{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})[random.bounded(4)])};
            default:
                return {action};
            }
        }
    }

    // A third of the clicks come quickly after the one before, within a double click's interval.
    int pickGap()
    {
        return random.bounded(3) == 0 ? int(random.bounded(1, interval)) : int(random.bounded(interval, 3 * interval));
    }

    void perform(const Step &step)
    {
        switch (step.action) {
        case Action::ClickOption:
        case Action::ClickNext:
            click(step, step);
            break;
        case Action::ClickAgain:
            // Where the click before was: on what it hit, should this window still have it.
            click(step, *lastClick);
            break;
        case Action::ArrowKey:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(step.argument));
            moveWithinGroup(Qt::Key(step.argument));
            break;
        case Action::Tab:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (focus == focusOnNext)
                focus = focusOnPicture;
            else if (focus == focusOnPicture)
                focus = groupEntry(1);
            else
                focus = focusOnNext;
            break;
        case Action::Backtab:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            if (focus == focusOnNext)
                focus = groupEntry(3);
            else if (focus == focusOnPicture)
                focus = focusOnNext;
            else
                focus = focusOnPicture;
            break;
        case Action::Space:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            if (focus == focusOnNext)
                answer();
            else if (focus > focusOnPicture)
                selected = focus;
            break;
        case Action::Return:
            // "Далее" takes Return only while it has the focus; nothing else in the window does.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (focus == focusOnNext)
                answer();
            break;
        }
    }

    // A press that continues a run of clicks (sooner than the interval after the one before, and
    // no farther than the distance) reaches only the window where the run began.
    void click(const Step &step, const Step &target)
    {
        clickThroughWindowSystem(*current, step.spot, step.gapMs);
        const QPointF onScreen = current->mapToGlobal(QPointF(step.spot));
        const QPointF moved = onScreen - lastPress;
        const bool continuesRun = lastClick && step.gapMs < interval && qAbs(moved.x()) <= distance &&
                                  qAbs(moved.y()) <= distance;
        if (!continuesRun)
            runQuestion = question;
        lastPress = onScreen;
        lastClick = target;
        if (runQuestion != question)
            return;
        if (target.action == Action::ClickOption) {
            clickedOption(target.argument);
        } else {
            focus = focusOnNext;
            answer();
        }
    }

    // A click on an option selects it and gives it the focus, and it becomes the one option
    // that Tab stops at.
    void clickedOption(int number)
    {
        selected = number;
        focus = number;
        tabStop = number;
    }

    // Until an option has had the focus, Tab reaches the group at its first option and
    // Shift+Tab at its last; from then on at the option that had it.
    int groupEntry(int whenNoneHadFocus)
    {
        tabStop = tabStop ? tabStop : whenNoneHadFocus;
        return tabStop;
    }

    // The arrow keys along the line the options lie in move to the neighbouring option, and
    // select it if the option left was selected; across that line they do nothing.
    void moveWithinGroup(Qt::Key key)
    {
        const auto &places = questionRow(question).options;
        const bool inAColumn = places[0].x() == places[1].x();
        int to = focus;
        if (key == (inAColumn ? Qt::Key_Up : Qt::Key_Left))
            to = std::max(focus - 1, 1);
        else if (key == (inAColumn ? Qt::Key_Down : Qt::Key_Right))
            to = std::min(focus + 1, 3);
        if (selected == focus)
            selected = to;
        focus = to;
        tabStop = to;
    }

    // "Далее": nothing without a selection, a mark and one more wrong answer for a wrong
    // option, and the count and the next window for the keyed one.
    void answer()
    {
        if (!selected)
            return;
        const std::size_t index = std::size_t(question - 1);
        const AnswerRole role = questionRow(question).answers[std::size_t(selected - 1)];
        if (role != AnswerRole::Keyed) {
            ++wrongAnswers[index];
            feedback[index] = role == AnswerRole::ShortMark ? QStringLiteral("?") : QStringLiteral("???");
            return;
        }
        feedback[index] = QLatin1Char(' ') + QString::number(wrongAnswers[index]);
        enterQuestion(question + 1);
    }

    void enterQuestion(int number)
    {
        question = number;
        current = &quiz.windowAfter(number - 1);
        if (finished())
            return;
        // The window manager activates the window that the quiz shows; offscreen it is done here.
        QApplication::setActiveWindow(current);
        for (int option = 1; option <= 3; ++option)
            options[std::size_t(option - 1)] = QuizDriver::option(*current, option);
        next = pushButton(*current);
        feedbackLabel = label(*current, 2);
        selected = 0;
        focus = focusOnNext;
        tabStop = 0;
    }

    QString mismatch() const
    {
        const QWidgetList shown = shownWindows();
        if (shown != QWidgetList{current}) {
            QStringList titles;
            for (const QWidget *window : shown)
                titles << window->windowTitle();
            return QStringLiteral("windows shown: \"%1\", expected only \"%2\"")
                    .arg(titles.join(QStringLiteral("\", \"")), current->windowTitle());
        }
        if (finished())
            return {};
        for (int option = 1; option <= 3; ++option) {
            if (options[std::size_t(option - 1)]->isChecked() != (option == selected))
                return QStringLiteral("question %1: option %2 is %3").arg(question).arg(option)
                        .arg(option == selected ? QStringLiteral("not selected") : QStringLiteral("selected"));
        }
        if (QApplication::focusWidget() != focusWidget())
            return QStringLiteral("question %1: the focus is on %2, expected on %3").arg(question)
                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"),
                         focusWidget()->objectName());
        const QString &expected = feedback[std::size_t(question - 1)];
        if (feedbackLabel->text() != expected)
            return QStringLiteral("question %1 reads \"%2\", expected \"%3\"").arg(question).arg(feedbackLabel->text(), expected);
        return {};
    }

    QWidget *focusWidget() const
    {
        if (focus == focusOnNext)
            return next;
        if (focus == focusOnPicture)
            return picture(*current);
        return options[std::size_t(focus - 1)];
    }

    QRandomGenerator random;
    const ActionWeights &weights;
    const int weightTotal;
    std::vector<Step> steps;

    Quiz quiz;
    std::array<int, questionCount> wrongAnswers{};
    std::array<QString, questionCount> feedback{};

    int question = 0; // questionCount + 1 once the result window shows
    QWidget *current = nullptr;
    std::array<QRadioButton *, 3> options{};
    QPushButton *next = nullptr;
    QLabel *feedbackLabel = nullptr;
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    std::optional<Step> lastClick; // none yet; else what the click before aimed at
    QPointF lastPress;             // on the screen
    int runQuestion = 0;           // where the latest run of clicks began

    int selected = 0; // no option
    int focus = focusOnNext;
    int tabStop = 0; // no option has had the focus yet
};

} // namespace

Q_DECLARE_METATYPE(ActionWeights)

class RandomisedTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheModel_data();
    void followsTheModel();
};

void RandomisedTest::followsTheModel_data()
{
    QTest::addColumn<quint32>("firstSeed");
    QTest::addColumn<int>("sequences");
    QTest::addColumn<ActionWeights>("weights");

    // Weights in Action's order: click option, arrow, Tab, Shift+Tab, click Далее, Space, Return,
    // click again.
    QTest::newRow("mouse") << 1000u << 1000 << ActionWeights{3, 0, 0, 0, 2, 0, 0, 1};
    QTest::newRow("keyboard") << 2000u << 500 << ActionWeights{0, 3, 2, 2, 0, 3, 1, 0};
    QTest::newRow("mouse and keyboard") << 3000u << 1000 << ActionWeights{2, 2, 1, 1, 2, 2, 1, 1};
    // Many presses of "Далее" on each wrong selection: totals well past 24, negative grades.
    QTest::newRow("hasty") << 4000u << 500 << ActionWeights{1, 1, 0, 0, 4, 2, 1, 2};
}

void RandomisedTest::followsTheModel()
{
    QFETCH(quint32, firstSeed);
    QFETCH(int, sequences);
    QFETCH(ActionWeights, weights);

    for (quint32 seed = firstSeed; seed < firstSeed + quint32(sequences); ++seed) {
        {
            Sequence sequence(seed, weights);
            QString fault;
            int step = 0;
            while (fault.isEmpty() && step < stepLimit && !sequence.finished()) {
                ++step;
                fault = sequence.step();
            }
            if (fault.isEmpty())
                fault = sequence.finalMismatch();
            // The message is made only for a failure: the trace is long.
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, after step %2: %3\nsteps: %4")
                                                   .arg(seed).arg(step).arg(fault, sequence.trace())));
        }
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(),
                 qPrintable(QStringLiteral("seed %1 left a window behind").arg(seed)));
    }
}

QTEST_MAIN(RandomisedTest)
#include "tst_randomised.moc"
