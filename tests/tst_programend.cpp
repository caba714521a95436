// The ways the program ends, each run in a child process of this test: "Выход", a window's
// close box, the overflow of a question's count of wrong answers, and a start with no display
// to open.
#include "displaycheck.h"
#include "resultwindow.h"
#include "quiz.h"
#include "quizdriver.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

using namespace QuizDriver;

namespace {

// Plays two parts in one program. With the environment variable set, main runs that single
// scenario on a quiz; without it, main runs the test table, and ends() starts this same executable
// again for each row with the variable filled in. The child's standard output and the way it exits
// are what ends() judges by. A scenario that outlives its ending action writes the survived text,
// which fails the row.
const char scenarioVariable[] = "QUIZ_END_SCENARIO";
const char survived[] = "the process went on";

// What decides whether Qt opens an X11 display and which; each case of a start without one
// sets its own.
const char *const displayVariables[] = {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};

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

// Sets the "NAME=value" entries, with the other variables that decide the display unset.
void setDisplayEnvironment(const QByteArrayList &entries)
{
    for (const char *name : displayVariables)
        qunsetenv(name);
    for (const QByteArray &entry : entries) {
        const qsizetype equals = entry.indexOf('=');
        qputenv(entry.left(equals).constData(), entry.mid(equals + 1));
    }
}

// Displays that no X server serves: neither a socket nor a lock file has their numbers.
QByteArrayList displaysWithoutServer(int count)
{
    QByteArrayList displays;
    for (int number = 4242; displays.size() < count; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            displays.append(':' + QByteArray::number(number));
    }
    return displays;
}

} // namespace

class ProgramEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void ends_data();
    void ends();

    // The environment and arguments of each case, with the display that the problem names
    // (the variable, where it is not set); none where the quiz is to start.
    void whyNoDisplay_data();
    void whyNoDisplay();
    void endsWithoutDisplay_data();
    void endsWithoutDisplay();

private:
    std::vector<std::pair<const char *, std::optional<QByteArray>>> ownDisplayEnvironment;
};

void ProgramEndTest::initTestCase()
{
    for (const char *name : displayVariables)
        ownDisplayEnvironment.emplace_back(
            name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
}

void ProgramEndTest::cleanup()
{
    for (const auto &[name, value] : ownDisplayEnvironment) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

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

void ProgramEndTest::whyNoDisplay_data()
{
#if !QT_CONFIG(xcb)
    QSKIP("Only Qt's X11 platform opens a display that may be missing.");
#endif
    QTest::addColumn<QByteArrayList>("environment");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("named");

    const QByteArrayList noServer = displaysWithoutServer(2);
    const QString notSet = QStringLiteral("DISPLAY");
    const QString none;

    QTest::newRow("DISPLAY not set") << QByteArrayList() << QByteArrayList() << notSet;
    QTest::newRow("DISPLAY empty") << QByteArrayList{"DISPLAY="} << QByteArrayList() << notSet;
    QTest::newRow("DISPLAY at no server") << QByteArrayList{"DISPLAY=" + noServer[0]} << QByteArrayList()
                                          << QString::fromLatin1(noServer[0]);
    QTest::newRow("-platform offscreen") << QByteArrayList() << QByteArrayList{"-platform", "offscreen"} << none;
    QTest::newRow("--platform offscreen") << QByteArrayList() << QByteArrayList{"--platform", "offscreen"} << none;
    QTest::newRow("QT_QPA_PLATFORM offscreen") << QByteArrayList{"QT_QPA_PLATFORM=offscreen"} << QByteArrayList()
                                               << none;
    QTest::newRow("QT_QPA_PLATFORM xcb") << QByteArrayList{"QT_QPA_PLATFORM=xcb"} << QByteArrayList() << notSet;
    QTest::newRow("QT_QPA_PLATFORM empty") << QByteArrayList{"QT_QPA_PLATFORM="} << QByteArrayList() << notSet;
    QTest::newRow("-platform before QT_QPA_PLATFORM")
        << QByteArrayList{"QT_QPA_PLATFORM=offscreen"} << QByteArrayList{"-platform", "xcb"} << notSet;
    QTest::newRow("xcb with plugin arguments") << QByteArrayList{"QT_QPA_PLATFORM=xcb:foo"} << QByteArrayList()
                                               << notSet;
    QTest::newRow("xcb with a fallback") << QByteArrayList{"QT_QPA_PLATFORM=xcb;offscreen"} << QByteArrayList()
                                         << none;
    QTest::newRow("WAYLAND_DISPLAY set") << QByteArrayList{"WAYLAND_DISPLAY=wayland-0"} << QByteArrayList() << none;
    QTest::newRow("a Wayland session") << QByteArrayList{"XDG_SESSION_TYPE=wayland"} << QByteArrayList() << none;
    QTest::newRow("xcb chosen in a Wayland session")
        << QByteArrayList{"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=xcb"} << QByteArrayList() << notSet;
    QTest::newRow("-display before DISPLAY") << QByteArrayList{"DISPLAY=" + noServer[1]}
                                             << QByteArrayList{"-display", noServer[0]}
                                             << QString::fromLatin1(noServer[0]);
    QTest::newRow("--display with DISPLAY not set") << QByteArrayList() << QByteArrayList{"--display", noServer[0]}
                                                    << QString::fromLatin1(noServer[0]);
}

void ProgramEndTest::whyNoDisplay()
{
    QFETCH(QByteArrayList, environment);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, named);

    setDisplayEnvironment(environment);
    std::vector<const char *> argv{"quiz"};
    for (const QByteArray &argument : arguments)
        argv.push_back(argument.constData());
    const std::optional<QString> problem = displayProblem(int(argv.size()), argv.data());

    QCOMPARE(problem.has_value(), !named.isEmpty());
    if (problem)
        QVERIFY2(problem->contains(named), qPrintable(*problem));
}

void ProgramEndTest::endsWithoutDisplay_data()
{
#if !QT_CONFIG(xcb)
    QSKIP("Only Qt's X11 platform opens a display that may be missing.");
#endif
    QTest::addColumn<QByteArrayList>("environment");
    QTest::addColumn<QString>("named");

    const QByteArray noServer = displaysWithoutServer(1).first();
    QTest::newRow("DISPLAY not set") << QByteArrayList() << QStringLiteral("DISPLAY");
    QTest::newRow("DISPLAY at no server") << QByteArrayList{"DISPLAY=" + noServer} << QString::fromLatin1(noServer);
}

// The built program, as a user starts it where no display opens: a message, not an abort.
void ProgramEndTest::endsWithoutDisplay()
{
    QFETCH(QByteArrayList, environment);
    QFETCH(QString, named);

    setDisplayEnvironment(environment);
    QProcess quiz;
    quiz.start(QStringLiteral(QUIZ_EXECUTABLE), {});
    QVERIFY(quiz.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(quiz.readAllStandardError());

    QCOMPARE(quiz.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quiz.exitCode(), EXIT_FAILURE);
    QVERIFY2(errors.startsWith(QLatin1String("quiz: ")) && errors.count(u'\n') == 1 && errors.endsWith(u'\n'),
             qPrintable(errors));
    QVERIFY2(errors.contains(named), qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String("Reinstalling")), qPrintable(errors));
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
