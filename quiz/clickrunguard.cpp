#include "clickrunguard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

ClickRunGuard::ClickRunGuard()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ClickRunGuard::eventFilter(QObject *watched, QEvent *event)
{
    // A press reaches its window first and the controls from there; a press dropped at the
    // window reaches none of them.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *window = static_cast<QWindow *>(watched);
        const auto &press = static_cast<const QMouseEvent &>(*event);
        if (!continuesRun(press))
            runWindow = window;
        pressedBefore = true;
        lastPressTime = press.timestamp();
        lastPressPosition = press.globalPosition();
        droppingPress = runWindow != window;
        return droppingPress;
    }
    case QEvent::MouseButtonDblClick:
        // Qt sends it right after the press that makes the double click.
        return droppingPress;
    case QEvent::MouseButtonRelease: {
        const bool dropped = droppingPress;
        if (static_cast<const QMouseEvent &>(*event).buttons() == Qt::NoButton)
            droppingPress = false;
        return dropped;
    }
    default:
        return false;
    }
}

bool ClickRunGuard::continuesRun(const QMouseEvent &press) const
{
    if (!pressedBefore)
        return false;
    // As Qt tells a double click: sooner than the interval, and no farther than the distance
    // along either axis. A clock that went back starts a new run.
    const QStyleHints *hints = QGuiApplication::styleHints();
    const quint64 elapsed = press.timestamp() - lastPressTime;
    const QPointF moved = press.globalPosition() - lastPressPosition;
    const qreal distance = hints->mouseDoubleClickDistance();
    return press.timestamp() >= lastPressTime && elapsed < quint64(hints->mouseDoubleClickInterval()) &&
           qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}
