#include "picturebox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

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
    if (hasFocus())
        drawFocusFrame(painter);
}

void PictureBox::drawFocusFrame(QPainter &painter)
{
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Some boxes reach past the window's right or bottom edge, where a frame would be cut off.
    const QRect clientArea(mapFrom(window(), QPoint(0, 0)), window()->size());
    option.rect = rect() & clientArea;
    option.backgroundColor = palette().color(backgroundRole());
    // The frame's own strip only: some styles, Fusion among them, also tint all that the frame
    // surrounds, which would change the picture's colours.
    const int across = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this);
    const int down = style()->pixelMetric(QStyle::PM_FocusFrameVMargin, &option, this);
    painter.setClipRegion(QRegion(option.rect) - QRegion(option.rect.adjusted(across, down, -across, -down)));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
