// The whole quiz, from the start-up window through the ten questions to the grade.
#include "resultwindow.h"
#include "quiz.h"
#include "quizdriver.h"
#include "textcontrast.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <memory>

using namespace QuizDriver;

using WrongAnswers = std::array<int, questionCount>;
// The alias is needed because the comma in std::array<int, questionCount> would split the macro's
// argument. The declaration lets the array travel through QTest's data table as a column.
Q_DECLARE_METATYPE(WrongAnswers)

namespace {

// Gives the question its wrong answers, the two wrong options in turn, then the keyed one.
// Long runs use the button's own click, which runs the same handler without the mouse.
void answer(QuestionWindow &window, int question, int wrongAnswers)
{
    const int wrong[] = {shortMarkOption(question), longMarkOption(question)};
    for (int click = 0; click < wrongAnswers; ++click) {
        const int chosen = wrong[click % 2];
        if (!option(window, chosen)->isChecked())
            clickOption(window, chosen);
        if (wrongAnswers > 100)
            pushButton(window)->click();
        else
            clickNext(window);
    }
    clickOption(window, keyedOption(question));
    clickNext(window);
}

// Question numbers count from 1 and the array from 0, so {{3, 1}} sets counts[2] to 1. Questions
// not named stay at zero, a question named twice keeps its last count, and numbers must lie within
// 1 to questionCount because the index is not checked.
WrongAnswers onQuestions(std::initializer_list<std::pair<int, int>> questionAndCount)
{
    WrongAnswers counts{};
    for (const auto &[question, count] : questionAndCount)
        counts[std::size_t(question - 1)] = count;
    return counts;
}

// The scheme with another background for the windows and everything else as it is.
QPalette withWindowColour(QPalette scheme, const QColor &window)
{
    scheme.setColor(QPalette::Window, window);
    return scheme;
}

// qt6ct's "darker" colour scheme, in the roles that the quiz's windows draw with.
QPalette darkerScheme(const QPalette &lightScheme)
{
    QPalette scheme = withWindowColour(lightScheme, QColor(0x22, 0x20, 0x20));
    scheme.setColor(QPalette::WindowText, Qt::white);
    scheme.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    scheme.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    return scheme;
}

// Checks the label's text colour as set, for an active window and an inactive one, and as the
// window draws it: the pixel of the label that stands out most from the background (taken at
// the label's corner, which no glyph reaches) is in that colour and reaches 4.5 : 1.
void verifyReadable(QWidget &window, const QLabel &label, const QColor &text)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        QCOMPARE(label.palette().color(group, QPalette::WindowText), text);
    const QImage drawn = window.grab().toImage();
    const QRect area = label.geometry();
    const QColor background = drawn.pixelColor(area.topLeft());
    QColor strongest = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (contrastRatio(pixel, background) > contrastRatio(strongest, background))
                strongest = pixel;
        }
    }
    QCOMPARE(strongest, text);
    QVERIFY2(contrastRatio(strongest, background) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2").arg(strongest.name(), background.name())));
}

} // namespace

class WholeQuizTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gradesTheQuiz_data();
    void gradesTheQuiz();
    void readsCountsWhileQuestion10IsStillShown();
    void laysOutResultWindow();
    void showsLowestGradeWhole();
    void keepsLabelsReadableOnEachScheme_data();
    void keepsLabelsReadableOnEachScheme();

private:
    Form11 &finish(const WrongAnswers &counts);

    std::unique_ptr<Quiz> quiz;
    QPalette lightScheme;
};

void WholeQuizTest::initTestCase()
{
    lightScheme = QApplication::palette();
}

void WholeQuizTest::init()
{
    quiz = std::make_unique<Quiz>();
    quiz->start();
}

void WholeQuizTest::cleanup()
{
    quiz.reset();
    QApplication::setPalette(lightScheme);
}

Form11 &WholeQuizTest::finish(const WrongAnswers &counts)
{
    for (int question = 1; question <= questionCount; ++question)
        answer(quiz->question(question), question, counts[std::size_t(question - 1)]);
    return quiz->result();
}

