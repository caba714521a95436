// The built program on an X server of its own with a window manager: answered by pointer clicks
// at the places the question table gives, and checked on screenshots against the embedded
// pictures and against the labels' text as Qt renders it.
#include "activecaptiontext.h"
#include "desktop/xsession.h"
#include "optionbutton.h"
#include "quizcontrols.h"
#include "textcontrast.h"
#include "questiontable.h"
#include "twips.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

// Question 6, the widest window, still fits at twice its size with its frame.
constexpr QSize screenSize(1920, 1200);

// These are upper limits: each wait returns as soon as its condition holds, so larger values slow
// down only failing runs.
constexpr int windowTimeoutMs = 10000;
constexpr int screenTimeoutMs = 5000;
constexpr int exitTimeoutMs = 5000;

// Twips that every question window shares.
constexpr QSize optionSize(255, 255);
// The test states the sizes of the controls itself, so a change to them in the program has to be
// made here as well.
constexpr QSize nextButtonSize(1215, 495);
constexpr QSize feedbackLabelSize(735, 495);

// The result window, in logical pixels.
constexpr QSize resultClientArea = Twips::toPixels(QSize(7875, 3570));
// With 15 twips to a pixel the heading comes to 202,59 with size 121x25, and the grade below it to
// 240,99 with size 49x33.
constexpr QRect resultHeading = Twips::toPixels(QPoint(3030, 878), QSize(1815, 375));
constexpr QRect resultGrade = Twips::toPixels(QPoint(3600, 1478), QSize(735, 495));
constexpr QRect exitButton = Twips::toPixels(QPoint(3360, 2198), QSize(1215, 495));

const char darkSchemeFile[] = "/usr/share/qt6ct/colors/darker.conf";

// Set to a folder, it keeps a screenshot of every window the test has checked, for a look.
const char screenshotFolderVariable[] = "QUIZ_DESKTOP_SCREENSHOTS";

QFont timesNewRoman(qreal points, QFont::Weight weight)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

// Family, sizes and weights have to equal those of the program's labels, because the labels are
// compared pixel by pixel.
const QFont headingFont = timesNewRoman(14.25, QFont::Normal);
const QFont feedbackFont = timesNewRoman(20.25, QFont::Bold);

// Options are numbered from 1, the table's entries from 0.
QRect optionRect(const QuestionRow &row, int option)
{
    return Twips::toPixels(row.options[std::size_t(option - 1)], optionSize);
}

QRect nextButtonRect(const QuestionRow &row)
{
    return Twips::toPixels(row.nextButton, nextButtonSize);
}

// The box starts at the window's top-left corner. It is cut to the client area, since nothing
// beyond that can appear on a screenshot.
QRect pictureBoxShown(const QuestionRow &row)
{
    return QRect(QPoint(), Twips::toPixels(row.pictureBox))
        .intersected(QRect(QPoint(), Twips::toPixels(row.clientArea)));
}

QRect feedbackLabelRect(const QuestionRow &row)
{
    return Twips::toPixels(row.feedbackLabel, feedbackLabelSize);
}

// The part of the feedback label that the picture box, stacked above it, leaves to be seen.
QRect feedbackLabelShown(const QuestionRow &row)
{
    QRect shown = feedbackLabelRect(row);
    const QRect box = pictureBoxShown(row);
    // The cut keeps the label's full width and drops its rows down to the box's bottom edge: with
    // a box that ends at row 199, the visible part starts at row 200.
    if (shown.intersects(box))
        shown.setTop(box.bottom() + 1);
    return shown;
}

int optionWithRole(const QuestionRow &row, AnswerRole role)
{
    // The position in the row's answers, counted from 1, is the number in the option's object
    // name.
    return int(std::find(row.answers.begin(), row.answers.end(), role) - row.answers.begin()) + 1;
}

// Meant for the two wrong roles only: any role but ShortMark, the keyed one included, gives the
// long mark.
QString markOf(AnswerRole role)
{
    return role == AnswerRole::ShortMark ? QStringLiteral("?") : QStringLiteral("???");
}

QString colourName(QRgb colour)
{
    return QColor(colour).name();
}

// The label text as the program's labels draw it on a window of that background and colour
// scheme, at the scale factor.
QImage renderedLabel(const QString &text, const QFont &font, QSize size, QPalette scheme, QRgb background, int scale)
{
    QWidget window;
    scheme.setColor(QPalette::Window, QColor(background));
    window.setPalette(scheme);
    window.setAutoFillBackground(true);
    window.resize(size);
    makeCentredLabel(&window, QStringLiteral("Label"), QRect(QPoint(), size), font)->setText(text);
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    window.render(&image);
    return image;
}

