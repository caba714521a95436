#pragma once

#include <QWidget>

class QPushButton;

// What every window of the quiz shares: its push button Command1 has the focus whenever the
// window is shown, and closing the window by its frame ends the program.
class QuizWindow : public QWidget
{
    Q_OBJECT

protected:
    QuizWindow() = default;

    // Makes Command1 with its top-left corner at the given place in twips. Return activates it
    // as well as Space while it has the focus, as on every desktop.
    void makeCommand1(const QString &text, QPoint topLeft);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QPushButton *Command1 = nullptr;
};