// The expected grades all fit 5 minus a quarter of the total of wrong answers, cut towards zero:
// 17 gives 0.75 and 23 gives -0.75, both shown as 0, while 24 gives -1. A grade that is not
// negative has a blank where the minus would stand.
void WholeQuizTest::gradesTheQuiz_data()
{
    QTest::addColumn<WrongAnswers>("wrongAnswers");
    QTest::addColumn<QString>("grade");

    QTest::newRow("none wrong") << WrongAnswers{} << " 5";
    QTest::newRow("1") << onQuestions({{3, 1}}) << " 4";
    QTest::newRow("4") << onQuestions({{1, 2}, {10, 2}}) << " 4";
    QTest::newRow("5 on one question") << onQuestions({{6, 5}}) << " 3";
    QTest::newRow("5 over five questions") << onQuestions({{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}}) << " 3";
    QTest::newRow("16") << onQuestions({{2, 8}, {8, 8}}) << " 1";
    QTest::newRow("17") << onQuestions({{4, 17}}) << " 0";
    QTest::newRow("23") << onQuestions({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 5}}) << " 0";
    QTest::newRow("24") << onQuestions({{9, 12}, {10, 12}}) << "-1";
    QTest::newRow("28") << onQuestions({{5, 14}, {6, 14}}) << "-2";
    QTest::newRow("wrong right before the keyed answer on 10") << onQuestions({{10, 1}}) << " 4";
    WrongAnswers mostPossible;
    // Ten times 32767 is 327670, and 5 - 81917.5 is -81912.5, cut to -81912.
    mostPossible.fill(32767);
    QTest::newRow("32767 on every question") << mostPossible << "-81912";
}

void WholeQuizTest::gradesTheQuiz()
{
    QFETCH(WrongAnswers, wrongAnswers);
    QFETCH(QString, grade);

    for (int question = 1; question <= questionCount; ++question) {
        // Comparing the whole list also catches an earlier question left open beside the current
        // one.
        QCOMPARE(shownWindows(), QWidgetList{&quiz->question(question)});
        answer(quiz->question(question), question, wrongAnswers[std::size_t(question - 1)]);
    }
    Form11 &result = quiz->result();
    // The counts are read after the last answer, so each question must still hold its own once its
    // window is hidden.
    for (int question = 1; question <= questionCount; ++question) {
        QCOMPARE(quiz->question(question).feedbackText(),
                 QLatin1Char(' ') + QString::number(wrongAnswers[std::size_t(question - 1)]));
    }
    QCOMPARE(shownWindows(), QWidgetList{&result});
    QCOMPARE(result.gradeText(), grade);
    QCOMPARE(label(result, 2)->text(), grade);
}

// Notes, at the result window's first show, what the hand-over of question 10 left standing.
class ResultShowWatcher : public QObject
{
public:
    explicit ResultShowWatcher(QWidget &question10) : question10(question10) {}

    // Stays false if no Form11 is shown while the filter is installed, so the test fails then as
    // well.
    bool question10Shown = false;
    QString question10Label;
    QString gradeWhenShown;

protected:
    // Installed on the application, this is offered other objects' events too, so the cast picks
    // out the result window. Show arrives while the hand-over is still running, and returning
    // false lets it go on to the window.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<Form11 *>(watched)) {
            question10Shown = question10.isVisible();
            question10Label = label(question10, 2)->text();
            gradeWhenShown = static_cast<Form11 *>(watched)->gradeText();
        }
        return false;
    }

private:
    QWidget &question10;
};

void WholeQuizTest::readsCountsWhileQuestion10IsStillShown()
{
    answerKeyedUpTo(*quiz, questionCount - 1);
    QuestionWindow &last = quiz->question(questionCount);
    ResultShowWatcher watcher(last);
    // Has to be in place before the answer, since the result window is shown during its last
    // click.
    qApp->installEventFilter(&watcher);
    answer(last, questionCount, 5);
    qApp->removeEventFilter(&watcher);

    QVERIFY(watcher.question10Shown);
    QCOMPARE(watcher.question10Label, QStringLiteral(" 5"));
    QCOMPARE(watcher.gradeWhenShown, QStringLiteral(" 3"));
    QVERIFY(!last.isVisible());
}

