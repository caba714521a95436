#pragma once

class QScreen;
class QWidget;

// Shows the window without blocking, centred on the given screen's available area (the part
// that panels leave free, wherever it lies on the virtual desktop), and activates it.
void showCentred(QWidget &window, const QScreen *screen);
