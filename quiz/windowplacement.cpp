/*
 * Centres a window by its outer rectangle: the client size grown by the frame's margins is centred
 * on the available area, and its top-left corner becomes the window's position.
 */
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
    QRect outer = QRect(QPoint(0, 0), window.size()).marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    // A top-level window's position is that of its frame.
    window.move(outer.topLeft());
    window.show();
    window.activateWindow();
}
