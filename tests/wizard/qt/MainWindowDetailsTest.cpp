// What a user notices in the wizard's window beyond its controls' places: the log following a
// run, long table names, where the file dialogs open, and the message boxes.
#include "engine/Database.h"
#include "shell/MenuBar1.h"
#include "shell/Pref.h"
#include "wizard/MainWindow.h"
#include "wizard/qt/MainWindowWidget.h"
#include "wizard/qt/WizardDialogs.h"
#include "wizard/qt/WizardWidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace Pref = ostrell::shell::Pref;

using ostrell::Control;
using ostrell::MainWindow;
using ostrell::qt::MainWindowWidget;
using ostrell::qt::WizardDialogs;

namespace {

// Lets every queued call and layout request run; the posted work of a few appends settles in
// one or two passes.
void Settle()
{
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QPushButton* Button(MainWindowWidget& w, Control c) { return qobject_cast<QPushButton*>(w.widget(c)); }

int LinesOfFirstBlock(QPlainTextEdit* log)
{
    Settle();
    return log->document()->firstBlock().layout()->lineCount();
}

// Whether the last line of the log is inside the visible part of the view.
bool LastLineInSight(QPlainTextEdit* log)
{
    QTextCursor end(log->document());
    end.movePosition(QTextCursor::End);
    const QRect caret = log->cursorRect(end);
    return caret.top() >= 0 && caret.bottom() <= log->viewport()->height();
}

}  // namespace

class MainWindowDetailsTest : public QObject {
    Q_OBJECT

    QTemporaryDir mDir;
    QStringList mMessages;

    QString path(const QString& name) const { return mDir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        WizardDialogs::setMessageSink([this](const QString& text) { mMessages << text; });
        // A preferences store of the test's own.
        QVERIFY(QDir(mDir.path()).mkpath(QStringLiteral("data")));
        Pref::SetDataFolderForTesting(path(QStringLiteral("data")));
        Pref::SetMessageHandlerForTesting([this](const QString& text) { mMessages << text; });
        Pref::Init();
        QVERIFY(Pref::Connection() && Pref::Connection()->isOpen());
    }

    void init() { mMessages.clear(); }

    void cleanupTestCase()
    {
        Pref::Close();
        Pref::SetDataFolderForTesting(std::nullopt);
        Pref::SetMessageHandlerForTesting({});
        WizardDialogs::resetTestSeam();
    }

    // The log of a run: a declaration wider than the view, which wraps into several lines and so
    // moves the end without the user doing anything, then many short lines posted from the worker's
    // side. The view stays
    // at the end until the user scrolls up, stays where the user put it while lines arrive, and
    // follows again from the end.
    void logFollowsTheEndUntilTheUserScrollsUp()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.selectPage(2);
        auto* log = qobject_cast<QPlainTextEdit*>(w.widget(Control::LogArea));
        QScrollBar* bar = log->verticalScrollBar();

        QString columns;
        for (int i = 1; i <= 30; ++i)
            columns += QStringLiteral("column_%1 INTEGER, ").arg(i);
        const QString first = QStringLiteral("Table declaration: CREATE TABLE t(") + columns + QStringLiteral("v)");
        // The premise: the declaration, wider than the view, wraps and needs no sideways scrolling.
        w.setText(Control::LogArea, first.toStdString());
        QVERIFY(LinesOfFirstBlock(log) > 1);
        QVERIFY(log->fontMetrics().horizontalAdvance(first) > log->viewport()->width());
        QVERIFY(!log->horizontalScrollBar()->isVisible());

        // As a run writes it: a few short lines and progress lines, enough for the vertical scroll
        // bar; then, with the view at the end, the wide declaration, whose horizontal scroll bar
        // shortens the view; then more progress lines.
        w.setText(Control::LogArea, "");
        Settle();
        QVERIFY(!log->horizontalScrollBar()->isVisible());
        w.postAppendText(Control::LogArea, "Database recovering started...\n\nRecovering table: t\n");
        w.postAppendText(Control::LogArea, "Maximum rowid value: 500000\n");
        for (int i = 1; i <= 60; ++i) {
            if (i == 41)
                w.postAppendText(Control::LogArea, first.toStdString() + "\n");
            w.postAppendText(Control::LogArea, QStringLiteral("Recovered %1000/500000 records\n").arg(i).toStdString());
            Settle();  // the window keeps up with a worker that posts line by line
            if (i == 40) {
                QVERIFY(bar->isVisible());
                QVERIFY(!log->horizontalScrollBar()->isVisible());
            }
        }
        Settle();
        QVERIFY(bar->isVisible());
        QVERIFY(!log->horizontalScrollBar()->isVisible());
        QCOMPARE(log->document()->findBlockByNumber(44).text(), ostrell::qt::LogView::WithBreaks(first));
        QVERIFY(log->document()->findBlockByNumber(44).layout()->lineCount() > 1);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(LastLineInSight(log));

