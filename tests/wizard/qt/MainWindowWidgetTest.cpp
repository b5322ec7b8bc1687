// The wizard's Qt window: controls in place, dialogs answered through the test seam, and a whole
// recovery run on a small database made by the test.
#include "wizard/qt/MainWindowWidget.h"
#include "reporting/WindowFonts.h"
#include "wizard/qt/ResultsView.h"
#include "wizard/qt/WizardDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using ostrell::Control;
using ostrell::qt::MainWindowWidget;
using ostrell::qt::ResultsView;
using ostrell::qt::WizardDialogs;

Q_DECLARE_METATYPE(ostrell::Control)

namespace {

QStringList gEscaped;  // what() of exceptions that reached the application's notify

// Stands in for the program's application object: records escaped exceptions and goes on.
class RecordingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            gEscaped << QString::fromUtf8(e.what());
            return false;
        }
    }
};

// Runs SQL on a database file made for the test; fails the test on any error.
bool RunSql(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK;
    char* message = nullptr;
    ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (message)
        qWarning("sqlite: %s", message);
    sqlite3_free(message);
    sqlite3_close(db);
    return ok;
}

// Rows of a query as "a|b|c" lines.
QStringList Rows(const QString& file, const char* sql)
{
    QStringList rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList fields;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            rows << fields.join(QLatin1Char('|'));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

QPushButton* Button(MainWindowWidget& w, Control c) { return qobject_cast<QPushButton*>(w.widget(c)); }

// Where a control stands in the window's client area.
QRect Place(MainWindowWidget& w, Control c)
{
    QWidget* widget = w.widget(c);
    return QRect(widget->mapTo(w.centralWidget(), QPoint(0, 0)), widget->size());
}

}  // namespace

class MainWindowWidgetTest : public QObject {
    Q_OBJECT

    QTemporaryDir mDir;
    QStringList mMessages;

    QString input() const { return mDir.filePath(QStringLiteral("damaged.sqlite")); }
    QString output() const { return mDir.filePath(QStringLiteral("recovered.sqlite")); }

