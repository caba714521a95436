// A question window as its row lays it out, and the answer check as a user drives it.
#include "activecaptiontext.h"
#include "questiontable.h"
#include "quiz.h"
#include "quizdriver.h"
#include "twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace QuizDriver;

class QuestionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void laysOutControls_data();
    void laysOutControls();
    void stacksPictureOverButtonAndUnderOptions_data();
    void stacksPictureOverButtonAndUnderOptions();
    void showsPictureUnscaledFromTopLeft_data();
    void showsPictureUnscaledFromTopLeft();
    void usesTimesNewRoman();
    void tabsFromNextButtonThroughPictureAndOptions();
    void framesPictureWhileItHasTheFocus_data();
    void framesPictureWhileItHasTheFocus();
    void fillsOptionSquares_data();
    void fillsOptionSquares();
    void keepsEverythingInPlaceWhenResized();

    void checksAnswers_data();
    void checksAnswers();
    void ignoresNextWithNothingSelected();
    void answersFromKeyboard();
    void selectsNothingOnAClickOnTheAnswerText();
    void selectsOnTheWholeSquare_data();
    void selectsOnTheWholeSquare();
    void dropsClicksCarriedIntoTheNextWindow_data();
    void dropsClicksCarriedIntoTheNextWindow();
    void keepsARunOfClicksWithinOneWindow();
    void makesNextWindowBeforeShowingItAndHidesLast();

private:
    // Shows question n's window as the hand-over of question n - 1 does.
    QuestionWindow &reachQuestion(int number);

    std::unique_ptr<Quiz> quiz;
};

void QuestionWindowTest::init()
{
    quiz = std::make_unique<Quiz>();
    quiz->start();
}

void QuestionWindowTest::cleanup()
{
    // The quiz has to go before the count is taken. topLevelWidgets() lists hidden windows too, so
    // a window that was answered and hidden but not destroyed also fails here, before it can
    // disturb the next row.
    quiz.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

QuestionWindow &QuestionWindowTest::reachQuestion(int number)
{
    // The bound is number - 1, so for question 1 it is 0 and the window opened by start() is used
    // as it is. Only keyed options are chosen on the way, which leaves the earlier questions with
    // no wrong answers.
    answerKeyedUpTo(*quiz, number - 1);
    return quiz->question(number);
}

// Questions 1 to 5 have their options in a column (equal x), 6 to 10 in a row (equal y). Rounding
// makes some steps uneven, as 48, 75, 101 in the first row, so they must not be evened out. The
// picture box is wider than the client area throughout, 593 against 590 for question 1, and the
// window clips the rest. The feedback label starts 56 pixels left of the button, as in 250 - 194.
void QuestionWindowTest::laysOutControls_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QSize>("clientArea");
    QTest::addColumn<QSize>("pictureBox");
    QTest::addColumn<QPoint>("option1");
    QTest::addColumn<QPoint>("option2");
    QTest::addColumn<QPoint>("option3");
    QTest::addColumn<QPoint>("nextButton");
    QTest::addColumn<QPoint>("feedbackLabel");
    // In logical pixels, at 15 twips a pixel and rounded to the nearest one.
    QTest::newRow("1") << 1 << QSize(590, 181) << QSize(593, 137) << QPoint(64, 48) << QPoint(64, 75) << QPoint(64, 101) << QPoint(250, 144) << QPoint(194, 144);
    QTest::newRow("2") << 2 << QSize(585, 164) << QSize(593, 121) << QPoint(64, 40) << QPoint(64, 66) << QPoint(64, 92) << QPoint(280, 128) << QPoint(224, 128);
    QTest::newRow("3") << 3 << QSize(584, 172) << QSize(593, 129) << QPoint(64, 44) << QPoint(64, 71) << QPoint(64, 97) << QPoint(250, 136) << QPoint(194, 136);
    QTest::newRow("4") << 4 << QSize(581, 179) << QSize(585, 137) << QPoint(64, 59) << QPoint(64, 86) << QPoint(64, 112) << QPoint(250, 144) << QPoint(194, 144);
    QTest::newRow("5") << 5 << QSize(482, 346) << QSize(593, 305) << QPoint(408, 176) << QPoint(408, 203) << QPoint(408, 229) << QPoint(229, 312) << QPoint(173, 312);
    QTest::newRow("6") << 6 << QSize(766, 397) << QSize(769, 353) << QPoint(216, 313) << QPoint(320, 313) << QPoint(440, 313) << QPoint(371, 360) << QPoint(315, 360);
    QTest::newRow("7") << 7 << QSize(676, 172) << QSize(681, 137) << QPoint(144, 96) << QPoint(288, 96) << QPoint(416, 96) << QPoint(326, 136) << QPoint(270, 136);
    QTest::newRow("8") << 8 << QSize(736, 202) << QSize(745, 161) << QPoint(144, 128) << QPoint(264, 128) << QPoint(376, 128) << QPoint(356, 168) << QPoint(300, 168);
    QTest::newRow("9") << 9 << QSize(708, 173) << QSize(713, 137) << QPoint(128, 96) << QPoint(272, 96) << QPoint(416, 96) << QPoint(342, 136) << QPoint(286, 136);
    QTest::newRow("10") << 10 << QSize(751, 253) << QSize(753, 209) << QPoint(128, 176) << QPoint(272, 176) << QPoint(408, 176) << QPoint(363, 216) << QPoint(307, 216);
}

