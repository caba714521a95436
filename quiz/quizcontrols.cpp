#include "quizcontrols.h"

#include "quizfonts.h"

#include <QLabel>
#include <QPushButton>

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

QPushButton *makePushButton(QWidget *window, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, window);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(geometry);
    button->setFont(buttonFont());
    button->setAutoDefault(true);
    return button;
}
