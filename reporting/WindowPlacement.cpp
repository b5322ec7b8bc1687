#include "reporting/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ostrell::placement {

QRect FitOnScreen(QSize design, QSize minimum, const QRect& screen)
{
    const QSize room(std::max(1, screen.width() - kFrameWidth), std::max(1, screen.height() - kFrameHeight));
    const QSize size = design.boundedTo(room).expandedTo(minimum.boundedTo(room));
    // Centred with its frame; a window as large as the room starts at the screen's corner, below
    // where its title bar goes.
    const int left = screen.left() + std::max(kFrameWidth / 2, (screen.width() - size.width()) / 2);
    const int top = screen.top() + std::max(kFrameHeight - kFrameWidth / 2, (screen.height() - size.height()) / 2);
    return QRect(QPoint(left, top), size);
}

void PlaceOnScreen(QWidget* window, QSize design, QSize minimum)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->setMinimumSize(minimum);
        window->resize(design);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect place = FitOnScreen(design, minimum, area);
    window->setMinimumSize(minimum.boundedTo(place.size()));
    window->setGeometry(place);
}

}  // namespace ostrell::placement
