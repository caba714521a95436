#pragma once

#include <QColor>

// The colour of the text in an active window's title bar. Qt's palette has no role for it,
// so it comes from the desktop where the desktop has one, and is white, as in the standard
// colour schemes, elsewhere.
QColor activeCaptionTextColour();
