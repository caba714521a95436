/*
 * Keeps the pixmap and redraws it at each paint, over a background that Qt has already filled.
 */
#include "picturebox.h"

#include <QPainter>

PictureBox::PictureBox(const QPixmap &picture, QWidget *parent)
    : QWidget(parent), shown(picture)
{
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, shown);
}
