#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

class QMouseEvent;

// Keeps a run of clicks from carrying over into a window that appeared during it. A double
// click on "Далее" hands over at its first click, and its second click lands in whatever the
// next window has under the pointer, which the user never aimed at. A press continues a run
// when it follows the press before it within the desktop's double-click interval and
// distance; such a press, with its double click and its release, reaches no window but the
// one where the run began. A press that starts a run always counts, however soon after its
// window appeared.
class ClickRunGuard : public QObject
{
public:
    // Watches the presses of every window of the application.
    ClickRunGuard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool continuesRun(const QMouseEvent &press) const;

    QPointer<QWindow> runWindow; // where the run of clicks began; null once that window is gone
    bool pressedBefore = false;
    quint64 lastPressTime = 0;
    QPointF lastPressPosition; // on the screen, in logical pixels
    bool droppingPress = false; // the press being handled, and what goes with it until its release
};
