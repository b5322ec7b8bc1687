/*
 * Draws a ring of twelve fading spokes and turns it with a timer. Each tick advances mStep and
 * requests a repaint, and paintEvent derives every spoke's opacity from mStep; the show and hide
 * events start and stop the ticks.
 */
#include "ProgressWheel.h"

#include <QPainter>

namespace ostrell::reporting {

namespace {
constexpr int kSpokes = 12;
constexpr int kStepMilliseconds = 80;
}  // namespace

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent)
{
    mTimer.setInterval(kStepMilliseconds);
    connect(&mTimer, &QTimer::timeout, this, [this] {
        // Wrapping at a multiple of kSpokes keeps the picture continuous: 11999 is followed by 0,
        // and the leading spoke moves from 11 to 0.
        mStep = (mStep + 1) % (kSpokes * 1000);
        update();
    });
}

void ProgressWheel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    mTimer.start();
}

void ProgressWheel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    mTimer.stop();
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(side / 16.0, side / 16.0);
    QColor colour = palette().color(QPalette::WindowText);
    QPen pen;
    pen.setWidthF(1.6);
    pen.setCapStyle(Qt::RoundCap);
    // The leading spoke is darkest; the ones behind it fade, which reads as turning.
    for (int i = 0; i < kSpokes; ++i) {
        // The added multiple keeps the dividend positive: with mStep 3, spoke 5 gets 11998 % 12 =
        // 10, so alpha 0.30.
        const int age = (mStep - i + kSpokes * 1000) % kSpokes;
        colour.setAlphaF(1.0 - age * 0.07);
        pen.setColor(colour);
        painter.setPen(pen);
        painter.save();
        painter.rotate(i * 360.0 / kSpokes);
        painter.drawLine(QPointF(0, -3.5), QPointF(0, -7));
        painter.restore();
    }
}

}  // namespace ostrell::reporting