void QuestionWindowTest::laysOutControls()
{
    QFETCH(int, question);
    QFETCH(QSize, clientArea);
    QFETCH(QSize, pictureBox);
    QFETCH(QPoint, option1);
    QFETCH(QPoint, option2);
    QFETCH(QPoint, option3);
    QFETCH(QPoint, nextButton);
    QFETCH(QPoint, feedbackLabel);

    QuestionWindow &window = reachQuestion(question);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QString::number(question));
    QCOMPARE(window.size(), clientArea);
    QCOMPARE(picture(window)->geometry(), QRect(QPoint(0, 0), pictureBox));
    // Only the positions come from the table; the sizes of options, button and label are the same
    // for all ten questions.
    QCOMPARE(option(window, 1)->geometry(), QRect(option1, QSize(17, 17)));
    QCOMPARE(option(window, 2)->geometry(), QRect(option2, QSize(17, 17)));
    QCOMPARE(option(window, 3)->geometry(), QRect(option3, QSize(17, 17)));
    QCOMPARE(pushButton(window)->geometry(), QRect(nextButton, QSize(81, 33)));
    QCOMPARE(pushButton(window)->text(), QStringLiteral("Далее"));
    QCOMPARE(label(window, 2)->geometry(), QRect(feedbackLabel, QSize(49, 33)));
    QCOMPARE(label(window, 2)->text(), QString());
    for (int number = 1; number <= 3; ++number) {
        QVERIFY(!option(window, number)->isChecked());
        QVERIFY(option(window, number)->text().isEmpty());
    }
    // The window's own focusWidget() is asked, not the application's, so this holds even while the
    // window is not the active one.
    QCOMPARE(window.focusWidget(), pushButton(window));
    // Comparing the whole list also proves that the windows of the questions answered on the way
    // are hidden.
    QCOMPARE(shownWindows(), QWidgetList{&window});
}

void QuestionWindowTest::stacksPictureOverButtonAndUnderOptions_data()
{
    QTest::addColumn<int>("question");
    QTest::newRow("1: clear of the picture") << 1;
    QTest::newRow("7: one row under it") << 7;
    QTest::newRow("9: one row under it") << 9;
}

void QuestionWindowTest::stacksPictureOverButtonAndUnderOptions()
{
    QFETCH(int, question);
    QuestionWindow &window = reachQuestion(question);
    // QRect::bottom() is the last row inside the rectangle: a picture 137 high at y 0 ends at row
    // 136.
    const int pictureBottom = picture(window)->geometry().bottom();
    for (QWidget *control : {static_cast<QWidget *>(pushButton(window)), static_cast<QWidget *>(label(window, 2))}) {
        const QRect area = control->geometry();
        // In question 7 the button's top is 136, the picture's last row, so the picture must be
        // hit there and the button only from row 137. In question 1 the button starts at 144,
        // clear of the picture, and this check is skipped.
        if (area.top() <= pictureBottom)
            QCOMPARE(window.childAt(area.center().x(), area.top()), picture(window));
        // Takes the first row of the control that the picture does not cover: max(136, 137) = 137
        // in question 7, max(144, 137) = 144 in question 1.
        QCOMPARE(window.childAt(area.center().x(), std::max(area.top(), pictureBottom + 1)), control);
    }
    // The options lie inside the picture's area, so their centres are hit only if they are stacked
    // above it.
    for (int number = 1; number <= 3; ++number) {
        const QRect area = option(window, number)->geometry();
        QCOMPARE(window.childAt(area.center()), option(window, number));
    }
}

