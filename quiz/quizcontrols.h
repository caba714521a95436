#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QLabel;
class QString;
class QWidget;

// The size in twips of the labels in bold: a question's feedback label and the grade.
constexpr QSize boldLabelSize(735, 495);

// A label with its text centred in it, at a fixed place and size. The text is black, as long
// as the window's background is light enough for black to read on it, and white otherwise.
QLabel *makeCentredLabel(QWidget *window, const QString &name, const QRect &geometry, const QFont &font);
