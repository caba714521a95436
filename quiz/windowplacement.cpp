#include "windowplacement.h"

#include <QScreen>
#include <QWidget>

void showCentred(QWidget &window, const QScreen *screen)
{
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
    window.activateWindow();
}
