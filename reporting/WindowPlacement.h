// WindowPlacement: the one rule for a window's first size and place. A window opens at its design
// size where the screen has room for it, smaller where it has not (a 2x scale on a small screen),
// with its title bar on the screen and its least size no larger than the screen. Lives with the
// report window, the lowest of the windows, as WindowFonts does. User-interface thread only.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ostrell::placement {

// Room a window's frame (title bar, borders) takes around its client area, at most.
inline constexpr int kFrameWidth = 16;
inline constexpr int kFrameHeight = 48;

// The client size and place for a window of `design` size, at least `minimum`, on a screen whose
// available area is `screen`: centred, and never past its top-left corner.
QRect FitOnScreen(QSize design, QSize minimum, const QRect& screen);

// Gives `window` its least size and its first size and place on the primary screen.
void PlaceOnScreen(QWidget* window, QSize design, QSize minimum);

}  // namespace ostrell::placement
