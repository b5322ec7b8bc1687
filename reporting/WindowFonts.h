// WindowFonts: the one font rule of the program's windows.
//
// The windows place their controls at fixed positions and sizes in logical pixels, so their text
// is sized in logical pixels too: the desktop's font family at the pixel size the layout was made
// for. A larger desktop font then cannot make a label outgrow its box, and a scaled screen
// (QT_SCALE_FACTOR, a 2x display) enlarges text and boxes alike. Menus and message boxes lay
// themselves out and keep the desktop font.
//
// It lives with the report window because that is the lowest of the windows; the About box and
// the wizard's window use it too. User-interface thread only.
#pragma once

#include <QFont>

namespace ostrell::fonts {

// The layout's dialog font and its small variant, in logical pixels.
inline constexpr int kSystemPixels = 12;
inline constexpr int kSmallSystemPixels = 11;

// The desktop's font family at `pixels` logical pixels.
QFont WindowFont(int pixels, bool bold = false);
// The dialog font and the small dialog font of the layout.
QFont SystemFont(bool bold = false);
QFont SmallSystemFont(bool bold = false);

}  // namespace ostrell::fonts
