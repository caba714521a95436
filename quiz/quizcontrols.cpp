#include "quizcontrols.h"

#include "readablelabel.h"

QLabel *makeCentredLabel(QWidget *window, const QString &name, const QRect &geometry, const QFont &font)
{
    auto *label = new ReadableLabel(window);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