void QuestionWindowTest::showsPictureUnscaledFromTopLeft_data()
{
    QTest::addColumn<int>("question");
    for (int question = 1; question <= questionCount; ++question)
        QTest::addRow("%d", question) << question;
}

void QuestionWindowTest::showsPictureUnscaledFromTopLeft()
{
    QFETCH(int, question);
    QuestionWindow &window = reachQuestion(question);
    const QImage bitmap(QString::fromLatin1(questionRow(question).picture));
    QVERIFY(!bitmap.isNull());
    const QImage shown = window.grab().toImage();
    // The pixel loop uses one pair of coordinates for both images, which needs a grab of one image
    // pixel per logical pixel. A scaled display would fail here first.
    QCOMPARE(shown.size(), window.size());

    // The box may reach beyond the bitmap or the window, so only the area common to all three is
    // compared. Question 1's box is 593 wide but its window 590, so x stops at 589 at the latest.
    // The box lies at (0, 0), so window and bitmap coordinates agree.
    const QRect visible = picture(window)->geometry() & bitmap.rect() & window.rect();
    QRegion underOptions;
    // The options are drawn over the picture and have to be left out. The button and label are
    // not, because the picture covers them where they overlap.
    for (int number = 1; number <= 3; ++number)
        underOptions += option(window, number)->geometry();
    // Counted first and compared once, so that a failure tells how many pixels differ instead of
    // stopping at the first.
    int differing = 0;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            if (!underOptions.contains(QPoint(x, y)) && shown.pixel(x, y) != bitmap.pixel(x, y))
                ++differing;
        }
    }
    QCOMPARE(differing, 0);
}

void QuestionWindowTest::usesTimesNewRoman()
{
    QuestionWindow &window = quiz->question(1);
    const QFont buttonFont = pushButton(window)->font();
    const QFont labelFont = label(window, 2)->font();
    // family() only repeats the name that was asked for; QFontInfo tells which font was really
    // matched.
    QCOMPARE(buttonFont.family(), QStringLiteral("Times New Roman"));
    // fontconfig substitutes silently: a missing Liberation Serif must fail here, not draw
    // the labels in another face.
    QCOMPARE(QFontInfo(buttonFont).family(), QStringLiteral("Liberation Serif"));
    // Sizes in quarter points are exact in binary, so the floating-point comparison is reliable.
    QCOMPARE(buttonFont.pointSizeF(), 14.25);
    QCOMPARE(buttonFont.weight(), QFont::Normal);
    QCOMPARE(QFontInfo(labelFont).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(labelFont.pointSizeF(), 20.25);
    QCOMPARE(labelFont.weight(), QFont::Bold);
    for (const QFont &font : {buttonFont, labelFont})
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    QCOMPARE(label(window, 2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(label(window, 2)->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label(window, 2)->focusPolicy(), Qt::NoFocus);
}

void QuestionWindowTest::tabsFromNextButtonThroughPictureAndOptions()
{
    QuestionWindow &window = quiz->question(1);
    // Without an active window QApplication::focusWidget() is null, and the loop below sends its
    // keys to that widget.
    QApplication::setActiveWindow(&window);
    QCOMPARE(QApplication::focusWidget(), pushButton(window));
    // Tab visits the option group once; the arrow keys move within it, in button order.
    const QList<QPair<Qt::Key, QWidget *>> moves = {
        {Qt::Key_Tab, picture(window)},   {Qt::Key_Tab, option(window, 1)},
        {Qt::Key_Down, option(window, 2)}, {Qt::Key_Down, option(window, 3)},
        {Qt::Key_Tab, pushButton(window)},
    };
    // Each key goes to the widget that the previous one reached, so the order of the list matters.
    // The last Tab leaves the options and closes the circle at the button.
    for (const auto &[key, next] : moves) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void QuestionWindowTest::framesPictureWhileItHasTheFocus_data()
{
    QTest::addColumn<int>("question");
    QTest::newRow("1: box wider than the window") << 1;
    QTest::newRow("6: the largest box") << 6;
    QTest::newRow("9: box wider and over \"Далее\"") << 9;
}

void QuestionWindowTest::framesPictureWhileItHasTheFocus()
{
    QFETCH(int, question);
    QuestionWindow &window = reachQuestion(question);
    QApplication::setActiveWindow(&window);
    QWidget *box = picture(window);
    const QImage unfocused = box->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    const QImage focused = box->grab().toImage();

    // The frame keeps to a strip along the edges of the part of the box that the window shows,
    // and shows on each of its four sides; the picture within and past the window is as it was.
    constexpr int strip = 3;
    const QRect visible = box->rect() & QRect(box->mapFrom(&window, QPoint(0, 0)), window.size());
    const QRect within = visible.adjusted(strip, strip, -strip, -strip);
    int changedAwayFromFrame = 0;
    bool left = false, top = false, right = false, bottom = false;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            if (!visible.contains(x, y) || within.contains(x, y))
                ++changedAwayFromFrame;
            const bool besideSide = y >= within.top() && y <= within.bottom();
            const bool besideEnd = x >= within.left() && x <= within.right();
            left = left || (besideSide && x < within.left());
            right = right || (besideSide && x > within.right());
            top = top || (besideEnd && y < within.top());
            bottom = bottom || (besideEnd && y > within.bottom());
        }
    }
    QCOMPARE(changedAwayFromFrame, 0);
    QVERIFY(left && top && right && bottom);

    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), option(window, 1));
    QCOMPARE(box->grab().toImage(), unfocused);
}

