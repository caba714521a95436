#pragma once

#include <QRect>

class QFont;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The labels and push buttons that the question windows and the result window share.

// A label with black text centred in it, at a fixed place and size.
QLabel *makeCentredLabel(QWidget *window, const QString &name, const QRect &geometry, const QFont &font);

// A push button named Command1 in the push-button font, which Return activates as well as
// Space while it has the focus, as on every desktop.
QPushButton *makePushButton(QWidget *window, const QString &text, const QRect &geometry);