        // The user scrolls up a page: new lines do not pull the view away.
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        Settle();
        const int kept = bar->value();
        QVERIFY(kept < bar->maximum());
        for (int i = 61; i <= 70; ++i)
            w.postAppendText(Control::LogArea, QStringLiteral("Recovered %1000/500000 records\n").arg(i).toStdString());
        Settle();
        QCOMPARE(bar->value(), kept);
        QVERIFY(!LastLineInSight(log));

        // Back at the end by the user's own move, the log follows again.
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        for (int i = 71; i <= 80; ++i)
            w.postAppendText(Control::LogArea, QStringLiteral("Recovered %1000/500000 records\n").arg(i).toStdString());
        Settle();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(LastLineInSight(log));

        // A new text (a new run) follows from the start, wherever the user had left the view.
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        w.setText(Control::LogArea, "");
        for (int i = 1; i <= 60; ++i)
            w.postAppendText(Control::LogArea, QStringLiteral("Recovered %1000/500000 records\n").arg(i).toStdString());
        Settle();
        QCOMPARE(bar->value(), bar->maximum());
    }

    // Fifteen long names alike up to their last characters can be told apart in the list, and the
    // whole name shows as the row's tooltip.
    void longTableNamesShowTheirEndsAndTheWholeNameAsTooltip()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.selectPage(1);
        QTableWidget* list = w.tablesListbox();
        QStringList names;
        for (int i = 1; i <= 15; ++i) {
            names << QStringLiteral("table_with_a_rather_long_name_kept_for_the_customer_orders_%1")
                         .arg(i, 2, 10, QLatin1Char('0'));
            w.addRow(names.last().toStdString());
        }
        list->clearSelection();
        list->setCurrentItem(nullptr);
        Settle();

        const QRect cell0 = list->visualItemRect(list->item(0, 0));
        QVERIFY(list->fontMetrics().horizontalAdvance(names.first()) > cell0.width());  // the premise: names are cut
        for (int row = 0; row < names.size(); ++row)
            QCOMPARE(list->item(row, 0)->data(Qt::ToolTipRole).toString(), names.at(row));

        // Rows 0 and 2 share their banding; cut at the end they would look the same.
        const QImage image = list->viewport()->grab().toImage();
        const auto cellImage = [&](int row) {
            const QRect cell = list->visualItemRect(list->item(row, 0));
            const qreal ratio = image.devicePixelRatio();
            return image.copy(QRect(cell.topLeft() * ratio, cell.size() * ratio));
        };
        QVERIFY(cellImage(0) != cellImage(2));
        QCOMPARE(list->textElideMode(), Qt::ElideMiddle);

