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

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QPushButton *Command1 = nullptr;
};