void QuestionWindowTest::fillsOptionSquares_data()
{
    QTest::addColumn<int>("question");
    QTest::newRow("1") << 1;
    QTest::newRow("2: over the first letter of an answer") << 2;
    QTest::newRow("4: over the first letter of an answer") << 4;
    QTest::newRow("6: a colour of its own") << 6;
    QTest::newRow("9") << 9;
}

void QuestionWindowTest::fillsOptionSquares()
{
    QFETCH(int, question);
    QuestionWindow &window = reachQuestion(question);
    const bool ownColour = questionRow(question).optionBackground == OptionBackground::ActiveCaptionText;
    const QImage shown = window.grab().toImage();
    for (int number = 1; number <= 3; ++number) {
        const QRadioButton *button = option(window, number);
        const QColor fill = button->palette().color(button->backgroundRole());
        QCOMPARE(fill, ownColour ? activeCaptionTextColour() : QApplication::palette(button).color(QPalette::Button));
        // The square's corners lie outside the button's circle: there the picture beneath
        // must not show.
        const QRect square = button->geometry();
        for (const QPoint corner : {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()})
            QCOMPARE(shown.pixelColor(corner), fill);
    }
}

void QuestionWindowTest::keepsEverythingInPlaceWhenResized()
{
    QuestionWindow &window = quiz->question(1);
    // The list is taken once and used for both passes, so each index pairs a control with its own
    // earlier geometry.
    const auto controls = window.findChildren<QWidget *>();
    QList<QRect> before;
    for (const QWidget *control : controls)
        before << control->geometry();
    const QImage pictureBefore = picture(window)->grab().toImage();

    window.resize(window.size() * 2);
    window.showMaximized();
    // Lets the pending resize and layout events arrive; anything that moves controls in response
    // has then done so.
    QCoreApplication::processEvents();
    // Proves that the window really changed size; otherwise the comparisons below would pass
    // without testing anything.
    QVERIFY(window.size() != QSize(590, 181));
    for (qsizetype index = 0; index < controls.size(); ++index)
        QCOMPARE(controls[index]->geometry(), before[index]);
    QCOMPARE(picture(window)->grab().toImage(), pictureBefore);
}