// A colour scheme of qt6ct's: the colours of each colour group in the order of the roles.
QPalette paletteOfScheme(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("ColorScheme"));
    QPalette palette;
    const std::pair<QPalette::ColorGroup, const char *> groups[] = {
        {QPalette::Active, "active_colors"}, {QPalette::Inactive, "inactive_colors"}, {QPalette::Disabled, "disabled_colors"}};
    for (const auto &[group, key] : groups) {
        const QStringList colours = file.value(QLatin1String(key)).toStringList();
        for (int role = 0; role < int(colours.size()) && role < QPalette::NColorRoles; ++role)
            palette.setColor(group, QPalette::ColorRole(role), QColor(colours[role].trimmed()));
    }
    return palette;
}

QString fileTag(const QString &text)
{
    // Each run of characters other than ASCII letters and digits becomes one dash, so "keyed at
    // once, Выход, scale 1" turns into "keyed-at-once-scale-1".
    return QString(text).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
}

} // namespace

// The wrong options a run chooses on each question, one after the other, before the keyed one.
using WrongChoices = std::array<QList<AnswerRole>, questionCount>;
// Qt Test keeps the columns of its data tables in QVariant, which has to know the type.
Q_DECLARE_METATYPE(WrongChoices)

// The desktop's colour scheme, as qt6ct gives it to the program: Qt's own, or qt6ct's "darker".
enum class Scheme {
    Light,
    Dark,
};
Q_DECLARE_METATYPE(Scheme)

enum class Ending {
    ExitButton,
    CloseBox,
};
Q_DECLARE_METATYPE(Ending)

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void answersTheQuiz_data();
    void answersTheQuiz();
    void closingAQuestionEndsTheProgram_data();
    void closingAQuestionEndsTheProgram();
    void selectsOnTheWholeSquare_data();
    void selectsOnTheWholeSquare();
    void keepsLargeWindowsReachableOnASmallScreen();
    void dropsClicksCarriedIntoTheNextWindow_data();
    void dropsClicksCarriedIntoTheNextWindow();

private:
    // A top-level window of the program as the X server has it, in screen pixels.
    struct ShownWindow
    {
        // The id is kept as the text that the X tools print and take back as an argument.
        QString id;
        QRect client;
        QMargins frame;
    };

    void startQuiz(int scaleFactor, Scheme scheme = Scheme::Light);
    void showQuestion(int number, ShownWindow *window, std::array<QImage, 3> *unselected);
    QString choose(const ShownWindow &window, const QuestionRow &row, const std::array<QImage, 3> &unselected,
                   int option, QPoint inSquare);
    void answerQuestion(int number, const QList<AnswerRole> &wrongChoices);
    void answerQuestions(int lastQuestion, const WrongChoices &wrongChoices = {});
    void checkResultWindow(const QString &grade, ShownWindow *window);
    void endAtResult(const QString &grade, Ending ending);
    void checkPlacement(const ShownWindow &window, QSize logicalClientArea);
    void expectCleanExit();

    // Both waits return an empty text on success and otherwise a description of what was last
    // wrong.
    QString waitForWindow(const QString &title, ShownWindow *window);
    QString waitForScreen(const ShownWindow &window, const std::function<QString(const QImage &)> &check,
                          QImage *screen = nullptr);

    QRect inShot(const ShownWindow &window, const QRect &logical) const;
    QRect onScreen(const ShownWindow &window, const QRect &logical) const;
    int squareSide() const;
    QPoint middleOf(const ShownWindow &window, const QRect &logical) const;
    QRgb windowBackground(const QImage &screen, const ShownWindow &window) const;
    QImage expectedPictureBox(const QuestionRow &row, const QImage &picture, QRgb background) const;
    QString pictureMismatch(const QImage &screen, const ShownWindow &window, const QuestionRow &row,
                            const QImage &picture) const;
    QString labelMismatch(const QImage &screen, const ShownWindow &window, const QRect &label, const QRect &shown,
                          const QString &text, const QFont &font) const;
    QString contrastShortfall(const QImage &screen, const ShownWindow &window, const QRect &shown) const;
    QString selectionMismatch(const QImage &screen, const ShownWindow &window, const QuestionRow &row,
                              const std::array<QImage, 3> &unselected, int selected) const;

    QString quizReport();
    QString saveForDiagnosis(const QImage &screen);
    void keepForLooking(const QImage &screen, const QString &what);

    XSession desktop;
    std::unique_ptr<XSession> smallScreen; // started by the first test that needs it
    XSession *session = &desktop;          // where the program under test is started
    QTemporaryDir darkSchemeConfig;        // qt6ct's settings for the dark scheme
    QPalette schemePalette;                // the colours the program is started with
    std::unique_ptr<QProcess> quiz;
    // Everything the program has written so far in this row. Reading from the process empties its
    // buffer, so the pieces are collected here.
    QByteArray quizOutput;
    // Screen pixels per logical pixel in the current row.
    int scale = 1;
};

