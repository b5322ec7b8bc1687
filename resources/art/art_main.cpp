// ostrell_make_art: renders every registered picture into PNG files.
//   ostrell_make_art IMAGES_DIR [ICONS_DIR]
// IMAGES_DIR receives Name.png (and Name@2x.png, Name@3x.png for multi-density pictures);
// ICONS_DIR, when given, receives the desktop icon set (hicolor/<n>x<n>/apps/ostrell.png).
#include "Art.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace ostrell::art {

// The list is built on the first call, not at program start, so a static initialiser in another
// file can add pictures whatever order the files are initialised in.
std::vector<Picture>& registry()
{
    static std::vector<Picture> pictures;
    return pictures;
}

namespace {

// `draw` works in logical units: the image gets size * scale pixels and the painter is scaled to
// match, so a 200 x 200 picture at scale 3 fills 600 x 600 pixels with its coordinates unchanged.
QImage render(const ostrell::art::DrawFunction& draw, QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    draw(painter, size);
    // The painter has to let go of the image before the image is converted and returned.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

}  // namespace ostrell::art

int main(int argc, char** argv)
{
    using ostrell::art::render;
    using ostrell::art::save;

    // Text in pictures needs a font database, which needs a GUI application (offscreen is enough).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: ostrell_make_art IMAGES_DIR [ICONS_DIR]\n");
        return 2;
    }
    const QDir images(args.at(1));
    if (!QDir().mkpath(images.path()))
        return 1;

    bool ok = true;
    for (const auto& picture : ostrell::art::registry()) {
        // `&=` does not short-circuit, so a failed write leaves the remaining pictures to be
        // rendered and shows up only in the exit code.
        ok &= save(render(picture.draw, picture.size, 1), images.filePath(picture.baseName + ".png"));
        if (picture.multiDensity) {
            for (int scale : {2, 3}) {
                ok &= save(render(picture.draw, picture.size, scale),
                           images.filePath(QStringLiteral("%1@%2x.png").arg(picture.baseName).arg(scale)));
            }
        }
    }

    if (args.size() >= 3) {
        const QDir icons(args.at(2));
        for (int edge : {16, 24, 32, 48, 64, 128, 256}) {
            // Both %1 markers take the same value: 16 gives hicolor/16x16/apps.
            const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(edge);
            if (!icons.mkpath(folder))
                return 1;
            // Each edge is drawn afresh at its own size, not shrunk from a larger bitmap.
            ok &= save(render(ostrell::art::drawAppIcon, QSize(edge, edge), 1),
                       icons.filePath(folder + QStringLiteral("/ostrell.png")));
        }
    }
    return ok ? 0 : 1;
}
