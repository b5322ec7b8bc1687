/*
 * Copies the application's font and replaces only its pixel size and boldness, so the family stays
 * the desktop's own.
 */
#include "reporting/WindowFonts.h"

#include <QApplication>

namespace ostrell::fonts {

QFont WindowFont(int pixels, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont SystemFont(bool bold) { return WindowFont(kSystemPixels, bold); }

QFont SmallSystemFont(bool bold) { return WindowFont(kSmallSystemPixels, bold); }

}  // namespace ostrell::fonts
