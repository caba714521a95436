#pragma once

#include <QPixmap>
#include <QWidget>

// A borderless box that shows a picture at its own size from its top-left corner, cut off by
// the box. On a scaled screen each picture pixel becomes a block of screen pixels, never a
// blend of its neighbours, so that the dither and the lettering keep their pixels. While the
// box has the focus, the style's focus frame runs round the part of it that the window shows.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const QPixmap &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawFocusFrame(QPainter &painter);

    QPixmap shown;
};