void DesktopTest::initTestCase()
{
    const QString problem = desktop.start(screenSize, QStringLiteral(QUIZ_OPENBOX_CONFIG));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QVERIFY2(QFile::exists(QString::fromLatin1(darkSchemeFile)), darkSchemeFile);
    QVERIFY(darkSchemeConfig.isValid() && QDir(darkSchemeConfig.path()).mkpath(QStringLiteral("qt6ct")));
    QSettings settings(darkSchemeConfig.filePath(QStringLiteral("qt6ct/qt6ct.conf")), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Appearance"));
    settings.setValue(QStringLiteral("color_scheme_path"), QString::fromLatin1(darkSchemeFile));
    settings.setValue(QStringLiteral("custom_palette"), true);
    settings.setValue(QStringLiteral("style"), QStringLiteral("Fusion"));
}

void DesktopTest::cleanup()
{
    if (quiz && quiz->state() != QProcess::NotRunning) {
        quiz->kill();
        quiz->waitForFinished();
    }
    quiz.reset();
    quizOutput.clear();
    session->restPointer();
    session = &desktop;
}

void DesktopTest::startQuiz(int scaleFactor, Scheme scheme)
{
    scale = scaleFactor;
    quiz = std::make_unique<QProcess>();
    QProcessEnvironment environment = session->clientEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    // As a user's desktop sets it: through the platform theme and the user's settings.
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    schemePalette = QApplication::palette();
    if (scheme == Scheme::Dark) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), darkSchemeConfig.path());
        schemePalette = paletteOfScheme(QString::fromLatin1(darkSchemeFile));
    }
    quiz->setProcessEnvironment(environment);
    quiz->setProcessChannelMode(QProcess::MergedChannels);
    quiz->start(QStringLiteral(QUIZ_EXECUTABLE), {});
    QVERIFY2(quiz->waitForStarted(), qPrintable(quiz->errorString()));
}

QString DesktopTest::quizReport()
{
    // Called again later, this still reports the earlier output, since each reading is added to
    // what was kept.
    quizOutput += quiz->readAll();
    const QString state = quiz->state() == QProcess::NotRunning
                              ? QStringLiteral("the program has ended with status %1").arg(quiz->exitCode())
                              : QStringLiteral("the program runs");
    return state + QStringLiteral(", its output: \"%1\"").arg(QString::fromLocal8Bit(quizOutput).trimmed());
}

QString DesktopTest::saveForDiagnosis(const QImage &screen)
{
    static int saved = 0;
    // The process id and the running number keep the files of several runs, and of several
    // failures in one run, from overwriting each other.
    const QString path = QDir::temp().filePath(QStringLiteral("tst_desktop-%1-%2-%3.png")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(++saved)
                                                   .arg(fileTag(QString::fromLatin1(QTest::currentDataTag()))));
    return screen.save(path) ? path : QStringLiteral("not saved");
}

