#include "wizard/qt/Pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace ostrell::qt {
namespace {

QPixmap LoadPicture(const QString& baseName, bool multiDensity) {
  int scale = 1;
  if (multiDensity) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    scale = ratio > 2.0 ? 3 : ratio > 1.0 ? 2 : 1;
  }
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
  QPixmap picture(QStringLiteral(":/images/%1%2.png").arg(baseName, suffix));
  picture.setDevicePixelRatio(scale);
  return picture;
}

}  // namespace

const QPixmap& MainBackground() {
  static const QPixmap picture = LoadPicture(QStringLiteral("MainBackground"), true);
  return picture;
}

const QPixmap& Bug() {
  static const QPixmap picture = LoadPicture(QStringLiteral("Bug"), true);
  return picture;
}

const QPixmap& HeaderBarBackground() {
  static const QPixmap picture = LoadPicture(QStringLiteral("HeaderBarBackground"), false);
  return picture;
}

const QPixmap& HeaderBarBackgroundBig() {
  static const QPixmap picture = LoadPicture(QStringLiteral("HeaderBarBackgroundBig"), false);
  return picture;
}

QFont SystemFont() {
  return QApplication::font();
}

QFont SmallSystemFont() {
  // Platforms that have a small dialog font register it for this class name; elsewhere the
  // small font is one point below the dialog font.
  QFont small = QApplication::font("QSmallFont");
  const QFont normal = QApplication::font();
  if (small == normal) {
    if (small.pointSizeF() > 0) {
      small.setPointSizeF(qMax(7.0, normal.pointSizeF() - 1.0));
    } else if (small.pixelSize() > 0) {
      small.setPixelSize(qMax(9, normal.pixelSize() - 1));
    }
  }
  return small;
}

}  // namespace ostrell::qt
