/*
 * Paints the program icon with QPainter, once for each of three sizes, from one set of coordinates
 * that is scaled to the pixmap.
 */
#include "LoaderIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap DrawIcon(int a_Size)
{
    QPixmap pixmap(a_Size, a_Size);
    // A new QPixmap has undefined content, so the area around the drawing must be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes below use a 32 by 32 grid: at size 48 the factor is 1.5, and the case's 30 units
    // become 45 pixels.
    painter.scale(a_Size / 32.0, a_Size / 32.0);
    // The panel: a grey case with its green display.
    painter.setPen(QPen(QColor(40, 40, 48), 2));
    painter.setBrush(QColor(214, 218, 222));
    painter.drawRoundedRect(QRectF(1, 13, 30, 18), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(84, 188, 13));
    painter.drawRect(QRectF(5, 17, 22, 10));
    // The arrow of the download, coming down into the display.
    QPainterPath arrow;
    arrow.moveTo(12, 1);
    arrow.lineTo(20, 1);
    arrow.lineTo(20, 11);
    arrow.lineTo(25, 11);
    arrow.lineTo(16, 22);
    arrow.lineTo(7, 11);
    arrow.lineTo(12, 11);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(0, 40, 110), 1.5));
    painter.setBrush(QColor(30, 110, 220));
    painter.drawPath(arrow);
    return pixmap;
}

} // namespace

QIcon LoaderIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(DrawIcon(size));
    return icon;
}