void DesktopTest::keepForLooking(const QImage &screen, const QString &what)
{
    const QString folder = qEnvironmentVariable(screenshotFolderVariable);
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString name = fileTag(QString::fromLatin1(QTest::currentDataTag())) + QLatin1Char('-') + fileTag(what);
    screen.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QString DesktopTest::waitForWindow(const QString &title, ShownWindow *window)
{
    const QDeadlineTimer deadline(windowTimeoutMs);
    for (;;) {
        if (quiz->state() != QProcess::Running)
            return QStringLiteral("waiting for the window \"%1\": %2").arg(title, quizReport());
        const QStringList shown = session->visibleWindows(quiz->processId());
        QStringList seen;
        for (const QString &id : shown)
            seen << QStringLiteral("%1 \"%2\"").arg(id, session->windowName(id));
        const QString active = session->activeWindow();
        if (shown.size() == 1 && session->windowName(shown[0]) == title && active == shown[0]) {
            window->id = shown[0];
            window->client = session->clientArea(window->id);
            window->frame = session->frameExtents(window->id);
            // Openbox sets the frame's extents once it has framed the window.
            if (window->frame.top() > 0)
                return {};
        }
        if (deadline.hasExpired()) {
            return QStringLiteral("waiting for the window \"%1\", the only one shown and active: shown are [%2], "
                                  "active is %3; %4")
                .arg(title, seen.join(QStringLiteral(", ")), active, quizReport());
        }
        QThread::msleep(20);
    }
}

QString DesktopTest::waitForScreen(const ShownWindow &window, const std::function<QString(const QImage &)> &check,
                                   QImage *screen)
{
    const QDeadlineTimer deadline(screenTimeoutMs);
    const QSize frameSize = window.client.marginsAdded(window.frame).size();
    QImage shot;
    QString problem;
    do {
        shot = session->screenshot(window.id);
        problem = shot.size() != frameSize ? QStringLiteral("no screenshot of the window") : check(shot);
        if (problem.isEmpty()) {
            if (screen)
                *screen = shot;
            return {};
        }
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return problem + QStringLiteral(" (screenshot %1; %2)").arg(saveForDiagnosis(shot), quizReport());
}

// A screenshot holds the window with its frame.
QRect DesktopTest::inShot(const ShownWindow &window, const QRect &logical) const
{
    // The frame's thickness is already in screen pixels and is not scaled. With a frame of 1 at
    // the left and 20 at the top, the logical point 10,5 at scale 2 lies at 21,30 in the
    // screenshot.
    return {QPoint(window.frame.left(), window.frame.top()) + logical.topLeft() * scale, logical.size() * scale};
}

QRect DesktopTest::onScreen(const ShownWindow &window, const QRect &logical) const
{
    return {window.client.topLeft() + logical.topLeft() * scale, logical.size() * scale};
}

// An option button's square, in screen pixels.
int DesktopTest::squareSide() const
{
    return Twips::toPixels(optionSize).width() * scale;
}

QPoint DesktopTest::middleOf(const ShownWindow &window, const QRect &logical) const
{
    const QRect area = onScreen(window, logical);
    return area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
}

QRgb DesktopTest::windowBackground(const QImage &screen, const ShownWindow &window) const
{
    // No control of any window reaches the bottom right corner of its client area.
    return screen.pixel(QPoint(window.frame.left(), window.frame.top()) +
                        QPoint(window.client.width() - 1, window.client.height() - 1));
}

QImage DesktopTest::expectedPictureBox(const QuestionRow &row, const QImage &picture, QRgb background) const
{
    // Where the box is larger than the bitmap, the box's own background shows.
    const QRect box = pictureBoxShown(row);
    QImage ground(box.size(), QImage::Format_RGB32);
    ground.fill(background);
    QPainter(&ground).drawImage(0, 0, picture);
    QImage expected = ground.scaled(box.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    expected.setDevicePixelRatio(scale);
    for (int option = 1; option <= 3; ++option) {
        // Each button covers its whole square with its background.
        OptionButton button(nullptr);
        button.resize(optionRect(row, option).size());
        QPalette palette = schemePalette;
        if (row.optionBackground == OptionBackground::ActiveCaptionText)
            palette.setColor(button.backgroundRole(), activeCaptionTextColour());
        button.setPalette(palette);
        button.render(&expected, optionRect(row, option).topLeft());
    }
    return expected;
}

QString DesktopTest::pictureMismatch(const QImage &screen, const ShownWindow &window, const QuestionRow &row,
                                     const QImage &picture) const
{
    // The background colour is read from the screenshot itself, so the test need not know which
    // colour the program's style gives its windows.
    const QImage expected = expectedPictureBox(row, picture, windowBackground(screen, window));
    const QPoint origin = inShot(window, pictureBoxShown(row)).topLeft();
    for (int y = 0; y < expected.height(); ++y) {
        // Reading a scan line as QRgb needs 32 bits per pixel in both images: screenshots are
        // converted to Format_RGB32 when taken, and the expected image is made in it.
        const auto *shown = reinterpret_cast<const QRgb *>(screen.constScanLine(origin.y() + y)) + origin.x();
        const auto *wanted = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            // The highest byte of a pixel carries no colour in this format and is masked out on
            // both sides.
            if ((shown[x] & RGB_MASK) != (wanted[x] & RGB_MASK)) {
                // Only the first difference is reported, in screen pixels and in picture pixels:
                // at scale 2, column 7 of the box belongs to picture column 3.
                return QStringLiteral(
                           "the picture box should show %1 at %2,%3 (picture pixel %4,%5), the screen has %6")
                    .arg(colourName(wanted[x]))
                    .arg(x)
                    .arg(y)
                    .arg(x / scale)
                    .arg(y / scale)
                    .arg(colourName(shown[x]));
            }
        }
    }
    return {};
}

QString DesktopTest::labelMismatch(const QImage &screen, const ShownWindow &window, const QRect &label,
                                   const QRect &shown, const QString &text, const QFont &font) const
{
    const QImage expected =
        renderedLabel(text, font, label.size(), schemePalette, windowBackground(screen, window), scale);
    const QRect onLabel = QRect((shown.topLeft() - label.topLeft()) * scale, shown.size() * scale);
    const QPoint origin = inShot(window, label).topLeft();
    int differing = 0;
    QPoint first;
    for (int y = onLabel.top(); y <= onLabel.bottom(); ++y) {
        for (int x = onLabel.left(); x <= onLabel.right(); ++x) {
            if ((screen.pixel(origin + QPoint(x, y)) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK) &&
                differing++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differing == 0)
        return text.isEmpty() ? QString() : contrastShortfall(screen, window, shown);
    return QStringLiteral(
               "the label at %1,%2 does not show \"%3\" as Qt renders it: %4 pixels differ, the first at %5,%6 "
               "in the label")
        .arg(label.x())
        .arg(label.y())
        .arg(text)
        .arg(differing)
        .arg(first.x())
        .arg(first.y());
}

// What the label shows must stand out from the window's background by 4.5 : 1 at least.
QString DesktopTest::contrastShortfall(const QImage &screen, const ShownWindow &window, const QRect &shown) const
{
    const QColor background(windowBackground(screen, window));
    const QRect area = inShot(window, shown);
    double most = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, contrastRatio(QColor(screen.pixel(x, y)), background));
    }
    if (most >= 4.5)
        return {};
    return QStringLiteral("the label at %1,%2 stands out from the background %3 by %4 : 1 at most")
        .arg(shown.x())
        .arg(shown.y())
        .arg(background.name())
        .arg(most, 0, 'f', 2);
}

QString DesktopTest::selectionMismatch(const QImage &screen, const ShownWindow &window, const QuestionRow &row,
                                       const std::array<QImage, 3> &unselected, int selected) const
{
    for (int option = 1; option <= 3; ++option) {
        const bool unchanged =
            screen.copy(inShot(window, optionRect(row, option))) == unselected[std::size_t(option - 1)];
        // Wrong in two cases: the selected option still looks as it did, or another one has
        // changed. With Option2 selected, 1 and 3 must equal their first pictures to the pixel and
        // 2 must differ from its own.
        if (unchanged == (option == selected)) {
            return QStringLiteral("Option%1 looks %2, with Option%3 selected")
                .arg(option)
                .arg(unchanged ? QStringLiteral("as it did unselected") : QStringLiteral("changed"))
                .arg(selected);
        }
    }
    return {};
}

void DesktopTest::checkPlacement(const ShownWindow &window, QSize logicalClientArea)
{
    QCOMPARE(window.client.size(), logicalClientArea * scale);
    // Centred with its frame, to within a logical pixel of rounding; along a side where it does
    // not fit the screen, its frame starts at the screen's edge, so that the title bar and the
    // left edge stay on it.
    const QRect outer = window.client.marginsAdded(window.frame);
    const QSize screen = session->screenSize();
    const auto offPlace = [](int start, int length, int screenLength) {
        return length > screenLength ? start : start - (screenLength - length) / 2;
    };
    const QPoint offset(offPlace(outer.x(), outer.width(), screen.width()),
                        offPlace(outer.y(), outer.height(), screen.height()));
    QVERIFY2(qAbs(offset.x()) <= scale && qAbs(offset.y()) <= scale && outer.top() >= 0,
             qPrintable(QStringLiteral("the frame at %1,%2 %3x%4 lies %5,%6 off its place on the %7x%8 screen")
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(outer.width())
                            .arg(outer.height())
                            .arg(offset.x())
                            .arg(offset.y())
                            .arg(screen.width())
                            .arg(screen.height())));
}

void DesktopTest::showQuestion(int number, ShownWindow *window, std::array<QImage, 3> *unselected)
{
    const QuestionRow &row = questionRow(number);
    const QImage picture = QImage(QString::fromLatin1(row.picture)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!picture.isNull(), row.picture);

    QString problem = waitForWindow(QString::number(number), window);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    checkPlacement(*window, Twips::toPixels(row.clientArea));
    if (QTest::currentTestFailed())
        return;

    QImage screen;
    problem = waitForScreen(
        *window,
        [&](const QImage &shot) {
            QString found = pictureMismatch(shot, *window, row, picture);
            return found.isEmpty() ? labelMismatch(shot, *window, feedbackLabelRect(row), feedbackLabelShown(row),
                                                   QString(), feedbackFont)
                                   : found;
        },
        &screen);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("question %1 as shown: %2").arg(number).arg(problem)));
    keepForLooking(screen, QStringLiteral("question %1").arg(number));
    for (int option = 1; option <= 3; ++option)
        (*unselected)[std::size_t(option - 1)] = screen.copy(inShot(*window, optionRect(row, option)));
}

