// Pictures of the application shell: the About box's program icon.
#include "Art.h"

#include <QRadialGradient>

namespace ostrell::art {
namespace {

// The application icon, large, resting on a soft shadow so that it stands off the window's face.
void drawMainIcon(QPainter& p, QSize size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal edge = h * 0.92;
    // an elliptic shadow under the tile, as if it stood on the window's face
    p.save();
    p.translate(w / 2, h - h * 0.045);
    p.scale(1.0, 0.1);
    QRadialGradient shadow(QPointF(0, 0), w * 0.42);
    shadow.setColorAt(0, QColor(0x1F, 0x2A, 0x3A, 90));
    shadow.setColorAt(1, QColor(0x1F, 0x2A, 0x3A, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), w * 0.42, w * 0.42);
    p.restore();
    p.save();
    p.translate((w - edge) / 2, 0);
    drawAppIcon(p, QSize(int(edge), int(edge)));
    p.restore();
}

}  // namespace
}  // namespace ostrell::art

OSTRELL_ART("MainIcon", QSize(200, 200), true, ostrell::art::drawMainIcon);
