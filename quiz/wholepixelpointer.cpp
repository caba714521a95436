#include "wholepixelpointer.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <cmath>

WholePixelPointer::WholePixelPointer()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool WholePixelPointer::eventFilter(QObject *watched, QEvent *event)
{
    // At the window, before it finds the control under the pointer.
    if (resending || !watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    const QPointF place = mouse.position();
    const QPointF pixel(std::floor(place.x()), std::floor(place.y()));
    if (pixel == place)
        return false;
    QMouseEvent onPixel(mouse.type(), pixel, pixel, mouse.globalPosition() + (pixel - place), mouse.button(),
                        mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
    onPixel.setTimestamp(mouse.timestamp());
    resending = true;
    QCoreApplication::sendEvent(watched, &onPixel);
    resending = false;
    event->setAccepted(onPixel.isAccepted());
    return true;
}