void WholeQuizTest::laysOutResultWindow()
{
    Form11 &result = finish(WrongAnswers{});
    QCOMPARE(result.windowTitle(), QStringLiteral("Результат"));
    QCOMPARE(result.size(), QSize(525, 238));
    QCOMPARE(label(result, 1)->geometry(), QRect(202, 59, 121, 25));
    QCOMPARE(label(result, 1)->text(), QStringLiteral("Результат:"));
    QCOMPARE(label(result, 2)->geometry(), QRect(240, 99, 49, 33));
    QCOMPARE(pushButton(result)->geometry(), QRect(224, 147, 81, 33));
    QCOMPARE(pushButton(result)->text(), QStringLiteral("Выход"));
    // The search takes in children at every depth, so a widget beyond the two labels and the
    // button fails the test.
    QCOMPARE(result.findChildren<QWidget *>().size(), 3);

    const QFont headingFont = label(result, 1)->font();
    const QFont gradeFont = label(result, 2)->font();
    const QFont buttonFont = pushButton(result)->font();
    // QFontInfo tells the family really used, so a substituted font fails here even though the
    // QFont still names the requested one.
    QCOMPARE(QFontInfo(headingFont).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(headingFont.pointSizeF(), 14.25);
    QCOMPARE(buttonFont.pointSizeF(), 14.25);
    QCOMPARE(buttonFont.weight(), QFont::Normal);
    QCOMPARE(gradeFont.pointSizeF(), 20.25);
    QCOMPARE(gradeFont.weight(), QFont::Bold);
    for (int number = 1; number <= 2; ++number) {
        QCOMPARE(label(result, number)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label(result, number)->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(result.focusWidget(), pushButton(result));
}

void WholeQuizTest::showsLowestGradeWhole()
{
    WrongAnswers mostPossible;
    mostPossible.fill(32767);
    Form11 &result = finish(mostPossible);
    const QLabel *grade = label(result, 2);
    QCOMPARE(grade->text(), QStringLiteral("-81912"));
    QVERIFY(grade->width() >= grade->fontMetrics().horizontalAdvance(grade->text()));
    // The label may widen for the long text, but only around its usual middle: that rectangle's
    // centre is at x = 264, and one pixel either way allows for whole-number geometry.
    QVERIFY(qAbs(grade->geometry().center().x() - QRect(240, 99, 49, 33).center().x()) <= 1);
    QVERIFY(result.rect().contains(grade->geometry()));
}

void WholeQuizTest::keepsLabelsReadableOnEachScheme_data()
{
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light: black as ever") << lightScheme << QColor(Qt::black);
    QTest::newRow("darker") << darkerScheme(lightScheme) << QColor(Qt::white);
    // Black still reaches 4.5 : 1 on grey 117, though white would stand out more; on 116 not.
    QTest::newRow("grey 117: black") << withWindowColour(lightScheme, QColor(117, 117, 117)) << QColor(Qt::black);
    QTest::newRow("grey 116: white") << withWindowColour(lightScheme, QColor(116, 116, 116)) << QColor(Qt::white);
    // Luminance weighs the channels as the eye does: red is lighter than its grey, blue darker.
    QTest::newRow("red: black") << withWindowColour(lightScheme, QColor(Qt::red)) << QColor(Qt::black);
    QTest::newRow("blue: white") << withWindowColour(lightScheme, QColor(Qt::blue)) << QColor(Qt::white);
}

void WholeQuizTest::keepsLabelsReadableOnEachScheme()
{
    QFETCH(QPalette, scheme);
    QFETCH(QColor, text);

    // The user switches to the scheme while question 1 is shown, then answers it wrongly.
    QApplication::setPalette(scheme);
    QCoreApplication::processEvents();
    QuestionWindow &first = quiz->question(1);
    clickOption(first, shortMarkOption(1));
    clickNext(first);
    QCOMPARE(label(first, 2)->text(), QStringLiteral("?"));
    verifyReadable(first, *label(first, 2), text);
    if (QTest::currentTestFailed())
        return;

    // The result window is made under the scheme.
    answerKeyedUpTo(*quiz, questionCount);
    Form11 &result = quiz->result();
    for (int number = 1; number <= 2; ++number) {
        verifyReadable(result, *label(result, number), text);
        if (QTest::currentTestFailed())
            return;
    }

    // And back to the light scheme while the result is shown.
    QApplication::setPalette(lightScheme);
    QCoreApplication::processEvents();
    for (int number = 1; number <= 2; ++number)
        QCOMPARE(label(result, number)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

QTEST_MAIN(WholeQuizTest)
#include "tst_wholequiz.moc"
