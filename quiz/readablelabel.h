#pragma once

#include <QLabel>

// A label whose text stays readable on the window's background, which shows through it: the
// text colour follows the background's, in every colour group and whenever the palette
// changes, as when the user switches the desktop to another colour scheme.
class ReadableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ReadableLabel(QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void followBackground();
};