// Clicks the option at a point of its square, in screen pixels from the square's top-left
// corner, and waits until it alone looks selected.
QString DesktopTest::choose(const ShownWindow &window, const QuestionRow &row, const std::array<QImage, 3> &unselected,
                            int option, QPoint inSquare)
{
    session->click(onScreen(window, optionRect(row, option)).topLeft() + inSquare);
    return waitForScreen(window,
                         [&](const QImage &shot) { return selectionMismatch(shot, window, row, unselected, option); });
}

void DesktopTest::answerQuestion(int number, const QList<AnswerRole> &wrongChoices)
{
    const QuestionRow &row = questionRow(number);
    ShownWindow window;
    std::array<QImage, 3> unselected;
    showQuestion(number, &window, &unselected);
    if (QTest::currentTestFailed())
        return;
    const QPoint middle(squareSide() / 2, squareSide() / 2);
    QString problem;
    const auto failure = [&](const QString &step) {
        return QStringLiteral("question %1, %2: %3").arg(QString::number(number), step, problem);
    };

    int selected = 0;
    for (qsizetype step = 0; step < wrongChoices.size(); ++step) {
        const int option = optionWithRole(row, wrongChoices[step]);
        const QString mark = markOf(wrongChoices[step]);
        // A wrong option stays selected, so that "Далее" alone submits it again.
        if (option != selected) {
            problem = choose(window, row, unselected, option, middle);
            QVERIFY2(problem.isEmpty(), qPrintable(failure(QStringLiteral("a click on Option%1").arg(option))));
            selected = option;
        }
        session->click(middleOf(window, nextButtonRect(row)));
        QImage screen;
        problem = waitForScreen(
            window,
            [&](const QImage &shot) {
                const QString found =
                    labelMismatch(shot, window, feedbackLabelRect(row), feedbackLabelShown(row), mark, feedbackFont);
                return found.isEmpty() ? selectionMismatch(shot, window, row, unselected, option) : found;
            },
            &screen);
        QVERIFY2(problem.isEmpty(), qPrintable(failure(QStringLiteral("\"Далее\" with Option%1").arg(option))));
        if (step == 0)
            keepForLooking(screen, QStringLiteral("question %1 marked %2").arg(number).arg(mark.size()));
    }

    const int keyed = optionWithRole(row, AnswerRole::Keyed);
    problem = choose(window, row, unselected, keyed, middle);
    QVERIFY2(problem.isEmpty(), qPrintable(failure(QStringLiteral("a click on Option%1").arg(keyed))));
    session->click(middleOf(window, nextButtonRect(row)));
}

