// Every text of the fixed-layout windows (the wizard's window on each page, the About box, the
// report window) fits its box at the common desktop font sizes. The test runs once at 1x and
// once with QT_SCALE_FACTOR=2 (see CMakeLists.txt).
#include "reporting/WindowFonts.h"
#include "reporting/WCrash.h"
#include "shell/AboutBox.h"
#include "wizard/qt/MainWindowWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using ostrell::reporting::ReportVersionInfo;
using ostrell::reporting::WCrash;
using ostrell::shell::AboutBox;

using ostrell::Control;
using ostrell::qt::MainWindowWidget;

namespace {

// What does not fit in `window`, one line per control; empty when everything fits.
QStringList Clipped(QWidget* window)
{
    QStringList clipped;
    // Needed and actual size go into each line together, so a failed run shows by how many pixels
    // a text misses its box.
    const auto report = [&](QWidget* w, const QString& text, QSize need) {
        clipped << QStringLiteral("%1/%2 \"%3\": needs %4x%5 in %6x%7")
                       .arg(window->objectName(), w->objectName(), text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(w->width())
                       .arg(w->height());
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Names beginning with qt_ are those Qt gives to widgets it builds internally; their
        // layout is not the window's own.
        if (label->text().isEmpty() || label->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            // A wrapping label breaks its text at the width it has, so only the height can run
            // out: text that needs three lines in a two-line box is reported.
            const int height = label->heightForWidth(label->width());
            if (height > label->height())
                report(label, label->text(), {label->width(), height});
        } else {
            // A single line cannot wrap, so width counts too. The width comes from the label's
            // size hint, the height from the font alone, so spare vertical space in the hint is
            // not demanded.
            const QSize need(label->sizeHint().width(), metrics.height());
            if (need.width() > label->width() || need.height() > label->height())
                report(label, label->text(), need);
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        // With the 8 added pixels, a caption 60 pixels wide needs a button at least 68 wide.
        const QFontMetrics metrics(button->font());
        // Room for the frame and a little space on either side of the caption.
        const QSize need(metrics.horizontalAdvance(button->text()) + 8, metrics.height());
        if (need.width() > button->width() || need.height() > button->height())
            report(button, button->text(), need);
    }
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // Only the height is checked, since a line edit scrolls text that is too long. A font 15
        // pixels high needs a field of 19.
        const QFontMetrics metrics(field->font());
        if (metrics.height() + 4 > field->height())
            report(field, field->text(), {field->width(), metrics.height() + 4});
    }
    return clipped;
}

}  // namespace

class WindowFontsTest : public QObject {
    Q_OBJECT

    QFont mDesktop;

private slots:
    // Taken before any test changes the application font; cleanup() puts it back after every data
    // row, also after a failed one.
    void initTestCase() { mDesktop = QApplication::font(); }
    void cleanup() { QApplication::setFont(mDesktop); }

    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<qreal>("points");
        for (qreal points : {8.0, 9.0, 10.0, 11.0, 12.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(points))) << points;
    }

    void textsFitTheirBoxes()
    {
        QFETCH(qreal, points);
        QFont desktop = mDesktop;
        desktop.setPointSizeF(points);
        // Set before the windows are built, so that their constructors already see this size.
        QApplication::setFont(desktop);

        QStringList clipped;
        {
            MainWindowWidget w;
            // findChildren() also returns hidden children, so controls of a page that is not
            // showing are measured as well.
            for (int page = 0; page < 3; ++page) {
                w.selectPage(page);
                clipped << Clipped(&w);
            }
            // The texts the steps put into the left column.
            const struct {
                Control control;
                const char* text;
            } texts[] = {
                {Control::StepLabel1, "Step 2/3"},     {Control::StepLabel2, "Analyze tables..."},
                {Control::StepLabel1, "Step 3/3"},     {Control::StepLabel2, "Recovering database..."},
                {Control::ErrLabel, "Errors: 100000"},
            };
            // Several entries go to the same label and replace each other, so the window is
            // measured after each one and not once at the end.
            for (const auto& t : texts) {
                w.setText(t.control, t.text);
                clipped << Clipped(&w);
            }
        }
        {
            auto about = std::make_unique<AboutBox>();
            clipped << Clipped(about.get());
        }
        {
            WCrash report(
                ReportVersionInfo{QStringLiteral("1.8.1"), QStringLiteral("1.8.1"), {}, QStringLiteral("Linux")});
            clipped << Clipped(&report);
        }
        // The same window is measured many times over, so one misfit can be listed again for each
        // page and text.
        clipped.removeDuplicates();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    // The windows' text does not follow the desktop's size, only its family.
    void windowTextKeepsItsSizeAndTakesTheDesktopFamily()
    {
        QFont desktop = mDesktop;
        desktop.setFamily(QStringLiteral("DejaVu Serif"));
        desktop.setPointSizeF(14);
        QApplication::setFont(desktop);
        MainWindowWidget w;
        AboutBox about;
        WCrash report(ReportVersionInfo{});
        // The About box and the report window are searched by object name; findChild() returns
        // null for a name that does not exist, which the check on each control catches before it
        // is used.
        for (QWidget* control :
             {w.widget(Control::StepLabel1), w.widget(Control::Step1_Label1), w.widget(Control::NextStepButton),
              about.findChild<QWidget*>(QStringLiteral("StaticText1")),
              report.findChild<QWidget*>(QStringLiteral("StaticText3")),
              report.findChild<QWidget*>(QStringLiteral("InfoField"))}) {
            QVERIFY(control);
            // family() gives the requested name, not the font the system matched, so the
            // comparison does not itself need that font installed.
            QCOMPARE(control->font().family(), desktop.family());
            // pixelSize() is -1 for a font sized in points, so a control that simply took over the
            // 14 pt desktop font fails here.
            QVERIFY2(control->font().pixelSize() == ostrell::fonts::kSystemPixels
                         || control->font().pixelSize() == ostrell::fonts::kSmallSystemPixels,
                     qPrintable(control->objectName()));
        }
    }
};

QTEST_MAIN(WindowFontsTest)
#include "WindowFontsTest.moc"