    // Steps 1 and 2 through the window's own buttons, dialogs answered by the test.
    // `byReturnKey`: leave step 1 with the Return key in the key field instead of a click.
    void ChooseFilesAndList(MainWindowWidget& w, bool byReturnKey = false)
    {
        WizardDialogs::setNextFileAnswer(input());
        Button(w, Control::Step1_SelectButton)->click();
        QCOMPARE(WizardDialogs::lastFileDialogTitle(), QStringLiteral("Select an sqlite database to recover"));
        QVERIFY(!Button(w, Control::NextStepButton)->isEnabled());

        WizardDialogs::setNextFileAnswer(output());
        Button(w, Control::Step1_CreateButton)->click();
        QCOMPARE(WizardDialogs::lastFileDialogTitle(), QStringLiteral("Create output sqlite database"));
        QCOMPARE(WizardDialogs::lastSuggestedName(), QStringLiteral("recovered.sqlite"));
        QVERIFY(Button(w, Control::NextStepButton)->isEnabled());
        QCOMPARE(QString::fromStdString(w.text(Control::Step1_InputPath)), QDir::toNativeSeparators(input()));

        if (byReturnKey) {
            // NextStepButton is the default button: Return in a field that does not use it presses it.
            QTest::keyClick(w.widget(Control::Step1_DatabaseKeyField), Qt::Key_Return);
        } else {
            Button(w, Control::NextStepButton)->click();
        }
        QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(QLatin1Char('/'))));
        QCOMPARE(w.selectedPage(), 1);
        QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(QLatin1Char('/'))));
        QCOMPARE(QString::fromStdString(w.text(Control::StepLabel1)), QStringLiteral("Step 2/3"));
    }

    // A run caught in the middle of its one long table: the worker waits at its first progress
    // report, a few thousand rows in, until the test releases it.
    static constexpr int kBigRows = 200000;
    void StartRunAndCatchIt(MainWindowWidget& w)
    {
        QFile::remove(input());
        QVERIFY(RunSql(input(), "CREATE TABLE big(id INTEGER PRIMARY KEY, v TEXT);"
                                "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 200000)"
                                " INSERT INTO big SELECT i, 'row ' || i FROM s;"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ChooseFilesAndList(w);
        w.holdWorkerAtNextProgress();
        Button(w, Control::NextStepButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(w.workerHeld(), 60000);
    }

    // The output of a stopped run: a whole database without journal, holding an exact first part
    // of the input's rows; `rows` gets their count.
    void ExpectExactPrefix(qint64& rows)
    {
        rows = -1;
        QCOMPARE(Rows(output(), "PRAGMA integrity_check"), QStringList({"ok"}));
        QVERIFY(!QFile::exists(output() + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(output() + QStringLiteral("-wal")));
        const qint64 kept = Rows(output(), "SELECT count(*) FROM big").value(0).toLongLong();
        QVERIFY2(kept > 0 && kept < kBigRows, qPrintable(QString::number(kept)));
        QCOMPARE(Rows(output(), "SELECT max(id) = count(*), sum(v IS NOT 'row ' || id) FROM big"),
                 QStringList({"1|0"}));
        rows = kept;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        WizardDialogs::setMessageSink([this](const QString& text) { mMessages << text; });
    }

    void init()
    {
        mMessages.clear();
        QFile::remove(input());
        QFile::remove(output());
        QVERIFY(RunSql(input(), "CREATE TABLE alpha(id INTEGER PRIMARY KEY, name TEXT, score REAL);"
                                "INSERT INTO alpha VALUES(1,'one',1.5),(2,'it''s two',NULL),(3,'three',-0.25);"
                                "CREATE TABLE beta(x, y);"
                                "INSERT INTO beta VALUES(10,X'00FF'),(20,'twenty');"));
    }

    void cleanupTestCase() { WizardDialogs::resetTestSeam(); }

    void controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("page");
        const struct {
            Control control;
            QRect place;
            int page;
        } rows[] = {
            {Control::StepLabel1, {20, 14, 58, 20}, -1},
            {Control::StepLabel2, {77, 14, 136, 20}, -1},
            {Control::StepBar, {20, 30, 220, 20}, -1},
            {Control::ErrCanvas, {20, 69, 24, 24}, -1},
            {Control::ErrLabel, {48, 74, 192, 20}, -1},
            {Control::RecoveringLabel, {20, 106, 220, 20}, -1},
            {Control::RecoveringProgress, {20, 127, 220, 20}, -1},
            {Control::RecoveringLabel2, {20, 149, 220, 20}, -1},
            {Control::NextStepButton, {576, 436, 80, 20}, -1},
            {Control::PagePanels, {252, 14, 404, 410}, -1},
            {Control::Step1_Label1, {286, 31, 344, 20}, 0},
            {Control::Step1_GroupBox, {286, 57, 355, 205}, 0},
            {Control::Step1_InputPath, {297, 69, 333, 45}, 0},
            {Control::Step1_SelectButton, {550, 126, 80, 20}, 0},
            {Control::Step1_OutputPath, {297, 166, 333, 45}, 0},
            {Control::Step1_CreateButton, {550, 223, 80, 20}, 0},
            {Control::Step1_Label2, {286, 274, 355, 20}, 0},
            {Control::Step1_DatabaseKeyField, {286, 298, 355, 22}, 0},
            {Control::Step2_Label1, {297, 34, 227, 20}, 1},
            {Control::TablesListboxHeader, {297, 59, 340, 22}, 1},
            {Control::TablesListbox, {297, 80, 340, 316}, 1},
            {Control::NoteLabel, {297, 398, 340, 20}, 1},
            {Control::LogArea, {297, 27, 348, 385}, 2},
            {Control::SaveLogButton, {486, 436, 80, 20}, -1},
            {Control::ResultsButton, {396, 436, 80, 20}, -1},
            {Control::RecoveringTimeLeft, {20, 171, 220, 20}, -1},
        };
        for (const auto& row : rows)
            QTest::newRow(ostrell::controlName(row.control)) << row.control << row.place << row.page;
    }

    void controlsStandWhereTheyBelong()
    {
        QFETCH(Control, control);
        QFETCH(QRect, place);
        QFETCH(int, page);
        MainWindowWidget w;
        if (page >= 0)
            w.selectPage(page);
        QCOMPARE(Place(w, control), place);
        QCOMPARE(w.widget(control)->objectName(), QString::fromLatin1(ostrell::controlName(control)));
    }

    void windowStartsAtStepOne()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Ostrell"));
        QCOMPARE(w.centralWidget()->size(), QSize(676, 475));
        QCOMPARE(w.minimumSize(), w.size());  // opens at its least size, and may grow
        QVERIFY(w.maximumSize().width() > w.size().width() && w.maximumSize().height() > w.size().height());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.selectedPage(), 0);
        QCOMPARE(qobject_cast<QProgressBar*>(w.widget(Control::StepBar))->value(), 33);
        QCOMPARE(QString::fromStdString(w.text(Control::StepLabel2)), QStringLiteral("select databases..."));
        QCOMPARE(QString::fromStdString(w.text(Control::Step1_OutputPath)),
                 QStringLiteral("No output database created..."));
        QCOMPARE(qobject_cast<QLineEdit*>(w.widget(Control::Step1_DatabaseKeyField))->echoMode(), QLineEdit::Password);
        QVERIFY(!w.widget(Control::ErrCanvas)->isVisible());
        QVERIFY(!w.widget(Control::RecoveringProgress)->isVisible());
        QVERIFY(!Button(w, Control::NextStepButton)->isEnabled());
        auto* progress = qobject_cast<QProgressBar*>(w.widget(Control::RecoveringProgress));
        QCOMPARE(progress->maximum(), ostrell::kProgressScale);  // a share of the whole, not a busy bar
        QVERIFY(qobject_cast<QPlainTextEdit*>(w.widget(Control::LogArea))->isReadOnly());
        QVERIFY(w.tablesListbox()->isColumnHidden(2));
        QCOMPARE(w.tablesListbox()->columnWidth(1), 100);
    }

    // The log is set in the small dialog font and wraps every line, however long, so nothing needs
    // sideways scrolling; an enlarged window gives the page, the log and the list the room it gains,
    // and keeps the buttons in its corner.
    void logWrapsAndGrowsWithTheWindow()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.selectPage(2);
        auto* log = qobject_cast<QPlainTextEdit*>(w.widget(Control::LogArea));
        QCOMPARE(log->font().pixelSize(), ostrell::fonts::kSmallSystemPixels);
        QVERIFY(!log->font().fixedPitch());
        w.setText(Control::LogArea, "Recovering table: " + std::string(1000, 'n') + "\nTable declaration: CREATE TABLE "
                                        + std::string(300, 'x') + "(a, b, c)\n");
        QCoreApplication::processEvents();
        QCOMPARE(log->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!log->horizontalScrollBar()->isVisible());

        const QSize grown(200, 100);
        w.resize(w.size() + grown);
        QCoreApplication::processEvents();
        QCOMPARE(w.centralWidget()->size(), QSize(676, 475) + grown);
        QCOMPARE(Place(w, Control::LogArea), QRect(297, 27, 348 + 200, 385 + 100));
        QCOMPARE(Place(w, Control::NextStepButton), QRect(576 + 200, 436 + 100, 80, 20));
        QCOMPARE(Place(w, Control::SaveLogButton), QRect(486 + 200, 436 + 100, 80, 20));
        QCOMPARE(Place(w, Control::StepBar), QRect(20, 30, 220, 20));  // the left column stays
        w.selectPage(1);
        QCOMPARE(Place(w, Control::TablesListbox), QRect(297, 80, 340 + 200, 316 + 100));
        QCOMPARE(Place(w, Control::TablesListboxHeader), QRect(297, 59, 340 + 200, 22));
        QCOMPARE(Place(w, Control::NoteLabel), QRect(297, 398 + 100, 340 + 200, 20));

        w.resize(100, 100);  // never below the design size
        QCoreApplication::processEvents();
        QCOMPARE(w.centralWidget()->size(), QSize(676, 475));
        QCOMPARE(Place(w, Control::TablesListbox), QRect(297, 80, 340, 316));
    }

    void cancellingADialogClearsTheChoice()
    {
        MainWindowWidget w;
        WizardDialogs::setNextFileAnswer(input());
        WizardDialogs::setNextFileAnswer(output());
        Button(w, Control::Step1_SelectButton)->click();
        Button(w, Control::Step1_CreateButton)->click();
        QVERIFY(Button(w, Control::NextStepButton)->isEnabled());
        WizardDialogs::setNextFileAnswer(std::nullopt);
        Button(w, Control::Step1_CreateButton)->click();
        QVERIFY(!Button(w, Control::NextStepButton)->isEnabled());
        QCOMPARE(QString::fromStdString(w.text(Control::Step1_OutputPath)),
                 QStringLiteral("No output database created......"));
    }

    void longPathsWrapInsideTheirLabels()
    {
        MainWindowWidget w;
        const QString deep = QStringLiteral("/srv/backups/2024-10-18/customer_orders_database_snapshots/"
                                            "nightly/server-eu-west-1/customer-orders-main.sqlite");
        WizardDialogs::setNextFileAnswer(deep);
        Button(w, Control::Step1_SelectButton)->click();
        QCOMPARE(QString::fromStdString(w.text(Control::Step1_InputPath)), deep);
        auto* label = qobject_cast<QLabel*>(w.widget(Control::Step1_InputPath));
        QVERIFY(label->wordWrap());
        // Broken over lines at the separators, the whole path fits the label's box.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QString::number(label->heightForWidth(label->width()))));
        QVERIFY(label->fontMetrics().horizontalAdvance(deep) > label->width());
    }

    void evenRowsAreBanded()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ChooseFilesAndList(w);
        QTableWidget* list = w.tablesListbox();
        list->clearSelection();
        list->setCurrentItem(nullptr);
        for (int i = 0; i < 2; ++i)
            w.addRow("extra");
        QCOMPARE(list->rowCount(), 4);

        const QImage image = list->viewport()->grab().toImage();
        const QColor band(0xED, 0xF3, 0xFE);
        const QColor plain = list->palette().color(QPalette::Base);
        QVERIFY(band != plain);
        // A point of the name column right of any text, in the middle of each row.
        for (int row = 0; row < 4; ++row) {
            const QRect cell = list->visualItemRect(list->item(row, 0));
            const QPoint probe(cell.right() - 3, cell.center().y());
            QCOMPARE(image.pixelColor(probe), row % 2 == 0 ? band : plain);
            QCOMPARE(cell.height(), 24);
        }
    }

    // One click into the bound column opens an editor in place; Return there commits the value and
    // does not press the window's default button. The name column opens no editor.
    void boundsAreEditedInPlace()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ChooseFilesAndList(w);
        QTableWidget* list = w.tablesListbox();

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1, 0)).center());
        QVERIFY(list->findChildren<QLineEdit*>().isEmpty() || !list->findChildren<QLineEdit*>().first()->isVisible());

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 1)).center());
        QLineEdit* editor = nullptr;
        for (QLineEdit* candidate : list->findChildren<QLineEdit*>())
            if (candidate->isVisible())
                editor = candidate;
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("250"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(QString::fromStdString(w.cell(0, 1)), QStringLiteral("250"));  // committed queued
        QCOMPARE(w.selectedPage(), 1);
        QVERIFY(mMessages.isEmpty());
    }

    // A bound still in its editor when the button is pressed reaches the run as typed.
    void boundBeingTypedCountsWhenTheButtonIsPressed()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ChooseFilesAndList(w);
        QTableWidget* list = w.tablesListbox();
        list->editItem(list->item(0, 1));
        QLineEdit* editor = nullptr;
        for (QLineEdit* candidate : list->findChildren<QLineEdit*>())
            if (candidate->isVisible())
                editor = candidate;
        QVERIFY(editor);
        editor->setText(QStringLiteral("2"));
        Button(w, Control::NextStepButton)->click();  // a click that does not move the focus
        QCOMPARE(w.logic().rvalues.at(0), int64_t(2));
        QTRY_COMPARE_WITH_TIMEOUT(mMessages.size(), 1, 60000);
        w.waitForWorker();
        QVERIFY(
            QString::fromStdString(w.text(Control::LogArea)).contains(QStringLiteral("\nMaximum rowid value: 2\n")));
        // The bound measures the progress only: the row past it comes back too.
        QCOMPARE(Rows(output(), "SELECT count(*) FROM alpha"), QStringList({"3"}));
    }

    void wholeRun()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy quitSpy(&w, &MainWindowWidget::quitRequested);
        ChooseFilesAndList(w);

        // Step 2: the tables by name with their bounds and CREATE statements.
        QCOMPARE(w.rowCount(), 2);
        QCOMPARE(w.cell(0, 0), std::string("alpha"));
        QCOMPARE(w.cell(0, 1), std::string("3"));
        QCOMPARE(w.cell(1, 0), std::string("beta"));
        QCOMPARE(w.cell(1, 1), std::string("2"));
        QVERIFY(w.cell(0, 2).find("CREATE TABLE alpha") == 0);
        QVERIFY(w.tablesListbox()->item(0, 1)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(w.tablesListbox()->item(0, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(Button(w, Control::NextStepButton)->isEnabled());

        // Step 3: the run starts on the worker; until the completion call comes back through the
        // event loop the button stays disabled and the progress display is shown.
        Button(w, Control::NextStepButton)->click();
        QCOMPARE(w.selectedPage(), 2);
        QCOMPARE(QString::fromStdString(w.text(Control::NextStepButton)), QStringLiteral("Close"));
        QCOMPARE(QString::fromStdString(w.text(Control::StepLabel2)), QStringLiteral("Recovering database..."));
        QCOMPARE(qobject_cast<QProgressBar*>(w.widget(Control::StepBar))->value(), 100);
        QVERIFY(!Button(w, Control::NextStepButton)->isEnabled());
        QVERIFY(w.widget(Control::RecoveringProgress)->isVisible());
        QVERIFY(w.widget(Control::RecoveringLabel)->isVisible());

        // The summary message is the run's last word.
        QTRY_COMPARE_WITH_TIMEOUT(mMessages.size(), 1, 60000);
        QVERIFY(Button(w, Control::NextStepButton)->isEnabled());
        QVERIFY(!w.widget(Control::RecoveringProgress)->isVisible());
        QVERIFY(!w.widget(Control::ErrCanvas)->isVisible());
        QVERIFY(!w.workerRunning() || (w.waitForWorker(), true));
        QVERIFY2(QRegularExpression(QStringLiteral("^Database recovering completed in \\d*\\.\\d\\d seconds\\.$"))
                     .match(mMessages.first())
                     .hasMatch(),
                 qPrintable(mMessages.first()));

        const QStringList log = QString::fromStdString(w.text(Control::LogArea)).split(QLatin1Char('\n'));
        const QString seconds = QStringLiteral("\\d*\\.\\d\\d");
        const QStringList expected = {
            QStringLiteral("^Database recovering started\\.\\.\\.$"),
            QStringLiteral("^$"),
            QStringLiteral("^Recovering table: alpha$"),
            QStringLiteral("^Maximum rowid value: 3$"),
            QStringLiteral(
                "^Table declaration: CREATE TABLE alpha\\(id INTEGER PRIMARY KEY, name TEXT, score REAL\\)$"),
            QStringLiteral("^Rows: 3 copied\\.$"),
            QStringLiteral("^Table recovered in %1 seconds\\.$").arg(seconds),
            QStringLiteral("^$"),
            QStringLiteral("^$"),
            QStringLiteral("^Recovering table: beta$"),
            QStringLiteral("^Maximum rowid value: 2$"),
            QStringLiteral("^Table declaration: CREATE TABLE beta\\(x, y\\)$"),
            QStringLiteral("^Rows: 2 copied\\.$"),
            QStringLiteral("^Table recovered in %1 seconds\\.$").arg(seconds),
            QStringLiteral("^$"),
            QStringLiteral("^$"),
            QStringLiteral("^Summary:$"),
            QStringLiteral("^alpha: whole; 3 copied\\.$"),
            QStringLiteral("^beta: whole; 2 copied\\.$"),
            QStringLiteral("^$"),
            QStringLiteral("^$"),
            QStringLiteral("^$"),
            QStringLiteral("^Database recovering finished in %1 seconds\\.$").arg(seconds),
            QStringLiteral("^$"),
            QStringLiteral("^Rows back in their tables: 5; 2 tables of 2 came back whole\\.$"),
            QStringLiteral("^Nothing was lost: there is nothing more to do\\.$"),
            QStringLiteral("^$"),
        };
        QCOMPARE(log.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(QRegularExpression(expected.at(i)).match(log.at(i)).hasMatch(),
                     qPrintable(QStringLiteral("line %1: %2").arg(i).arg(log.at(i))));

        // The rows arrived.
        QCOMPARE(Rows(output(), "SELECT id, name, quote(score) FROM alpha ORDER BY id"),
                 QStringList({"1|one|1.5", "2|it's two|NULL", "3|three|-0.25"}));
        QCOMPARE(Rows(output(), "SELECT x, quote(y) FROM beta ORDER BY rowid"),
                 QStringList({"10|X'00FF'", "20|'twenty'"}));

        // The results: the button appears with the run's end and opens a window on the output.
        QVERIFY(Button(w, Control::ResultsButton)->isVisible());
        ResultsView::setProgramProbe([](const QString&) { return false; });
        Button(w, Control::ResultsButton)->click();
        QVERIFY(w.resultsView() && w.resultsView()->isVisible());
        QComboBox* tables = w.resultsView()->tableChooser();
        QCOMPARE(tables->count(), 2);
        QCOMPARE(tables->itemText(0), QStringLiteral("alpha"));
        QCOMPARE(tables->itemText(1), QStringLiteral("beta"));
        QVERIFY(!w.resultsView()->openButton()->isEnabled());
        w.resultsView()->close();
        ResultsView::setProgramProbe({});

        // "Close" ends the program.
        Button(w, Control::NextStepButton)->click();
        QCOMPARE(quitSpy.count(), 1);
    }

    void errorsShowTheIndicator()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ChooseFilesAndList(w, true);
        // A CREATE statement the output refuses costs that table, counted as its two rows, which
        // are kept in lost_and_found.
        w.setCell(1, 2, "CREATE TABLE beta(");
        Button(w, Control::NextStepButton)->click();
        QTRY_COMPARE_WITH_TIMEOUT(mMessages.size(), 1, 60000);
        w.waitForWorker();
        QCOMPARE(mMessages.first(), QStringLiteral("Database recovering completed with 2 errors."));
        QCOMPARE(Rows(output(), "SELECT count(*) FROM lost_and_found"), QStringList({"2"}));
        QVERIFY(w.widget(Control::ErrCanvas)->isVisible());
        QVERIFY(w.widget(Control::ErrLabel)->isVisible());
        QCOMPARE(QString::fromStdString(w.text(Control::ErrLabel)), QStringLiteral("Errors: 2"));
    }

    // Closing the window during a run keeps the window, disabled but drawn, until the run has
    // committed what it copied; then the program quits, with no summary.
    void closingDuringARunQuitsOnceTheOutputIsCommitted()
    {
        MainWindowWidget w;
        QSignalSpy quitSpy(&w, &MainWindowWidget::quitRequested);
        StartRunAndCatchIt(w);
        WizardDialogs::setNextQuestionAnswer(true);
        QVERIFY(!w.close());
        QCOMPARE(WizardDialogs::lastQuestion(), QStringLiteral("The recovery is still running.\n\n"
                                                               "Stop it now? Every row copied until then is kept "
                                                               "in recovered.sqlite."));
        QVERIFY(w.isVisible());
        QVERIFY(!w.QMainWindow::isEnabled());
        QCOMPARE(quitSpy.count(), 0);
        w.releaseWorker();
        QTRY_COMPARE_WITH_TIMEOUT(quitSpy.count(), 1, 60000);
        w.waitForWorker();
        QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join(QLatin1Char('/'))));
        QVERIFY(w.logic().account.stopped);
        qint64 rows = 0;
        ExpectExactPrefix(rows);
    }

    // Escape during a run, wherever the focus is on step 3, cancels it: the rows copied stay and
    // the summary, an information, says how far the run got.
    void escapeDuringARunCancelsIt()
    {
        MainWindowWidget w;
        QSignalSpy quitSpy(&w, &MainWindowWidget::quitRequested);
        StartRunAndCatchIt(w);
        QVERIFY(w.widget(Control::RecoveringLabel2)->isVisible());
        QCOMPARE(QString::fromStdString(w.text(Control::RecoveringLabel2)),
                 QStringLiteral("Press ESC key to cancel recovering..."));
        // The bar shows the share done, a few thousand of the table's rows in.
        auto* progress = qobject_cast<QProgressBar*>(w.widget(Control::RecoveringProgress));
        QTRY_VERIFY(progress->value() > 0);
        QVERIFY(progress->value() < ostrell::kProgressScale / 10);
        QVERIFY(w.widget(Control::RecoveringTimeLeft)->isVisible());
        QVERIFY(!w.widget(Control::SaveLogButton)->isVisible());
        WizardDialogs::setNextQuestionAnswer(true);
        QTest::keyClick(w.widget(Control::LogArea), Qt::Key_Escape);
        QVERIFY(WizardDialogs::lastQuestion().startsWith(QStringLiteral("The recovery is still running.")));
        w.releaseWorker();
        QTRY_COMPARE_WITH_TIMEOUT(mMessages.size(), 1, 60000);
        w.waitForWorker();
        QCOMPARE(quitSpy.count(), 0);
        QVERIFY(!w.widget(Control::RecoveringLabel2)->isVisible());
        QVERIFY(Button(w, Control::NextStepButton)->isEnabled());
        qint64 rows = 0;
        ExpectExactPrefix(rows);
        if (QTest::currentTestFailed())
            return;
        const QString grouped = QLocale(QLocale::English).toString(rows);
        QCOMPARE(mMessages.first(),
                 QStringLiteral("Database recovering cancelled after %1 rows, in table big (1 of 1); "
                                "the rows copied until then are kept in recovered.sqlite.")
                     .arg(grouped));
        QCOMPARE(WizardDialogs::MakeMessageBox(&w, mMessages.first())->icon(), QMessageBox::Information);
    }

    // After the run "Save Log..." writes the log as shown to the file chosen, offered beside the
    // output as recovery-log.txt.
    void saveLogWritesTheLog()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ChooseFilesAndList(w);
        Button(w, Control::NextStepButton)->click();
        QTRY_COMPARE_WITH_TIMEOUT(mMessages.size(), 1, 60000);
        w.waitForWorker();
        // Lines wider than the log wrap: nothing of the log is out of sight sideways.
        auto* log = qobject_cast<QPlainTextEdit*>(w.widget(Control::LogArea));
        QCOMPARE(log->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(log->horizontalScrollBar()->maximum(), 0);
        QPushButton* save = Button(w, Control::SaveLogButton);
        QVERIFY(save->isVisible());
        QCOMPARE(save->text(), QStringLiteral("Save Log..."));
        QCOMPARE(Place(w, Control::SaveLogButton), QRect(486, 436, 80, 20));

        const QString chosen = mDir.filePath(QStringLiteral("saved-log.txt"));
        WizardDialogs::setNextFileAnswer(chosen);
        save->click();
        QCOMPARE(WizardDialogs::lastSuggestedName(), QStringLiteral("recovery-log.txt"));
        QCOMPARE(QDir(WizardDialogs::lastStartFolder()).canonicalPath(), QDir(mDir.path()).canonicalPath());
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(file.readAll());
        // The log as shown, headed by the files, the date, the version and the encryption.
        QVERIFY2(saved.startsWith(QStringLiteral("Recovery log of Ostrell ")), qPrintable(saved));
        QVERIFY(saved.contains(QStringLiteral("\nOutput encrypted: no, as the input is not\n\n")));
        QVERIFY(saved.endsWith(QString::fromStdString(w.text(Control::LogArea))));
        QVERIFY2(saved.contains(QRegularExpression(QStringLiteral("\nSummary:\n(\\w+: whole; \\d+ copied\\.\n)+\n"))),
                 qPrintable(saved));
        QCOMPARE(mMessages.size(), 1);
    }

    // An input whose table list cannot be read ends the program and leaves no output behind.
    void unreadableTableListLeavesNoOutput()
    {
        {
            QFile damaged(input());
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            QVERIFY(damaged.seek(100));
            QVERIFY(damaged.write(QByteArray(4096 - 100, '\xFF')) == 4096 - 100);
            QVERIFY(damaged.resize(4096));  // no page left that looks like a database page
        }
        MainWindowWidget w;
        QSignalSpy quitSpy(&w, &MainWindowWidget::quitRequested);
        WizardDialogs::setNextFileAnswer(input());
        Button(w, Control::Step1_SelectButton)->click();
        WizardDialogs::setNextFileAnswer(output());
        Button(w, Control::Step1_CreateButton)->click();
        Button(w, Control::NextStepButton)->click();
        QCOMPARE(quitSpy.count(), 1);
        QCOMPARE(mMessages.size(), 1);
        QVERIFY(mMessages.first().endsWith(QStringLiteral("application must Quit.")));
        QVERIFY(!QFile::exists(output()));
    }

    void closingTheWindowEndsTheProgram()
    {
        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy quitSpy(&w, &MainWindowWidget::quitRequested);
        QVERIFY(w.close());
        QCOMPARE(quitSpy.count(), 1);
    }

    // An exception escaping the worker is handed to the user-interface thread, where it passes
    // through the application's notify like one thrown by any event handler.
    void workerExceptionReachesTheApplication()
    {
        MainWindowWidget w;
        gEscaped.clear();
        w.startWorker([] { throw std::runtime_error("thrown by the worker"); });
        w.waitForWorker();
        QTRY_COMPARE_WITH_TIMEOUT(gEscaped.size(), 1, 30000);
        QCOMPARE(gEscaped.first(), QStringLiteral("thrown by the worker"));
    }

    void oneSharedInstance()
    {
        MainWindowWidget* first = MainWindowWidget::instance();
        QVERIFY(first->isVisible());
        QCOMPARE(MainWindowWidget::instance(), first);
        delete first;
    }
};

int main(int argc, char** argv)
{
    RecordingApplication app(argc, argv);
    MainWindowWidgetTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "MainWindowWidgetTest.moc"
