// The About box: its labels once open, the shared instance, the two links and the picture.
#include "shell/AboutBox.h"

#include "engine/Database.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QUrl>

using ostrell::shell::AboutBox;
namespace Utils = ostrell::shell::Utils;

namespace {

// Takes the addresses that the desktop would be asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in the order of opening, so a test can tell the first click from the second.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by its name, given as a string, so the name and the QUrl
    // parameter must stay as they are.
    void open(const QUrl& url) { urls << url; }
};

// Searches all levels below the box by object name and gives null if there is no such label.
// Callers use the result unchecked, so the names must match those set in AboutBox.
QLabel* Label(QWidget* box, const char* name) { return box->findChild<QLabel*>(name); }

// Hidden boxes count too, as topLevelWidgets lists windows whether shown or not. A closed box
// therefore drops out only once it is really deleted.
int AboutBoxCount()
{
    int count = 0;
    // The cast gives null for other kinds of window, so the comparison adds 1 for an About box and
    // 0 for the rest.
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<AboutBox*>(w) != nullptr;
    return count;
}

// A deferred delete normally waits for the event loop, which these tests do not return to between
// steps. Sending the pending events here destroys closed windows at once; the null receiver means
// those of all objects.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Most tests go through the one shared box, so they depend on cleanup to start without one. The
// stage test builds its own boxes from chosen version numbers.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, also after a failed one, so a box
    // left open or with altered labels does not reach the next test.
    void cleanup()
    {
        if (AboutBox* box = AboutBox::Existing())
            box->close();
        DeleteClosedWindows();
    }

    void thisReleaseShowsItsVersionsWithNoPlaceholderLeft()
    {
        AboutBox* box = AboutBox::ShowShared();
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QString("About Ostrell"));
        QCOMPARE(box->size(), QSize(609, 281));
        // Equal limits mean that the user cannot resize the box.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(box->windowFlags() & Qt::WindowMinimizeButtonHint);

        QCOMPARE(Label(box, "StaticText81")->text(), QString("Ostrell"));
        QCOMPARE(Label(box, "MainVersion")->text(), QString("Version 1.8.1"));
        // This is the stage label, which stays empty for a final release.
        QCOMPARE(Label(box, "StaticText11")->text(), QString(""));
        QCOMPARE(Label(box, "StaticText6")->text(), QString("Components version:"));
        // Built from the versions the database layer reports at run time, so an upgrade of SQLite
        // needs no change here. The closing line break is part of the label's text.
        const QString components =
            "SQLite Library version: " + QString::fromStdString(ostrell::Database::sqliteVersion())
            + "\nSQLite Plugin version: " + QString::fromStdString(ostrell::Database::layerVersion()) + "\n";
        QCOMPARE(Label(box, "ComponentVersion")->text(), components);
        // Without this, an empty version would match itself in the comparison above.
        QVERIFY(!ostrell::Database::sqliteVersion().empty());

        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        // An exact count, so a label added to the box or taken out must be reflected here.
        QCOMPARE(labels.size(), 10);
        for (QLabel* label : labels) {
            for (const char* placeholder : {"%1", "%4", "%6"}) {
                QVERIFY2(!label->text().contains(placeholder), qPrintable(label->objectName() + ": " + label->text()));
            }
            // Only the stage label may be empty; any other empty label fails under its own name.
            QVERIFY2(!label->text().isEmpty() || label->objectName() == "StaticText11",
                     qPrintable(label->objectName()));
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        }
    }

    void everySingleLineLabelFitsItsBox()
    {
        AboutBox* box = AboutBox::ShowShared();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            // A wrapping label spreads over several lines, so the width of its whole text says
            // nothing about the fit.
            if (label->wordWrap())
                continue;
            // Measured with the label's own font, so the outcome depends on the fonts of the
            // machine running the test.
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(
                needed <= label->width(),
                qPrintable(QString("%1 needs %2 px, has %3").arg(label->objectName()).arg(needed).arg(label->width())));
            QVERIFY(QFontMetrics(label->font()).height() <= label->height());
        }
    }

    // Stages 0, 1 and 2 show a word with the build number, for example stage 2 with build 4 gives
    // "Beta 4". Stage 3 shows nothing.
    void stageLabelFollowsTheRecord_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("marker");
        QTest::newRow("final") << 3 << 0 << "Version 1.8.1"
                               << "";
        QTest::newRow("beta 4") << 2 << 4 << "Version 1.8.1"
                                << "Beta 4";
        QTest::newRow("alpha 1") << 1 << 1 << "Version 1.8.1"
                                 << "Alpha 1";
        QTest::newRow("development 12") << 0 << 12 << "Version 1.8.1"
                                        << "Devel 12";
        // A stage outside 0 to 3 leaves the marker empty, and build 9 must not appear either.
        QTest::newRow("unknown stage 4") << 4 << 9 << "Version 1.8.1"
                                         << "";
    }

    void stageLabelFollowsTheRecord()
    {
        QFETCH(int, stage);
        QFETCH(int, build);
        QFETCH(QString, version);
        QFETCH(QString, marker);
        // A box of the test's own, never shown, so the row's numbers replace those of the running
        // release. It is destroyed at the end of the row.
        AboutBox box(Utils::VersionNumbers{1, 8, 1, stage, build});
        QCOMPARE(Label(&box, "MainVersion")->text(), version);
        QCOMPARE(Label(&box, "StaticText11")->text(), marker);
        QCOMPARE(Label(&box, "StaticText11")->palette().color(QPalette::WindowText), QColor("#FF0000"));
    }

    void secondCommandBringsTheSameBoxWithoutRebuildingIt()
    {
        AboutBox* first = AboutBox::ShowShared();
        // A mark that any rebuilding or refilling of the labels would overwrite; finding it again
        // below proves that neither took place.
        Label(first, "MainVersion")->setText("changed since opening");
        AboutBox* second = AboutBox::ShowShared();
        QCOMPARE(second, first);
        QCOMPARE(AboutBoxCount(), 1);
        QCOMPARE(Label(second, "MainVersion")->text(), QString("changed since opening"));

        // Once closed, the next command builds it afresh and fills its labels again.
        first->close();
        // After this the first pointer must not be used again, since the box behind it is gone.
        DeleteClosedWindows();
        QVERIFY(AboutBox::Existing() == nullptr);
        QCOMPARE(AboutBoxCount(), 0);
        AboutBox* third = AboutBox::ShowShared();
        QCOMPARE(Label(third, "MainVersion")->text(), QString("Version 1.8.1"));
        QCOMPARE(AboutBoxCount(), 1);
    }

    void linksOpenTheWebAddressAndAMailMessage()
    {
        UrlRecorder recorder;
        // Handlers take the place of the desktop's own, so the clicks start no browser or mail
        // program.
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        QDesktopServices::setUrlHandler("mailto", &recorder, "open");
        AboutBox* box = AboutBox::ShowShared();
        QLabel* web = Label(box, "StaticText14");
        QLabel* mail = Label(box, "StaticText12");
        // Copies taken before the clicks, to compare with the labels afterwards.
        const QString webText = web->text();
        const QString mailText = mail->text();
        QCOMPARE(web->palette().color(QPalette::WindowText), QColor("#0067EA"));
        QVERIFY(!web->font().underline());

        QTest::mouseClick(web, Qt::LeftButton);
        QTest::mouseClick(mail, Qt::LeftButton);
        // A failed comparison returns from the test, so the two reads by index below are reached
        // only with both entries present.
        QCOMPARE(recorder.urls.size(), 2);
        QCOMPARE(recorder.urls.at(0), QUrl("https://www.kimbrel.example"));
        QCOMPARE(recorder.urls.at(1), QUrl("mailto:help@kimbrel.example"));
        QCOMPARE(mailText, QString("(help@kimbrel.example)"));

        // The box stays open and unchanged.
        QCOMPARE(AboutBox::Existing(), box);
        QVERIFY(box->isVisible());
        QCOMPARE(web->text(), webText);
        QCOMPARE(mail->text(), mailText);
        // The handlers hold for the whole process while the recorder is local to this test, so
        // they are taken back before it goes.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
    }

    void canvasShowsTheProgramIcon()
    {
        QVERIFY(!AboutBox::MainIcon().isNull());
        // The null check comes first because an icon without pictures could leave this list empty,
        // with no first entry to read.
        QCOMPARE(AboutBox::MainIcon().availableSizes().first(), QSize(200, 200));
        AboutBox* box = AboutBox::ShowShared();
        QWidget* canvas = box->findChild<QWidget*>("Canvas1");
        QVERIFY(canvas);
        QCOMPARE(canvas->geometry(), QRect(29, 20, 208, 206));
        // Renders the box into a picture directly, so windows lying over it do not matter.
        const QImage image = box->grab().toImage();
        // The middle of the icon is its (white) database drawing; the window's face around it is plain.
        const QColor middle = image.pixelColor(canvas->geometry().left() + 90, canvas->geometry().top() + 90);
        // The point (5, 5) lies left of and above the canvas, which starts at (29, 20). The middle
        // point is (119, 110). Were no icon painted, both would show the plain face.
        const QColor face = image.pixelColor(5, 5);
        QVERIFY2(middle != face, qPrintable(middle.name() + " vs " + face.name()));
    }
};

// Supplies a main that creates the QApplication the widgets need and then runs the class's private
// slots.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
