// HeaderListBox painted into an image and checked pixel by pixel.
#include "wizard/qt/HeaderListBox.h"
#include "wizard/qt/Pictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QTest>

using ostrell::qt::HeaderListBox;

namespace {

constexpr QRgb kDark = 0xFF3C3C3C;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kSeparatorDark = 0xFFA5A4A5;
constexpr QRgb kSeparatorLight = 0xFFF2F3F2;
constexpr QRgb kFrame = 0xFFA0A5AA;

QImage Paint(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);  // anything the control leaves unpainted shows up
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A list with fixed column widths, as the header reads them.
struct FixedList {
    QTableWidget table{0, 3};
    FixedList(int first, int second)
    {
        table.horizontalHeader()->setMinimumSectionSize(0);
        table.setColumnWidth(0, first);
        table.setColumnWidth(1, second);
        table.setColumnWidth(2, 0);
    }
};

// Exact colours need text without smoothing: the glyphs are then drawn in their pen colour only.
QFont CrispFont()
{
    QFont font = ostrell::qt::SmallSystemFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Leftmost column in [from, to) holding the colour `rgb` between rows top and bottom; -1 if none.
int FirstColumnWith(const QImage& image, QRgb rgb, int from, int to, int top, int bottom)
{
    for (int x = from; x < to; ++x)
        for (int y = top; y < bottom; ++y)
            if (image.pixel(x, y) == rgb)
                return x;
    return -1;
}

}  // namespace

class HeaderListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void titlesSeparatorsAndFrameAtTheListsColumns()
    {
        FixedList list(236, 100);
        HeaderListBox header;
        header.resize(340, 22);
        header.setFont(CrispFont());
        header.SetHeader(QStringLiteral("Table, Max RowID"), &list.table);
        QCOMPARE(header.titles(), QStringList({QStringLiteral("Table"), QStringLiteral(" Max RowID")}));

        const QImage image = Paint(header);
        const QFontMetrics metrics(header.font());

        // "Table" starts at x = 6: its first ink (the left end of the T's bar) lies at 6 plus the
        // glyph's left bearing, and nothing of the text lies left of it.
        const int tableInk = FirstColumnWith(image, kDark, 1, 236, 1, 21);
        QCOMPARE(tableInk, 6 + qMax(0, metrics.leftBearing(QLatin1Char('T'))));
        // " Max RowID" starts at x = 242, its leading blank included.
        const int maxInk = FirstColumnWith(image, kDark, 240, 339, 1, 21);
        const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
        QVERIFY2(qAbs(maxInk - (242 + blank + metrics.leftBearing(QLatin1Char('M')))) <= 1,
                 qPrintable(QStringLiteral("ink of the second title at %1").arg(maxInk)));

        // Engraved: below the dark copy lies a white one, one pixel lower.
        bool engraved = false;
        for (int y = 1; y < 20 && !engraved; ++y)
            for (int x = 6; x < 60 && !engraved; ++x)
                engraved = image.pixel(x, y) == kDark && image.pixel(x, y + 1) == kWhite
                           && image.pixel(x, y + 1) != image.pixel(x, 20);
        QVERIFY(engraved);

        // The separator pair at 238 and 239 (two and three pixels right of the first column), inside
        // the frame; no separator after the last title.
        for (int y = 1; y < 21; ++y) {
            QCOMPARE(image.pixel(238, y), kSeparatorDark);
            QCOMPARE(image.pixel(239, y), kSeparatorLight);
        }
        const int secondSeparator = 236 + 100 + 2;
        QVERIFY(image.pixel(secondSeparator, 10) != kSeparatorDark);

        // Frame around everything, drawn last.
        for (int x = 0; x < 340; ++x) {
            QCOMPARE(image.pixel(x, 0), kFrame);
            QCOMPARE(image.pixel(x, 21), kFrame);
        }
        for (int y = 0; y < 22; ++y) {
            QCOMPARE(image.pixel(0, y), kFrame);
            QCOMPARE(image.pixel(339, y), kFrame);
        }
    }

    void tileByHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("big");
        QTest::newRow("20 pixels: small tile") << 20 << false;
        QTest::newRow("21 pixels: big tile") << 21 << true;
        QTest::newRow("22 pixels: big tile") << 22 << true;
    }

    void tileByHeight()
    {
        QFETCH(int, height);
        QFETCH(bool, big);
        const QImage small = ostrell::qt::HeaderBarBackground().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage large = ostrell::qt::HeaderBarBackgroundBig().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!small.isNull() && !large.isNull());
        const QImage& tile = big ? large : small;
        const QImage& other = big ? small : large;

        // Width not a multiple of the tile's: the last tile is cut at the right edge.
        const int width = tile.width() * 5 + 3;
        HeaderListBox header;
        header.resize(width, height);
        const QImage image = Paint(header);

        // Inside the frame every pixel is the tile's, drawn from y = 1 and repeated every T pixels.
        bool differsFromOther = false;
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                const QRgb expected = tile.pixel(x % tile.width(), y - 1);
                QCOMPARE(image.pixel(x, y), expected);
                if (y - 1 < other.height() && other.pixel(x % other.width(), y - 1) != expected)
                    differsFromOther = true;
            }
        }
        QVERIFY2(differsFromOther, "the two tiles must be told apart by this test");
    }

    void withoutCommaOneTitleAndNoSeparator()
    {
        FixedList list(236, 100);
        HeaderListBox header;
        header.resize(340, 22);
        header.setFont(CrispFont());
        header.SetHeader(QStringLiteral("Table"), &list.table);
        QCOMPARE(header.titles().size(), 1);
        const QImage image = Paint(header);
        QVERIFY(FirstColumnWith(image, kDark, 1, 100, 1, 21) >= 6);
        QCOMPARE(FirstColumnWith(image, kSeparatorDark, 1, 339, 1, 21), -1);
    }

    void resetLeavesStripAndFrame()
    {
        FixedList list(236, 100);
        HeaderListBox header;
        header.resize(340, 22);
        header.setFont(CrispFont());
        header.SetHeader(QStringLiteral("Table, Max RowID"), &list.table);
        header.Reset(true);
        QVERIFY(header.titles().isEmpty());
        QVERIFY(header.list() == nullptr);

        HeaderListBox blank;
        blank.resize(340, 22);
        QCOMPARE(Paint(header), Paint(blank));
        QCOMPARE(FirstColumnWith(Paint(header), kDark, 1, 339, 1, 21), -1);
    }

    void takesNoFocus()
    {
        HeaderListBox header;
        QCOMPARE(header.focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(HeaderListBoxTest)
#include "HeaderListBoxTest.moc"