void QuestionWindowTest::checksAnswers_data()
{
    QTest::addColumn<int>("question");
    // One digit per click, with as many digits as the list in "shown" has texts. The last digit
    // must be the keyed option and the others wrong ones, because checksAnswers expects the window
    // to stay until the last click and to hand over then.
    QTest::addColumn<QString>("chosen");    // the option selected before each click of "Далее"
    QTest::addColumn<QStringList>("shown"); // the feedback text after each click

    QTest::newRow("1: keyed at once") << 1 << "2" << QStringList{" 0"};
    QTest::newRow("1: one wrong thrice") << 1 << "1112" << QStringList{"?", "?", "?", " 3"};
    QTest::newRow("1: both wrong in turn") << 1 << "132" << QStringList{"?", "???", " 2"};
    QTest::newRow("2: marks reversed") << 2 << "123" << QStringList{"???", "?", " 2"};
    QTest::newRow("2: keyed at once") << 2 << "3" << QStringList{" 0"};
    QTest::newRow("3") << 3 << "312" << QStringList{"???", "?", " 2"};
    QTest::newRow("4") << 4 << "312" << QStringList{"???", "?", " 2"};
    QTest::newRow("5: keyed first") << 5 << "321" << QStringList{"???", "?", " 2"};
    QTest::newRow("6: marks reversed") << 6 << "123" << QStringList{"???", "?", " 2"};
    QTest::newRow("7") << 7 << "231" << QStringList{"?", "???", " 2"};
    QTest::newRow("8") << 8 << "321" << QStringList{"???", "?", " 2"};
    QTest::newRow("9") << 9 << "321" << QStringList{"???", "?", " 2"};
    QTest::newRow("9: keyed at once") << 9 << "1" << QStringList{" 0"};
    QTest::newRow("10") << 10 << "132" << QStringList{"?", "???", " 2"};
    QTest::newRow("10: twelve wrong") << 10 << "1313131313132"
                                      << QStringList{"?", "???", "?", "???", "?", "???", "?", "???",
                                                     "?", "???", "?", "???", " 12"};
}

void QuestionWindowTest::checksAnswers()
{
    QFETCH(int, question);
    QFETCH(QString, chosen);
    QFETCH(QStringList, shown);

    QuestionWindow &window = reachQuestion(question);
    for (qsizetype step = 0; step < chosen.size(); ++step) {
        const int number = chosen[step].digitValue();
        clickOption(window, number);
        clickNext(window);
        // Still readable after the last click, since the hand-over hides the window without
        // destroying it.
        QCOMPARE(label(window, 2)->text(), shown[step]);
        QVERIFY(option(window, number)->isChecked());
        // A wrong answer leaves this window alone on screen with the focus back on the button,
        // ready for another try.
        if (step + 1 < chosen.size()) {
            QCOMPARE(shownWindows(), QWidgetList{&window});
            QCOMPARE(window.focusWidget(), pushButton(window));
        }
    }

    // The hand-over: the next window alone is shown, fresh; the hidden one keeps its state.
    QWidget &next = quiz->windowAfter(question);
    QCOMPARE(shownWindows(), QWidgetList{&next});
    QCOMPARE(next.focusWidget(), pushButton(next));
    QVERIFY(option(window, chosen.back().digitValue())->isChecked());
    QCOMPARE(window.feedbackText(), shown.back());
    if (question < questionCount) {
        QCOMPARE(label(next, 2)->text(), QString());
        for (int number = 1; number <= 3; ++number)
            QVERIFY(!option(next, number)->isChecked());
    } else {
        // After question 10 the next window is the result, which is recognised by its title.
        QCOMPARE(next.windowTitle(), QStringLiteral("Результат"));
    }
}

void QuestionWindowTest::ignoresNextWithNothingSelected()
{
    QuestionWindow &window = quiz->question(1);
    clickNext(window);
    QTest::keyClick(pushButton(window), Qt::Key_Space);
    QTest::keyClick(pushButton(window), Qt::Key_Return);
    QCOMPARE(label(window, 2)->text(), QString());
    // Stronger than shownWindows(): hidden windows are listed too, so this proves that no next
    // window was even made.
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&window});
    QVERIFY(window.isVisible());

    // Nothing was counted: the keyed answer now writes 0.
    clickOption(window, keyedOption(1));
    clickNext(window);
    QCOMPARE(label(window, 2)->text(), QStringLiteral(" 0"));
}

void QuestionWindowTest::answersFromKeyboard()
{
    QuestionWindow &window = quiz->question(1);
    QApplication::setActiveWindow(&window);
    clickOption(window, 3);
    // Clicking the option took the focus away, and the button answers Return only while it has it.
    pushButton(window)->setFocus();
    QTest::keyClick(pushButton(window), Qt::Key_Space);
    QCOMPARE(label(window, 2)->text(), QStringLiteral("???"));
    QTest::keyClick(pushButton(window), Qt::Key_Return);
    // The text is the same as after Space, so this alone does not show that Return counted. The
    // final " 2" does: one wrong answer by each key.
    QCOMPARE(label(window, 2)->text(), QStringLiteral("???"));
    clickOption(window, 2);
    pushButton(window)->setFocus();
    QTest::keyClick(pushButton(window), Qt::Key_Space);
    QCOMPARE(label(window, 2)->text(), QStringLiteral(" 2"));
    QCOMPARE(shownWindows(), QWidgetList{&quiz->question(2)});
}

