#pragma once

#include <QMargins>

class QScreen;
class QWidget;

// The thickness of the frame around a window that is shown, title bar included.
QMargins frameMarginsOf(const QWidget &window);

// Shows the window without blocking, centred with its frame on the given screen's available
// area (the part that panels leave free, wherever it lies on the virtual desktop), and
// activates it. Along a side where the window is larger than the area, its frame starts at
// the area's edge instead. A window gets its frame only once it is shown, so its thickness
// is given: that of a window already shown, or what the window manager says it will be.
void showCentred(QWidget &window, const QScreen *screen, const QMargins &frame = {});
