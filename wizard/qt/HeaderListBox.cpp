/*
 * Paints a header strip with one title per column, spaced by the column widths of a table view.
 * SetHeader stores the titles and the view and repaints; Reset drops both. Widths are read anew at
 * each paint, so a resized column shows once the strip is painted again.
 */
#include "wizard/qt/HeaderListBox.h"

#include "wizard/qt/Pictures.h"

#include <QPainter>

namespace ostrell::qt {

HeaderListBox::HeaderListBox(QWidget* parent) : QWidget(parent)
{
    // The strip is display only: it takes no focus, and mouse events pass through to what lies
    // beneath.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFont(SmallSystemFont());
}

void HeaderListBox::SetHeader(const QString& header, QTableView* list)
{
    // Clears without painting, so the strip is drawn once, with the new titles.
    Reset(false);
    mNames = header.split(QLatin1Char(','));
    mList = list;
    repaint();
}

void HeaderListBox::Reset(bool redraw)
{
    mList = nullptr;
    mNames.clear();
    if (redraw)
        repaint();
}

void HeaderListBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Event_Paint(painter);
}

void HeaderListBox::Event_Paint(QPainter& painter)
{
    const int w = width();
    const int h = height();
    const QPixmap& tile = h > 20 ? HeaderBarBackgroundBig() : HeaderBarBackground();
    painter.setFont(font());

    // Each tile at its natural size; the last one is clipped at the right edge.
    const int tileWidth = qMax(1, qRound(tile.width() / tile.devicePixelRatio()));
    // The step is at least 1, so the loop ends even for an empty picture.
    for (int x = 0; x < w; x += tileWidth)
        painter.drawPixmap(x, 1, tile);

    int x = 6;
    for (int i = 0; i < mNames.size(); ++i) {
        const QString& title = mNames.at(i);
        // A white copy one pixel below the dark one makes the title look engraved.
        painter.setPen(QColor(0xFF, 0xFF, 0xFF));
        painter.drawText(QPoint(x, 16), title);
        painter.setPen(QColor(0x3C, 0x3C, 0x3C));
        painter.drawText(QPoint(x, 15), title);
        if (mList) {
            // With a first column 200 wide, the title stands at 6, the divider at 202 and 203, and
            // the next title at 206: one column width on.
            x += mList->columnWidth(i) - 4;
            if (i != mNames.size() - 1) {
                painter.setPen(QColor(0xA5, 0xA4, 0xA5));
                painter.drawLine(x, h - 22, x, h);
                painter.setPen(QColor(0xF2, 0xF3, 0xF2));
                painter.drawLine(x + 1, h - 21, x + 1, h - 1);
            }
        }
        x += 4;
    }

    // Drawn last, so that the tiles do not cover the outline.
    painter.setPen(QColor(0xA0, 0xA5, 0xAA));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);  // outline covering exactly W by H pixels
}

}  // namespace ostrell::qt
