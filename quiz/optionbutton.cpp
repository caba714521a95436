#include "optionbutton.h"

OptionButton::OptionButton(QWidget *window)
    : QRadioButton(window)
{
    setAutoFillBackground(true);
}

bool OptionButton::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}
