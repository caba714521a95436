#pragma once

#include <QRadioButton>

// An option button sized to its square alone: the answer it stands for is drawn in the picture
// beside it. The whole square is the button, both to a click and to the eye: a click anywhere
// on it selects, and it is filled with its background, so that it covers what lies beneath.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget *window);

protected:
    // Qt's own test takes only the indicator, smaller than the square, and no caption shows.
    bool hitButton(const QPoint &position) const override;
};
