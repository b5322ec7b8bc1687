// Where a window opens and how large, for screens with and without room for it.
#include "reporting/WindowPlacement.h"

#include <QtTest>

using ostrell::placement::FitOnScreen;

// FitOnScreen is checked from a table: a row gives the design size, the minimum size, the screen
// area and the rectangle expected for the window without its frame.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void fitOnScreen_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("place");
        // Help window, 970 x 640, at least 800 wide.
        QTest::newRow("room: centred at its size")
            << QSize(970, 640) << QSize(800, 64) << QRect(0, 0, 1920, 1050) << QRect(475, 205, 970, 640);
        // The frame takes 8 at the left, right and bottom and 40 at the top, so 800 - 16 = 784 and
        // 430 - 48 = 382. The minimum width of 800 gives way to the room there is.
        QTest::newRow("1600 pixels at 2x: the room less the frame")
            << QSize(970, 640) << QSize(800, 64) << QRect(0, 0, 800, 430) << QRect(8, 40, 784, 382);
        // The screen's own offset counts: 1920 + (1280 - 500) / 2 = 2310. The height leaves (720 -
        // 411) / 2, rounded down to 154.
        QTest::newRow("second screen right of the first")
            << QSize(500, 411) << QSize(500, 360) << QRect(1920, 0, 1280, 720) << QRect(2310, 154, 500, 411);
        // Height is cut to 720 - 48 = 672. Centring alone would put the top at 32 + 24 = 56, but
        // the frame needs 40 below the panel, hence 72.
        QTest::newRow("panel at the top: below it")
            << QSize(600, 700) << QSize(300, 300) << QRect(0, 32, 800, 720) << QRect(100, 72, 600, 672);
    }

    void fitOnScreen()
    {
        QFETCH(QSize, design);
        QFETCH(QSize, minimum);
        QFETCH(QRect, screen);
        QFETCH(QRect, place);
        const QRect fitted = FitOnScreen(design, minimum, screen);
        QCOMPARE(fitted, place);
        // Frame included, it stays on the screen.
        QVERIFY(
            screen.contains(fitted.adjusted(-ostrell::placement::kFrameWidth / 2,
                                            -(ostrell::placement::kFrameHeight - ostrell::placement::kFrameWidth / 2),
                                            ostrell::placement::kFrameWidth / 2, ostrell::placement::kFrameWidth / 2)));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