void DesktopTest::checkResultWindow(const QString &grade, ShownWindow *window)
{
    QString problem = waitForWindow(QStringLiteral("Результат"), window);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    checkPlacement(*window, resultClientArea);
    if (QTest::currentTestFailed())
        return;
    QImage screen;
    problem = waitForScreen(
        *window,
        [&](const QImage &shot) {
            const QString found =
                labelMismatch(shot, *window, resultHeading, resultHeading, QStringLiteral("Результат:"), headingFont);
            return found.isEmpty() ? labelMismatch(shot, *window, resultGrade, resultGrade, grade, feedbackFont)
                                   : found;
        },
        &screen);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("the result window: %1").arg(problem)));
    keepForLooking(screen, QStringLiteral("result"));
}

void DesktopTest::answerQuestions(int lastQuestion, const WrongChoices &wrongChoices)
{
    for (int number = 1; number <= lastQuestion; ++number) {
        answerQuestion(number, wrongChoices[std::size_t(number - 1)]);
        if (QTest::currentTestFailed())
            return;
    }
}

// Checks the result window with its grade and ends the program from it.
void DesktopTest::endAtResult(const QString &grade, Ending ending)
{
    ShownWindow result;
    checkResultWindow(grade, &result);
    if (QTest::currentTestFailed())
        return;
    session->click(ending == Ending::ExitButton ? middleOf(result, exitButton)
                                                : XSession::closeButton(result.client, result.frame));
    expectCleanExit();
}

