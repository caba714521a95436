#pragma once

#include <QObject>

// Hands each mouse event to the controls at the logical pixel that holds it. On a scaled
// screen a logical pixel is a block of screen pixels, and the pointer's place falls between
// logical pixels; Qt rounds it to the nearest one, so that the right and bottom screen pixels
// of every control belong to its neighbour, and a click on the edge of an option button's
// square misses it. Cut down to its logical pixel instead, a place stays on what is drawn
// under it.
class WholePixelPointer : public QObject
{
public:
    // Watches the mouse events of every window of the application.
    WholePixelPointer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool resending = false;
};
