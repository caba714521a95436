/*
 * Builds a label as a child of the given window, which deletes it; the text colour is set
 * explicitly, so it does not follow the application's palette.
 */
#include "quizcontrols.h"

#include <QLabel>

QLabel *makeCentredLabel(QWidget *window, const QString &name, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(window);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}
