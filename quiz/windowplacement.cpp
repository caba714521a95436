#include "windowplacement.h"

#include <QScreen>
#include <QWidget>

QMargins frameMarginsOf(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    // right() and bottom() are inclusive in both rectangles, so the differences need no correction
    // by one.
    return {client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
            outer.bottom() - client.bottom()};
}

void showCentred(QWidget &window, const QScreen *screen, const QMargins &frame)
{
    const QRect available = screen->availableGeometry();
    QRect outer = QRect(QPoint(0, 0), window.size()).marginsAdded(frame);
    outer.moveCenter(available.center());
    // Where the window is larger than the area, it keeps its title bar and its left edge on
    // it, so that it can still be read from its start and dragged.
    if (outer.width() > available.width())
        outer.moveLeft(available.left());
    if (outer.height() > available.height())
        outer.moveTop(available.top());
    // Placed by its client area, which means the same whether or not the window already
    // exists on the window system; the window manager puts the frame around it.
    window.setGeometry(outer.marginsRemoved(frame));
    window.show();
    window.activateWindow();
}
