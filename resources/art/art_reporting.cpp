// Pictures of the crash and bug report window: the bug beside its heading and the strip tiled
// across the top of the window.
#include "Art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace ostrell::art {
namespace {

// A beetle seen from above in a 48 x 48 box, head up, with a magnifier-free, friendly look.
void drawBug48px(QPainter& p, QSize size)
{
    const qreal s = size.width() / 48.0;
    p.scale(s, s);
    const QColor ink(0x3A, 0x2A, 0x2A);

    // legs and antennae first, so the body covers their roots
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = 21 + i * 7.5;
            QPainterPath leg;
            leg.moveTo(24 + side * 7, y);
            leg.lineTo(24 + side * 15, y - 3 + i * 2.5);
            leg.lineTo(24 + side * 19, y + 1 + i * 3.0);
            p.drawPath(leg);
        }
        QPainterPath antenna;
        antenna.moveTo(24 + side * 3, 9);
        antenna.quadTo(24 + side * 6, 3, 24 + side * 11, 3);
        p.drawPath(antenna);
    }

    // head
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(17.5, 6.5, 13, 10));

    // shell: a red dome with a light catch and a seam between the wing cases
    const QRectF shell(11, 12.5, 26, 32);
    QRadialGradient dome(QPointF(19, 20), 26);
    dome.setColorAt(0, QColor(0xF2, 0x5C, 0x4E));
    dome.setColorAt(0.6, QColor(0xD3, 0x2F, 0x2F));
    dome.setColorAt(1, QColor(0x9E, 0x1C, 0x1C));
    p.setBrush(dome);
    p.setPen(QPen(QColor(0x6E, 0x14, 0x14), 1.2));
    p.drawEllipse(shell);
    p.setPen(QPen(QColor(0x6E, 0x14, 0x14), 1.4));
    p.drawLine(QPointF(24, 13.5), QPointF(24, 43.5));

    // spots
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (const QPointF& spot :
         {QPointF(18, 22), QPointF(30, 22), QPointF(17, 33), QPointF(31, 33), QPointF(21, 40), QPointF(27, 40)})
        p.drawEllipse(spot, 2.6, 2.6);

    // highlight
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(15, 16, 6, 4));
}

// One tile of the warning strip: a red band with a darker lower rule and a diagonal hatch whose
// stripes continue seamlessly into the next tile.
void drawErrorBackground(QPainter& p, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0, QColor(0xE0, 0x4B, 0x3F));
    band.setColorAt(1, QColor(0xB8, 0x2A, 0x22));
    p.fillRect(QRect(0, 0, w, h), band);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 34));
    // stripes every 11 px; a tile of 22 px holds two periods, so the pattern repeats exactly
    for (int x = -h; x < w + h; x += 11) {
        QPolygonF stripe;
        stripe << QPointF(x, h) << QPointF(x + 5, h) << QPointF(x + 5 + h, 0) << QPointF(x + h, 0);
        p.drawPolygon(stripe);
    }
    p.fillRect(QRect(0, 0, w, 1), QColor(255, 255, 255, 60));
    p.fillRect(QRect(0, h - 1, w, 1), QColor(0x7A, 0x16, 0x12));
}

}  // namespace

OSTRELL_ART("bug48px", QSize(48, 48), false, drawBug48px);
OSTRELL_ART("error_background", QSize(22, 22), false, drawErrorBackground);

}  // namespace ostrell::art