void DesktopTest::expectCleanExit()
{
    QVERIFY2(quiz->waitForFinished(exitTimeoutMs), qPrintable(quizReport()));
    // A crash is ruled out first, since the exit code has a meaning only after a normal exit.
    QCOMPARE(quiz->exitStatus(), QProcess::NormalExit);
    QVERIFY2(quiz->exitCode() == 0, qPrintable(quizReport()));
}

void DesktopTest::answersTheQuiz_data()
{
    QTest::addColumn<int>("scaleFactor");
    QTest::addColumn<WrongChoices>("wrongChoices");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<Scheme>("scheme");

    constexpr AnswerRole S = AnswerRole::ShortMark;
    constexpr AnswerRole L = AnswerRole::LongMark;
    // Five in all, one more than grade 4 allows: both marks, the same option twice, and the
    // last question before the result.
    WrongChoices five{};
    five[0] = {S, L};
    five[5] = {S, S};
    five[9] = {L};
    // Twenty-four, the fewest for a grade below zero.
    WrongChoices twentyFour{};
    twentyFour[2] = QList<AnswerRole>(12, S);
    twentyFour[7] = QList<AnswerRole>(12, L);

    for (int scaleFactor : {1, 2}) {
        QTest::addRow("keyed at once, Выход, scale %d", scaleFactor)
            << scaleFactor << WrongChoices{} << QStringLiteral(" 5") << Ending::ExitButton << Scheme::Light;
        QTest::addRow("five wrong, Выход, scale %d", scaleFactor)
            << scaleFactor << five << QStringLiteral(" 3") << Ending::ExitButton << Scheme::Light;
        QTest::addRow("twenty-four wrong, Выход, scale %d", scaleFactor)
            << scaleFactor << twentyFour << QStringLiteral("-1") << Ending::ExitButton << Scheme::Light;
        QTest::addRow("keyed at once, result closed by its frame, scale %d", scaleFactor)
            << scaleFactor << WrongChoices{} << QStringLiteral(" 5") << Ending::CloseBox << Scheme::Light;
        QTest::addRow("five wrong, dark colour scheme, Выход, scale %d", scaleFactor)
            << scaleFactor << five << QStringLiteral(" 3") << Ending::ExitButton << Scheme::Dark;
    }
}

void DesktopTest::answersTheQuiz()
{
    QFETCH(int, scaleFactor);
    QFETCH(WrongChoices, wrongChoices);
    QFETCH(QString, grade);
    QFETCH(Ending, ending);
    QFETCH(Scheme, scheme);

    startQuiz(scaleFactor, scheme);
    answerQuestions(questionCount, wrongChoices);
    if (!QTest::currentTestFailed())
        endAtResult(grade, ending);
}

void DesktopTest::closingAQuestionEndsTheProgram_data()
{
    QTest::addColumn<int>("scaleFactor");
    QTest::addColumn<int>("question");

    for (int scaleFactor : {1, 2}) {
        // Question 1 is closed with no other question answered, question 7 after six of them. In
        // the second case the program has to end although it still holds the windows of the
        // earlier questions.
        QTest::addRow("question 1, scale %d", scaleFactor) << scaleFactor << 1;
        QTest::addRow("question 7, scale %d", scaleFactor) << scaleFactor << 7;
    }
}

void DesktopTest::closingAQuestionEndsTheProgram()
{
    QFETCH(int, scaleFactor);
    QFETCH(int, question);

    startQuiz(scaleFactor);
    answerQuestions(question - 1);
    if (QTest::currentTestFailed())
        return;
    ShownWindow window;
    const QString problem = waitForWindow(QString::number(question), &window);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    session->click(XSession::closeButton(window.client, window.frame));
    expectCleanExit();
}

void DesktopTest::selectsOnTheWholeSquare_data()
{
    QTest::addColumn<int>("scaleFactor");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

void DesktopTest::selectsOnTheWholeSquare()
{
    QFETCH(int, scaleFactor);
    startQuiz(scaleFactor);
    // The corners and the middles of the edges of a square, in screen pixels.
    const int last = squareSide() - 1;
    const int half = last / 2;
    const QList<QPoint> points = {{0, 0},       {half, 0},    {last, 0}, {last, half},
                                  {last, last}, {half, last}, {0, last}, {0, half}};
    for (int number = 1; number <= questionCount; ++number) {
        const QuestionRow &row = questionRow(number);
        ShownWindow window;
        std::array<QImage, 3> unselected;
        showQuestion(number, &window, &unselected);
        if (QTest::currentTestFailed())
            return;
        // Each point on each window, on the options in turn, so that every click moves the
        // selection.
        for (qsizetype index = 0; index < points.size(); ++index) {
            const int option = int(index % 3) + 1;
            const QString problem = choose(window, row, unselected, option, points[index]);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("question %1, Option%2 clicked at %3,%4 of its square: %5")
                                                       .arg(number)
                                                       .arg(option)
                                                       .arg(points[index].x())
                                                       .arg(points[index].y())
                                                       .arg(problem)));
        }
        const int keyed = optionWithRole(row, AnswerRole::Keyed);
        const QString problem = choose(window, row, unselected, keyed, QPoint(half, half));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        session->click(middleOf(window, nextButtonRect(row)));
    }
    endAtResult(QStringLiteral(" 5"), Ending::ExitButton);
}

