#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QLabel;
class QString;
class QWidget;

// The size in twips of the labels in bold: a question's feedback label and the grade.
constexpr QSize boldLabelSize(735, 495);

// A label with black text centred in it, at a fixed place and size.
QLabel *makeCentredLabel(QWidget *window, const QString &name, const QRect &geometry, const QFont &font);