        // A name changed later gets its tooltip too.
        w.setCell(3, 0, "renamed");
        QCOMPARE(list->item(3, 0)->toolTip(), QStringLiteral("renamed"));
    }

    // Errors carry the warning icon; the summary of a run without errors is information.
    void messageBoxesCarryTheirIcon_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::newRow("open error") << QStringLiteral(
            "Unable to open database file a.db.\n\nunable to open database file")
                                    << int(QMessageBox::Warning);
        QTest::newRow("wrong key") << QStringLiteral(
            "Password for database file a.db is wrong.\n\nPlease provide a valid "
            "encryption key.") << int(QMessageBox::Warning);
        QTest::newRow("run with errors") << QStringLiteral("Database recovering completed with 2 errors.")
                                         << int(QMessageBox::Warning);
        QTest::newRow("clean run") << QStringLiteral("Database recovering completed in 1.25 seconds.")
                                   << int(QMessageBox::Information);
    }

    void messageBoxesCarryTheirIcon()
    {
        QFETCH(QString, text);
        QFETCH(int, icon);
        auto box = WizardDialogs::MakeMessageBox(nullptr, text);
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->windowTitle(), QStringLiteral("Ostrell"));
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The unrecoverable message's address is one link that opens in the browser and is never
    // broken across lines, however narrow the box lays out its text.
    void unrecoverableMessageHasOneLink()
    {
        const QString address = QString::fromLatin1(MainWindow::kSqliteCliDocumentation);
        const QString text = QStringLiteral("Database is severely corrupted and cannot be recovered.\n\n"
                                            "The recovery process has been interrupted.\n\n"
                                            "Try to use the .recover option in the official SQLite cli. More at ")
                             + address;
        auto box = WizardDialogs::MakeMessageBox(nullptr, text);
        QCOMPARE(int(box->icon()), int(QMessageBox::Warning));
        QCOMPARE(box->textFormat(), Qt::RichText);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QVERIFY(label->openExternalLinks());
        QVERIFY(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);

        QTextDocument shown;
        shown.setDefaultFont(label->font());
        shown.setHtml(box->text());
        // All the words of the message, in order, and the address once, as the link's target.
        QCOMPARE(shown.toPlainText().simplified(), text.simplified());
        QCOMPARE(box->text().count(QStringLiteral("href=")), 1);
        QVERIFY(box->text().contains(QStringLiteral("href=\"%1\"").arg(address)));

        // Laid out narrower than the address, it still stands on one line.
        shown.setTextWidth(QFontMetrics(label->font()).horizontalAdvance(address) / 2);
        const QTextBlock block = shown.find(address).block();
        QVERIFY(block.isValid());
        QTextLayout* layout = block.layout();
        const int start = shown.find(address).selectionStart() - block.position();
        QCOMPARE(layout->lineForTextPosition(start).lineNumber(),
                 layout->lineForTextPosition(start + int(address.size()) - 1).lineNumber());
    }

    // "Recover Deleted Rows" in the File menu: off at first, a check mark that the run's plan follows,
    // remembered in the preferences for the next window.
    void recoverDeletedRowsIsRememberedAcrossWindows()
    {
        Pref::Write(QStringLiteral("RECOVER_DELETED_ROWS"), QString());
        for (const bool before : {false, true}) {
            ostrell::shell::MenuBar1* bar = ostrell::shell::MenuBar1::instance();
            MainWindowWidget w(bar);
            QAction* item = bar->MenuItem(QStringLiteral("FileRecoverDeletedRows"));
            QVERIFY(item && item->isCheckable());
            QCOMPARE(item->isChecked(), before);
            QCOMPARE(w.logic().BuildRunPlan().deletedRows, before);
            item->trigger();
            QCOMPARE(w.logic().BuildRunPlan().deletedRows, !before);
            QCOMPARE(Pref::Read(QStringLiteral("RECOVER_DELETED_ROWS")),
                     !before ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    // The open dialog starts where the user last chose an input, remembered in the preferences
    // across windows (and so across runs of the program); the save dialog starts beside the input
    // with the default name.
    void fileDialogsOpenWhereTheUserWorks()
    {
        const QString folder = path(QStringLiteral("inputs"));
        QVERIFY(QDir().mkpath(folder));
        Pref::Write(QStringLiteral("LAST_INPUT_FOLDER"), QString());
        {
            MainWindowWidget w;
            WizardDialogs::setNextFileAnswer(std::nullopt);
            Button(w, Control::Step1_SelectButton)->click();
            QCOMPARE(WizardDialogs::lastStartFolder(), QDir::homePath());  // nothing remembered yet

            WizardDialogs::setNextFileAnswer(QDir(folder).filePath(QStringLiteral("damaged.sqlite")));
            Button(w, Control::Step1_SelectButton)->click();
            WizardDialogs::setNextFileAnswer(std::nullopt);
            Button(w, Control::Step1_CreateButton)->click();
            QCOMPARE(WizardDialogs::lastSuggestedName(), QStringLiteral("recovered.sqlite"));
            QCOMPARE(WizardDialogs::lastStartFolder(), QDir::toNativeSeparators(folder));
        }
        QCOMPARE(Pref::Read(QStringLiteral("LAST_INPUT_FOLDER")), QDir::toNativeSeparators(folder));
        {
            MainWindowWidget w;
            WizardDialogs::setNextFileAnswer(std::nullopt);
            Button(w, Control::Step1_SelectButton)->click();
            QCOMPARE(WizardDialogs::lastStartFolder(), QDir::toNativeSeparators(folder));
            // Without an input the save dialog too starts in the remembered folder.
            WizardDialogs::setNextFileAnswer(std::nullopt);
            Button(w, Control::Step1_CreateButton)->click();
            QCOMPARE(WizardDialogs::lastStartFolder(), QDir::toNativeSeparators(folder));
        }
        // A remembered folder that is gone is not offered.
        QVERIFY(QDir(folder).removeRecursively());
        MainWindowWidget w;
        WizardDialogs::setNextFileAnswer(std::nullopt);
        Button(w, Control::Step1_SelectButton)->click();
        QCOMPARE(WizardDialogs::lastStartFolder(), QDir::homePath());
        QVERIFY(mMessages.isEmpty());
    }

    // An output folder that cannot take the new file is reported as soon as it is chosen. (The
    // tests run as root, for whom "Permission denied" cannot be had; a plain file in the folder's
    // place takes the same way with the system's "Not a directory".)
    void unwritableOutputFolderIsReportedWhenChosen()
    {
        QFile plain(path(QStringLiteral("plain-file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        MainWindowWidget w;
        WizardDialogs::setNextFileAnswer(path(QStringLiteral("input.sqlite")));
        Button(w, Control::Step1_SelectButton)->click();
        WizardDialogs::setNextFileAnswer(QDir(plain.fileName()).filePath(QStringLiteral("recovered.sqlite")));
        Button(w, Control::Step1_CreateButton)->click();
        QCOMPARE(mMessages,
                 QStringList({QStringLiteral("Unable to create database file recovered.sqlite.\n\nNot a directory")}));
        QCOMPARE(QString::fromStdString(w.text(Control::Step1_OutputPath)),
                 QStringLiteral("No output database created......"));
        QVERIFY(!Button(w, Control::NextStepButton)->isEnabled());
    }
};

QTEST_MAIN(MainWindowDetailsTest)
#include "MainWindowDetailsTest.moc"