void DesktopTest::keepsLargeWindowsReachableOnASmallScreen()
{
    // Questions 6 to 10 are wider than this screen; the pointer still reaches all they need.
    if (!smallScreen) {
        smallScreen = std::make_unique<XSession>();
        const QString problem = smallScreen->start(QSize(640, 480), QStringLiteral(QUIZ_OPENBOX_CONFIG));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    session = smallScreen.get();
    startQuiz(1);
    // Screenshots take windows whole, so here the windows are only placed and answered.
    for (int number = 1; number <= questionCount; ++number) {
        const QuestionRow &row = questionRow(number);
        ShownWindow window;
        const QString problem = waitForWindow(QString::number(number), &window);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        checkPlacement(window, Twips::toPixels(row.clientArea));
        if (QTest::currentTestFailed())
            return;
        session->click(middleOf(window, optionRect(row, optionWithRole(row, AnswerRole::Keyed))));
        session->click(middleOf(window, nextButtonRect(row)));
    }
    ShownWindow result;
    const QString problem = waitForWindow(QStringLiteral("Результат"), &result);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    checkPlacement(result, resultClientArea);
    session->click(middleOf(result, exitButton));
    expectCleanExit();
}

void DesktopTest::dropsClicksCarriedIntoTheNextWindow_data()
{
    QTest::addColumn<int>("scaleFactor");
    QTest::addColumn<int>("clicks");
    for (int scaleFactor : {1, 2}) {
        QTest::addRow("double click, scale %d", scaleFactor) << scaleFactor << 2;
        QTest::addRow("burst of five, scale %d", scaleFactor) << scaleFactor << 5;
    }
}

void DesktopTest::dropsClicksCarriedIntoTheNextWindow()
{
    QFETCH(int, scaleFactor);
    QFETCH(int, clicks);
    // Well within the desktop's double-click interval, and long enough for the next window to
    // be on the screen when the second click comes.
    constexpr int clickIntervalMs = 150;

    startQuiz(scaleFactor);
    answerQuestions(8);
    if (QTest::currentTestFailed())
        return;
    const QuestionRow &row9 = questionRow(9);
    const QuestionRow &row10 = questionRow(10);
    ShownWindow question9;
    std::array<QImage, 3> unselected;
    showQuestion(9, &question9, &unselected);
    if (QTest::currentTestFailed())
        return;
    const int half = squareSide() / 2;
    QString problem = choose(question9, row9, unselected, optionWithRole(row9, AnswerRole::Keyed), QPoint(half, half));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Question 10 comes centred with the same frame: the clicks go where its Option3 will be.
    QRect next = QRect(QPoint(), Twips::toPixels(row10.clientArea) * scale).marginsAdded(question9.frame);
    next.moveCenter(QRect(QPoint(), session->screenSize()).center());
    const ShownWindow question10Expected{{}, next.marginsRemoved(question9.frame), question9.frame};
    const QRect spots = (onScreen(question9, nextButtonRect(row9)) & onScreen(question10Expected, optionRect(row10, 3)))
                            .marginsRemoved(QMargins(2, 2, 2, 2));
    QVERIFY2(!spots.isEmpty(), "Далее of question 9 and Option3 of question 10 share no spot");
    session->click(spots.center(), clicks, clickIntervalMs);

    // Question 10 shows with nothing selected, and nothing was counted.
    answerQuestion(10, {});
    if (!QTest::currentTestFailed())
        endAtResult(QStringLiteral(" 5"), Ending::ExitButton);
}

int main(int argc, char *argv[])
{
    // The test's own widgets only render the expected text: off screen, at 96 dpi as the X
    // server is, and unscaled. The program under test gets the X server and its scale factor
    // from the test.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to happen before the application object is made, which reads both variables. The program
    // does not inherit the platform set above, as clientEnvironment() removes it, and startQuiz()
    // gives it a scale factor of its own.
    qunsetenv("QT_SCALE_FACTOR");
    QApplication application(argc, argv);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
