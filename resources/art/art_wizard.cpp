// Pictures of the wizard window: its backdrop, the error bug and the header strips of the
// table list; and the application icon.
#include "Art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace ostrell::art {
namespace {

// The wizard's layout in window pixels: the left column holds the step indicator and the run's
// progress (x 20..240), the right the pages (252..656 x 14..424), the button row lies below.
constexpr int kColumnRight = 252;
constexpr int kButtonRowTop = 428;

// A database cylinder with its top at `top`, used by the backdrop emblem and the icon.
void drawCylinder(QPainter& p, QRectF box, const QColor& side, const QColor& rim, const QColor& top)
{
    const qreal capHeight = box.height() * 0.22;
    QPainterPath body;
    body.moveTo(box.left(), box.top() + capHeight / 2);
    body.lineTo(box.left(), box.bottom() - capHeight / 2);
    body.arcTo(QRectF(box.left(), box.bottom() - capHeight, box.width(), capHeight), 180, 180);
    body.lineTo(box.right(), box.top() + capHeight / 2);
    body.closeSubpath();
    QLinearGradient shade(box.topLeft(), box.topRight());
    shade.setColorAt(0, side.lighter(112));
    shade.setColorAt(0.45, side);
    shade.setColorAt(1, side.darker(118));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(body);
    // two bands that separate the "disks" of the cylinder
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, box.width() / 40.0));
    for (qreal f : {0.40, 0.68}) {
        const qreal y = box.top() + (box.height() - capHeight) * f;
        p.drawArc(QRectF(box.left(), y, box.width(), capHeight), 180 * 16, 180 * 16);
    }
    p.setPen(QPen(rim, box.width() / 40.0));
    p.setBrush(top);
    p.drawEllipse(QRectF(box.left(), box.top(), box.width(), capHeight));
}

void drawMainBackground(QPainter& p, QSize size)
{
    const int w = size.width();
    const int h = size.height();

    // Page area: quiet, almost white, with a faint cool tint towards the bottom.
    QLinearGradient page(0, 0, 0, h);
    page.setColorAt(0, QColor(0xFA, 0xFB, 0xFD));
    page.setColorAt(1, QColor(0xEE, 0xF1, 0xF6));
    p.fillRect(QRect(0, 0, w, h), page);

    // Left column: a soft blue-grey band with a light edge and a darker rule towards the pages.
    QLinearGradient column(0, 0, kColumnRight, 0);
    column.setColorAt(0, QColor(0xE2, 0xE8, 0xF1));
    column.setColorAt(1, QColor(0xD8, 0xE0, 0xEB));
    p.fillRect(QRect(0, 0, kColumnRight - 6, h), column);
    p.fillRect(QRect(kColumnRight - 6, 0, 1, h), QColor(0xC2, 0xCC, 0xD9));
    p.fillRect(QRect(kColumnRight - 5, 0, 1, h), QColor(0xFF, 0xFF, 0xFF, 200));

    // Emblem in the free lower part of the column: a large, faded database with a rescue ring.
    p.save();
    p.setOpacity(0.16);
    const QRectF db(70, 232, 104, 132);
    drawCylinder(p, db, QColor(0x2F, 0x5F, 0x9E), QColor(0x1E, 0x3F, 0x6B), QColor(0x6E, 0x97, 0xCB));
    p.setOpacity(0.22);
    QPen ring(QColor(0x2E, 0x8B, 0x57), 14);
    ring.setCapStyle(Qt::FlatCap);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    const QRectF ringBox(128, 318, 72, 72);
    for (int i = 0; i < 4; ++i)
        p.drawArc(ringBox, (i * 90 + 15) * 16, 60 * 16);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 14, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 4; ++i)
        p.drawArc(ringBox, (i * 90 - 15) * 16, 30 * 16);
    p.restore();

    // Button row under the pages: a slightly deeper strip with a hairline above it.
    QLinearGradient buttons(0, kButtonRowTop, 0, h);
    buttons.setColorAt(0, QColor(0xE9, 0xED, 0xF3));
    buttons.setColorAt(1, QColor(0xE1, 0xE6, 0xEE));
    p.fillRect(QRect(kColumnRight - 4, kButtonRowTop, w - kColumnRight + 4, h - kButtonRowTop), buttons);
    p.fillRect(QRect(kColumnRight - 4, kButtonRowTop, w - kColumnRight + 4, 1), QColor(0xCF, 0xD6, 0xE0));
    p.fillRect(QRect(kColumnRight - 4, kButtonRowTop + 1, w - kColumnRight + 4, 1), QColor(0xFF, 0xFF, 0xFF));

    // Separator under the step indicator (StepBar ends at y 50).
    p.fillRect(QRect(20, 58, 220, 1), QColor(0xC2, 0xCC, 0xD9));
    p.fillRect(QRect(20, 59, 220, 1), QColor(0xFF, 0xFF, 0xFF, 190));
}

