// The program's pictures are drawn by code so that they can be changed and re-made from source.
// Each picture is one drawing function registered under its resource file name; the tool renders
// every registered picture at 1x (and at 2x and 3x where asked) into the images folder.
//
// To add pictures, put them into a source file of your own (art_<area>.cpp) with one
// OSTRELL_ART(...) line per picture and list that file in resources/CMakeLists.txt.
#pragma once

#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace ostrell::art {

// Draws a picture of logical size `size` into a painter already scaled to the pixel density;
// the painter's coordinate system is the 1x one.
using DrawFunction = std::function<void(QPainter& painter, QSize size)>;

struct Picture {
    QString baseName;   // "MainBackground" -> MainBackground.png, MainBackground@2x.png, ...
    QSize size;         // size at 1x
    bool multiDensity;  // also render @2x and @3x
    DrawFunction draw;
};

// All pictures registered so far (by the static registrations below).
std::vector<Picture>& registry();

struct Registration {
    Registration(QString baseName, QSize size, bool multiDensity, DrawFunction draw)
    {
        registry().push_back({std::move(baseName), size, multiDensity, std::move(draw)});
    }
};

// The application icon, shared by the desktop icon set and the About box's picture.
void drawAppIcon(QPainter& painter, QSize size);

}  // namespace ostrell::art

#define OSTRELL_ART_CONCAT2(a, b) a##b
#define OSTRELL_ART_CONCAT(a, b) OSTRELL_ART_CONCAT2(a, b)
// OSTRELL_ART("Name", QSize(w, h), multiDensity, drawFunction)
#define OSTRELL_ART(name, size, multi, fn)                                                                             \
    static const ::ostrell::art::Registration OSTRELL_ART_CONCAT(artRegistration_, __LINE__)(name, size, multi, fn)