void QuestionWindowTest::selectsNothingOnAClickOnTheAnswerText()
{
    QuestionWindow &window = quiz->question(1);
    // Question 1's answers begin a few pixels right of their buttons.
    for (int number = 1; number <= 3; ++number) {
        const QRect button = option(window, number)->geometry();
        // Option 1 covers x 64 to 80 and has its centre at (72, 56), so the click lands at (112,
        // 56), well outside the button.
        QTest::mouseClick(&window, Qt::LeftButton, {}, button.center() + QPoint(40, 0));
    }
    for (int number = 1; number <= 3; ++number)
        QVERIFY(!option(window, number)->isChecked());
}

void QuestionWindowTest::selectsOnTheWholeSquare_data()
{
    // In the button's 17 x 17 square. On a scaled screen the pointer falls between logical
    // pixels, and a place in the last pixel is still on the square.
    QTest::addColumn<QPointF>("place");
    QTest::newRow("top-left corner") << QPointF(0, 0);
    QTest::newRow("top edge") << QPointF(8, 0);
    QTest::newRow("top-right corner") << QPointF(16, 0);
    QTest::newRow("right edge") << QPointF(16, 8);
    QTest::newRow("bottom-right corner") << QPointF(16, 16);
    QTest::newRow("bottom edge") << QPointF(8, 16);
    QTest::newRow("bottom-left corner") << QPointF(0, 16);
    QTest::newRow("left edge") << QPointF(0, 8);
    QTest::newRow("right edge, between pixels") << QPointF(16.5, 8);
    QTest::newRow("bottom-right corner, between pixels") << QPointF(16.75, 16.75);
}

void QuestionWindowTest::selectsOnTheWholeSquare()
{
    QFETCH(QPointF, place);
    for (int question = 1; question <= questionCount; ++question) {
        QuestionWindow &window = quiz->question(question);
        for (int number : {3, 1, 2}) {
            const QPointF square = option(window, number)->geometry().topLeft();
            clickThroughWindowSystem(window, square + place, afterAPause);
            QVERIFY2(option(window, number)->isChecked(),
                     qPrintable(QStringLiteral("question %1, Option%2").arg(question).arg(number)));
        }
        answerKeyedUpTo(*quiz, question);
    }
}

void QuestionWindowTest::dropsClicksCarriedIntoTheNextWindow_data()
{
    // Question 9 is left by a click on "Далее" with its keyed option selected, at a spot where
    // question 10, when it appears, has its Option3. Each further click follows the one before
    // by its gap, at its offset from that spot.
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QList<QPoint>>("offsets");
    QTest::addColumn<int>("selected"); // on question 10 afterwards; 0 for none

    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const QPoint toOption2 = Twips::toPixels(questionRow(10).options[1] - questionRow(10).options[2]);

    QTest::newRow("double click") << QList<int>{120} << QList<QPoint>{{0, 0}} << 0;
    QTest::newRow("triple click") << QList<int>{120, 120} << QList<QPoint>{{0, 0}, {0, 0}} << 0;
    QTest::newRow("burst") << QList<int>(5, 60) << QList<QPoint>(5, QPoint(0, 0)) << 0;
    QTest::newRow("within the distance") << QList<int>{120} << QList<QPoint>{{distance, -distance}} << 0;
    QTest::newRow("after a pause") << QList<int>{interval} << QList<QPoint>{{0, 0}} << 3;
    QTest::newRow("after a pause within a burst") << QList<int>{120, interval} << QList<QPoint>{{0, 0}, {0, 0}} << 3;
    QTest::newRow("just beyond the distance") << QList<int>{120} << QList<QPoint>{{distance + 1, 0}} << 3;
    QTest::newRow("at once elsewhere") << QList<int>{40} << QList<QPoint>{toOption2} << 2;
}