void drawBug(QPainter& p, QSize size)
{
    p.scale(size.width() / 24.0, size.height() / 24.0);
    const QColor ink(0x2B, 0x2B, 0x2B);
    // legs and antennae
    QPen leg(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(leg);
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        const qreal cx = 12;
        p.drawPolyline(
            QPolygonF({QPointF(cx + side * 5.0, 10.5), QPointF(cx + side * 8.5, 8.5), QPointF(cx + side * 9.5, 6.5)}));
        p.drawPolyline(QPolygonF({QPointF(cx + side * 6.0, 14.0), QPointF(cx + side * 10.0, 14.0)}));
        p.drawPolyline(QPolygonF(
            {QPointF(cx + side * 5.0, 17.5), QPointF(cx + side * 8.5, 19.5), QPointF(cx + side * 9.5, 21.5)}));
        p.drawPolyline(QPolygonF({QPointF(cx + side * 1.5, 5.0), QPointF(cx + side * 3.5, 2.0)}));
    }
    // head
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(8.5, 3.5, 7, 5.5));
    // body with a glossy red shell
    QRadialGradient shell(QPointF(10, 11), 11);
    shell.setColorAt(0, QColor(0xF0, 0x4A, 0x3C));
    shell.setColorAt(0.6, QColor(0xC4, 0x00, 0x00));
    shell.setColorAt(1, QColor(0x86, 0x00, 0x00));
    p.setPen(QPen(QColor(0x6A, 0x00, 0x00), 0.8));
    p.setBrush(shell);
    p.drawEllipse(QRectF(5.5, 7, 13, 15));
    // wing split and spots
    p.setPen(QPen(QColor(0x3A, 0x00, 0x00), 0.9));
    p.drawLine(QPointF(12, 7.6), QPointF(12, 21.4));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (const QPointF& c : {QPointF(9, 11.5), QPointF(15, 11.5), QPointF(8.6, 16.5), QPointF(15.4, 16.5)})
        p.drawEllipse(c, 1.35, 1.35);
    // highlight
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QRectF(7.6, 9, 2.4, 3.2));
}

// Header strips: a light gradient with a hairline at the bottom, on which white-shadowed text
// reads as engraved. The tall variant is a shade cooler so that the two can be told apart.
void drawHeaderStrip(QPainter& p, QSize size, QColor top, QColor bottom, QColor line)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(0, 0), size), g);
    p.fillRect(QRect(0, 0, size.width(), 1), QColor(0xFF, 0xFF, 0xFF));
    p.fillRect(QRect(0, size.height() - 1, size.width(), 1), line);
}

void drawHeaderBarBackground(QPainter& p, QSize size)
{
    drawHeaderStrip(p, size, QColor(0xF1, 0xF2, 0xF4), QColor(0xD9, 0xDC, 0xE1), QColor(0xB9, 0xBE, 0xC6));
}

void drawHeaderBarBackgroundBig(QPainter& p, QSize size)
{
    drawHeaderStrip(p, size, QColor(0xF3, 0xF6, 0xFA), QColor(0xD4, 0xDC, 0xE7), QColor(0xB4, 0xBE, 0xCC));
}

}  // namespace

void drawAppIcon(QPainter& p, QSize size)
{
    p.save();
    p.scale(size.width() / 256.0, size.height() / 256.0);
    // rounded tile
    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0, QColor(0x3D, 0x7A, 0xC8));
    tile.setColorAt(1, QColor(0x1F, 0x4E, 0x8C));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    // database
    drawCylinder(p, QRectF(58, 40, 124, 164), QColor(0xEC, 0xF2, 0xFA), QColor(0x9F, 0xB6, 0xD3),
                 QColor(0xFF, 0xFF, 0xFF));
    // green rescue badge with a white cross
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 10));
    p.setBrush(QColor(0x2E, 0x9E, 0x5B));
    p.drawEllipse(QPointF(178, 178), 54, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(QRectF(168, 146, 20, 64));
    p.drawRect(QRectF(146, 168, 64, 20));
    p.restore();
}

}  // namespace ostrell::art

using namespace ostrell::art;

OSTRELL_ART("MainBackground", QSize(676, 475), true, drawMainBackground);
OSTRELL_ART("Bug", QSize(24, 24), true, drawBug);
OSTRELL_ART("HeaderBarBackground", QSize(16, 20), false, drawHeaderBarBackground);
OSTRELL_ART("HeaderBarBackgroundBig", QSize(16, 22), false, drawHeaderBarBackgroundBig);
OSTRELL_ART("AppIcon", QSize(64, 64), true, drawAppIcon);
