/*
 * Each picture function keeps a local static that LoadPicture fills on the first call, and hands
 * out a reference to that same pixmap afterwards, while the font functions only pass on what
 * WindowFonts.h gives.
 */
#include "wizard/qt/Pictures.h"

#include "reporting/WindowFonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace ostrell::qt {
namespace {

QPixmap LoadPicture(const QString& baseName, bool multiDensity)
{
    int scale = 1;
    if (multiDensity) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
        // A ratio between two steps takes the larger file: 1.25 gives 2 and 2.5 gives 3. Anything
        // above 3 still gets 3.
        scale = ratio > 2.0 ? 3 : ratio > 1.0 ? 2 : 1;
    }
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    QPixmap picture(QStringLiteral(":/images/%1%2.png").arg(baseName, suffix));
    // Without this a 2x file would be laid out at twice its size: 200 pixels across must count as
    // 100.
    picture.setDevicePixelRatio(scale);
    return picture;
}

}  // namespace

const QPixmap& MainBackground()
{
    static const QPixmap picture = LoadPicture(QStringLiteral("MainBackground"), true);
    return picture;
}

const QPixmap& Bug()
{
    static const QPixmap picture = LoadPicture(QStringLiteral("Bug"), true);
    return picture;
}

const QPixmap& HeaderBarBackground()
{
    static const QPixmap picture = LoadPicture(QStringLiteral("HeaderBarBackground"), false);
    return picture;
}

const QPixmap& HeaderBarBackgroundBig()
{
    static const QPixmap picture = LoadPicture(QStringLiteral("HeaderBarBackgroundBig"), false);
    return picture;
}

QFont SystemFont() { return fonts::SystemFont(); }

QFont SmallSystemFont() { return fonts::SmallSystemFont(); }

}  // namespace ostrell::qt
