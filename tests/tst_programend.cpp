// The ways the program ends, each run in a child process of this test: "Выход", a window's
// close box, and the overflow of a question's count of wrong answers.
#include "resultwindow.h"
#include "quiz.h"
#include "quizdriver.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>

using namespace QuizDriver;

namespace {

// Plays two parts in one program. With the environment variable set, main runs that single
// scenario on a quiz; without it, main runs the test table, and ends() starts this same executable
// again for each row with the variable filled in. The child's standard output and the way it exits
// are what ends() judges by. A scenario that outlives its ending action writes the survived text,
// which fails the row.
const char scenarioVariable[] = "QUIZ_END_SCENARIO";
const char survived[] = "the process went on";

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void clickWrongTimes(QuestionWindow &window, int wrongOption, int times)
{
    clickOption(window, wrongOption);
    for (int click = 0; click < times; ++click)
        pushButton(window)->click();
}

// When the message box comes up, writes out what the window's feedback label shows behind
// it and the message, and dismisses it.
void reportMessageBoxWhenShown(const QuestionWindow &window)
{
    // Has to be queued before the click that overflows: a modal box holds that click until it is
    // dismissed, and the timer fires in the box's own event loop. With no message box active it
    // writes nothing.
    QTimer::singleShot(0, [&window] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            out() << "label: [" << window.feedbackText() << "] message: " << box->text() << Qt::endl;
            box->accept();
        }
    });
}

// Runs one way to end in this process, and returns only if the program did not end.
int runScenario(const QByteArray &scenario)
{
    Quiz quiz;
    quiz.start();
    QuestionWindow &first = quiz.question(1);
    if (scenario == "count-to-limit") {
        clickWrongTimes(first, 1, 32767);
        clickOption(first, keyedOption(1));
        clickNext(first);
        out() << "count: [" << first.feedbackText() << ']' << Qt::endl;
        // Returns before the survived text is written, because this scenario is meant to go on:
        // 32767 wrong answers still give a plain count.
        return 0;
    }
    if (scenario == "overflow") {
        // The counted clicks show "?"; the one that overflows shows its own mark first.
        clickWrongTimes(first, 1, 32767);
        clickOption(first, 3);
        reportMessageBoxWhenShown(first);
        clickNext(first);
    } else if (scenario == "close-question") {
        first.close();
    } else {
        // With no wrong answers the grade is (20 - 0) / 4 = 5. It is written before the ending
        // action, so the parent can tell that the result window was reached.
        answerKeyedUpTo(quiz, questionCount);
        Form11 &result = quiz.result();
        out() << "grade: [" << result.gradeText() << ']' << Qt::endl;
        if (scenario == "exit-click")
            clickNext(result);
        else if (scenario == "exit-key")
            QTest::keyClick(pushButton(result), Qt::Key_Space);
        else if (scenario == "close-result")
            result.close();
    }
    out() << survived << Qt::endl;
    return 0;
}

} // namespace

class ProgramEndTest : public QObject
{
    Q_OBJECT

private slots:
    void ends_data();
    void ends();
};

void ProgramEndTest::ends_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    QTest::newRow("32767 wrong answers are all counted") << QByteArray("count-to-limit") << 0
                                                         << "count: [ 32767]\n";
    QTest::newRow("one more is an overflow") << QByteArray("overflow") << EXIT_FAILURE
                                             << "label: [???] message: Переполнение";
    QTest::newRow("Выход clicked") << QByteArray("exit-click") << 0 << "grade: [ 5]\n";
    QTest::newRow("Выход from the keyboard") << QByteArray("exit-key") << 0 << "grade: [ 5]\n";
    QTest::newRow("a question closed by its frame") << QByteArray("close-question") << 0 << "";
    QTest::newRow("the result closed by its frame") << QByteArray("close-result") << 0 << "grade: [ 5]\n";
}

void ProgramEndTest::ends()
{
    QFETCH(QByteArray, scenario);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(scenarioVariable), QString::fromLatin1(scenario));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString printed = QString::fromUtf8(child.readAllStandardOutput());

    // Checked before the exit code, which means nothing if the child crashed.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    QVERIFY2(output.isEmpty() || printed.startsWith(output), qPrintable(printed));
    // Exit code 0 alone proves nothing, since runScenario also returns 0 when the program went on.
    if (scenario != "count-to-limit")
        QVERIFY2(!printed.contains(QLatin1String(survived)), qPrintable(printed));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QByteArray scenario = qgetenv(scenarioVariable);
    // No exec() runs here, so an ending that only asked the event loop to quit would return to the
    // scenario and be reported as survival.
    if (!scenario.isEmpty())
        return runScenario(scenario);
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programend.moc"