void QuestionWindowTest::dropsClicksCarriedIntoTheNextWindow()
{
    QFETCH(QList<int>, gaps);
    QFETCH(QList<QPoint>, offsets);
    QFETCH(int, selected);

    QuestionWindow &question9 = reachQuestion(9);
    QTest::mouseClick(option(question9, keyedOption(9)), Qt::LeftButton);
    // Both windows are centred on one screen, so they share their middle.
    QRect question10(QPoint(), Twips::toPixels(questionRow(10).clientArea));
    question10.moveCenter(question9.geometry().center());
    const QRect spots = QRect(question9.mapToGlobal(pushButton(question9)->geometry().topLeft()),
                              pushButton(question9)->size()) &
                        Twips::toPixels(questionRow(10).options[2], QSize(255, 255)).translated(question10.topLeft());
    QVERIFY2(spots.width() > 2 && spots.height() > 2, "Далее and the next Option3 share no spot");
    const QPoint spot = spots.center();

    clickThroughWindowSystem(question9, question9.mapFromGlobal(spot), afterAPause);
    QWidget &next = quiz->windowAfter(9);
    QCOMPARE(shownWindows(), QWidgetList{&next});
    QVERIFY(next.geometry().contains(spot));
    for (qsizetype click = 0; click < gaps.size(); ++click)
        clickThroughWindowSystem(next, next.mapFromGlobal(spot + offsets[click]), gaps[click]);

    QCOMPARE(question9.feedbackText(), QStringLiteral(" 0"));
    QCOMPARE(shownWindows(), QWidgetList{&next});
    for (int number = 1; number <= 3; ++number)
        QCOMPARE(option(next, number)->isChecked(), number == selected);
    QCOMPARE(label(next, 2)->text(), QString());
}

void QuestionWindowTest::keepsARunOfClicksWithinOneWindow()
{
    // A double click on "Далее" with a wrong option selected is two wrong answers, as ever.
    QuestionWindow &window = quiz->question(1);
    const auto centreOf = [&](QWidget *control) { return control->geometry().center(); };
    clickThroughWindowSystem(window, centreOf(option(window, 1)), afterAPause);
    clickThroughWindowSystem(window, centreOf(pushButton(window)), afterAPause);
    clickThroughWindowSystem(window, centreOf(pushButton(window)), 120);
    QCOMPARE(label(window, 2)->text(), QStringLiteral("?"));
    clickOption(window, keyedOption(1));
    clickNext(window);
    QCOMPARE(window.feedbackText(), QStringLiteral(" 2"));
}

// Watches the show of the window that a hand-over brings, and notes what stood then.
class HandOverWatcher : public QObject
{
public:
    HandOverWatcher(QWidget &current) : current(current) {}

    // Each starting value is the opposite of what the test expects or differs from it, so a show
    // that is never seen fails the test.
    bool shownWhileCurrentVisible = false;
    QString labelWhenShown = QStringLiteral("not shown");
    bool optionSelectedWhenShown = true;
    QString currentLabelWhenShown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        // Installed on the application, the filter sees the events of all its objects. isWindow()
        // drops child widgets, which get their own show events, and the last condition drops the
        // window being left.
        if (event->type() == QEvent::Show && window && window->isWindow() && window != &current) {
            shownWhileCurrentVisible = current.isVisible();
            labelWhenShown = label(*window, 2)->text();
            optionSelectedWhenShown = option(*window, 1)->isChecked() || option(*window, 2)->isChecked()
                                   || option(*window, 3)->isChecked();
            currentLabelWhenShown = label(current, 2)->text();
        }
        // Returning true would swallow the event and keep the new window from handling its own
        // show.
        return false;
    }

private:
    QWidget &current;
};

void QuestionWindowTest::makesNextWindowBeforeShowingItAndHidesLast()
{
    QuestionWindow &window = quiz->question(1);
    // One wrong answer makes the old label end as " 1", which cannot be confused with the empty
    // label of a fresh window.
    clickOption(window, 1);
    clickNext(window);
    HandOverWatcher watcher(window);
    // Installed only now, so that nothing but the hand-over itself is watched.
    qApp->installEventFilter(&watcher);
    clickOption(window, keyedOption(1));
    clickNext(window);
    qApp->removeEventFilter(&watcher);

    // Together with the last check this fixes the order: the next window is shown while the old
    // one is still visible and already carries its count, and only then is the old one hidden.
    QVERIFY(watcher.shownWhileCurrentVisible);
    QCOMPARE(watcher.labelWhenShown, QString());
    QVERIFY(!watcher.optionSelectedWhenShown);
    QCOMPARE(watcher.currentLabelWhenShown, QStringLiteral(" 1"));
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(QuestionWindowTest)
#include "tst_questionwindow.moc"
