// The wizard's pictures, loaded from the program's resources on first use and kept for the rest
// of the run. Multi-density pictures pick their 1x, 2x or 3x file by the primary screen's pixel
// ratio. User-interface thread only.
#pragma once

#include <QFont>
#include <QPixmap>

namespace ostrell::qt {

const QPixmap& MainBackground();
const QPixmap& Bug();
const QPixmap& HeaderBarBackground();
const QPixmap& HeaderBarBackgroundBig();

// The window's dialog font and its small variant (the rule of WindowFonts.h).
QFont SystemFont();
QFont SmallSystemFont();

}  // namespace ostrell::qt
