#pragma once

#include <QMargins>

class QWidget;

// The frame that the window manager will give a window that has not been shown yet, asked of
// it beforehand, so that even the first window can be placed with its frame. None where no
// window manager tells it, as on a bare X server or a platform without such a request.
QMargins frameToBeGiven(QWidget &window);
