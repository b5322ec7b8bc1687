// ostrell_screenshot_tour: walks the desktop program through its three steps, a run with an
// error, the summary message, the Help menu's windows, a run cancelled with Escape, a healthy run,
// a run over a file with a lost leaf and pages of no known table, the results view, a table back
// whole from its pages and a declaration the new database refuses, and takes
// a screenshot of the whole X screen at each stop (with ImageMagick's `import`). For looking at
// the program under Xvfb, with a window manager for the title bars:
//   xvfb-run -a -s "-screen 0 1280x800x24" sh -c 'openbox & sleep 1; <build>/bin/ostrell_screenshot_tour OUTPUT_DIR
//   [POINTS]'

// POINTS stands in for a desktop font of that size (a bare X server has no desktop settings).
// QT_SCALE_FACTOR=2 shows the program at twice the size (use a screen of 2048x1536 then).
// Dialogs for files are answered through the window's test seam; message boxes are real.
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "wizard/MainWindow.h"
#include "wizard/qt/MainWindowWidget.h"
#include "wizard/qt/ResultsView.h"
#include "wizard/qt/WizardDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <sqlite3.h>

using ostrell::shell::App;

using ostrell::Control;
using ostrell::qt::MainWindowWidget;
using ostrell::qt::WizardDialogs;

namespace {

QString gOutput;

void Settle(int milliseconds = 400)
{
    QTest::qWait(milliseconds);  // let the X server draw what was asked before shooting
}

void Shoot(const QString& name)
{
    Settle();
    const QString path = QDir(gOutput).filePath(name + QStringLiteral(".png"));
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    std::printf("%s\n", qPrintable(path));
}

// Shoots the first modal window that comes up while `open` runs, then closes it (or, when
// `pressDefault`, presses its default button); returns whether one came up.
bool ShootModal(const QString& name, const std::function<void()>& open, bool pressDefault = false)
{
    bool shot = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&watch, &shot, name, pressDefault] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            watch.stop();
            Shoot(name);
            shot = true;
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (pressDefault && box && box->defaultButton())
                box->defaultButton()->click();
            else
                modal->close();
        }
    });
    watch.start(100);
    open();
    return shot;
}

// Shoots what `open` brings up: a modal window, or else the new top-level windows (then closed).
void ShootWindow(const QString& name, const std::function<void()>& open)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    if (ShootModal(name, open))
        return;
    Shoot(name);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible())
            w->close();
}

void MakeFixture(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    const char* names[] = {"albums",
                           "artists",
                           "customers",
                           "employees",
                           "genres",
                           "invoice_items",
                           "invoices",
                           "media_types",
                           "playlist_track",
                           "playlists",
                           "tracks",
                           "settings",
                           "table_with_a_rather_long_name_kept_for_the_orders_of_2023",
                           "table_with_a_rather_long_name_kept_for_the_orders_of_2024"};
    for (const char* name : names) {
        const std::string sql = std::string("CREATE TABLE ") + name
                                + "(id INTEGER PRIMARY KEY, name TEXT, value REAL);"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 40) "
                                  "INSERT INTO "
                                + name + " SELECT i, 'row ' || i, i * 0.5 FROM n;";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One table long enough for a run to be caught in its middle.
void MakeLargeFixture(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE order_lines(id INTEGER PRIMARY KEY, item TEXT, amount REAL);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 300000) "
                 "INSERT INTO order_lines SELECT i, 'item ' || i, i * 0.25 FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A file with two kinds of damage: one leaf of orders zeroed (its rows are lost), and one interior
// page of p zeroed, whose leaves p shares its shape with q, so their rows go to lost_and_found.
void MakeDamagedFixture(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "PRAGMA page_size=1024; CREATE TABLE p(t TEXT); CREATE TABLE q(t TEXT);"
                 "CREATE TABLE orders(id INTEGER PRIMARY KEY, item TEXT, amount REAL);"
                 "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 40000)"
                 " INSERT INTO p(rowid, t) SELECT i * 2, printf('p%05d', i) FROM k;"
                 "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 200)"
                 " INSERT INTO q(rowid, t) SELECT i + 1000000, printf('q%05d', i) FROM k;"
                 "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 5000)"
                 " INSERT INTO orders SELECT i, 'item ' || i, i * 0.25 FROM k;",
                 nullptr, nullptr, nullptr);
    std::vector<long long> zeroed;
    const auto page = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        long long number = 0;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            number = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return number;
    };
    zeroed.push_back(page("SELECT pageno FROM dbstat WHERE name = 'orders' AND pagetype = 'leaf' "
                          "ORDER BY pageno LIMIT 1 OFFSET 20"));
    zeroed.push_back(page("SELECT pageno FROM dbstat WHERE name = 'p' AND pagetype = 'internal' AND path <> '/' "
                          "ORDER BY pageno LIMIT 1"));
    sqlite3_close(db);
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return;
    for (long long number : zeroed) {
        if (number <= 1)
            continue;
        f.seek((number - 1) * 1024);
        f.write(QByteArray(1024, '\0'));
    }
}

// A table whose root page is zeroed: every row of its leaves comes back from the pages no tree
// reaches, placed by the evidence the file holds (its index among them).
void MakeRootLostFixture(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "PRAGMA page_size=1024;"
                 "CREATE TABLE customer_accounts(id INTEGER PRIMARY KEY, name TEXT, balance REAL);"
                 "CREATE INDEX customer_accounts_by_name ON customer_accounts(name);"
                 "CREATE TABLE settings(key TEXT, value TEXT);"
                 "INSERT INTO settings VALUES('theme', 'dark'), ('language', 'en');"
                 "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 4000)"
                 " INSERT INTO customer_accounts SELECT i, printf('customer %05d', i), i * 1.25 FROM k;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    long long root = 0;
    if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'customer_accounts'", -1, &stmt,
                           nullptr)
            == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        root = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    QFile f(file);
    if (root > 1 && f.open(QIODevice::ReadWrite)) {
        f.seek((root - 1) * 1024);
        f.write(QByteArray(1024, '\0'));
    }
}

// A new window through steps 1 and 2 on `input` (`atStep2` may change the list there), then the
// run to its end: the summary is shot as `summary`, the window at the end as `end`.
MainWindowWidget* RunToEnd(const QString& input, const QString& output, const QString& summary, const QString& end,
                           const std::function<void(MainWindowWidget*)>& atStep2 = {})
{
    auto* w = new MainWindowWidget();
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    auto* next = qobject_cast<QPushButton*>(w->widget(Control::NextStepButton));
    WizardDialogs::setNextFileAnswer(input);
    qobject_cast<QPushButton*>(w->widget(Control::Step1_SelectButton))->click();
    WizardDialogs::setNextFileAnswer(output);
    qobject_cast<QPushButton*>(w->widget(Control::Step1_CreateButton))->click();
    next->click();
    if (atStep2)
        atStep2(w);
    ShootModal(summary, [next] {
        next->click();
        while (!next->isEnabled())
            QTest::qWait(50);
    });
    Shoot(end);
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    App app(argc, argv);
    if (app.arguments().size() < 2) {
        std::fprintf(stderr, "usage: ostrell_screenshot_tour OUTPUT_DIR [POINTS]\n");
        return 2;
    }
    gOutput = app.arguments().at(1);
    if (app.arguments().size() > 2) {
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(app.arguments().at(2).toDouble());
        QApplication::setFont(desktop);
    }
    QDir().mkpath(gOutput);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("backups/2024-10-18/nightly-snapshots/server-eu-west-1"));
    const QString input =
        dir.filePath(QStringLiteral("backups/2024-10-18/nightly-snapshots/server-eu-west-1/customer-orders.sqlite"));
    const QString output = dir.filePath(QStringLiteral("recovered.sqlite"));
    MakeFixture(input);

    app.InstallMenuBar();
    app.RegisterMenuHandlers();
    app.Event_Open();
    MainWindowWidget* w = MainWindowWidget::instance(app.menuBar());
    (void)QTest::qWaitForWindowExposed(w);
    auto* next = qobject_cast<QPushButton*>(w->widget(Control::NextStepButton));

    Shoot(QStringLiteral("1-step1-start"));

    WizardDialogs::setNextFileAnswer(input);
    qobject_cast<QPushButton*>(w->widget(Control::Step1_SelectButton))->click();
    WizardDialogs::setNextFileAnswer(output);
    qobject_cast<QPushButton*>(w->widget(Control::Step1_CreateButton))->click();
    auto* key = qobject_cast<QLineEdit*>(w->widget(Control::Step1_DatabaseKeyField));
    key->setText(QStringLiteral("secret key"));
    Shoot(QStringLiteral("2-step1-chosen"));
    ShootModal(QStringLiteral("3-step1-wrong-key"), [next] { next->click(); });
    key->clear();

    next->click();
    Shoot(QStringLiteral("4-step2-tables"));
    // The tooltip of a long name, where the pointer rests on it.
    QTableWidget* list = w->tablesListbox();
    const int longRow = list->rowCount() - 2;
    const QRect longCell = list->visualItemRect(list->item(longRow, 0));
    QToolTip::showText(list->viewport()->mapToGlobal(longCell.center()), list->item(longRow, 0)->toolTip(),
                       list->viewport(), longCell);
    Shoot(QStringLiteral("4b-step2-long-name-tooltip"));
    QToolTip::hideText();

    // Open the Edit menu over the list, then edit one bound in place.
    QMenu* edit = app.MenuItem(QStringLiteral("EditMenu"))->menu();
    edit->popup(w->mapToGlobal(QPoint(40, 20)));
    Shoot(QStringLiteral("5-edit-menu"));
    edit->close();
    w->setCell(3, 2, "CREATE TABLE employees(");  // one table the output refuses: one error

    w->setCell(1, 1, "240000");
    // Mid-run: the worker is held after a few tables' log lines, so that the pictures of the run
    // show it running however fast the machine is.
    w->holdWorkerAfter(30);
    next->click();
    while (!w->workerHeld())
        QTest::qWait(20);
    Shoot(QStringLiteral("6-step3-running"));
    // The Help commands stay available while the run goes on.
    QMenu* help = app.MenuItem(QStringLiteral("HelpMenu"))->menu();
    help->popup(w->mapToGlobal(QPoint(80, 0)));
    Shoot(QStringLiteral("6b-help-menu-during-run"));
    help->close();
    ShootModal(QStringLiteral("7-step3-summary"), [w, next] {
        w->releaseWorker();
        while (!next->isEnabled())
            QTest::qWait(50);
    });
    Shoot(QStringLiteral("8-step3-finished"));

    ShootWindow(QStringLiteral("9-help-about"),
                [&app] { app.MenuItem(QStringLiteral("HelpAboutOstrell"))->trigger(); });
    ShootWindow(QStringLiteral("10-help-help"), [&app] { app.MenuItem(QStringLiteral("HelpOstrellHelp"))->trigger(); });
    ShootModal(QStringLiteral("11-help-report"),
               [&app] { app.MenuItem(QStringLiteral("HelpReportabugtoKimbrel"))->trigger(); });
    // The message of a run that could not go on (the box only; such a file is hard to come by).
    ShootModal(QStringLiteral("12-unrecoverable-message"), [w] {
        w->showMessage(std::string("Database is severely corrupted and cannot be recovered.\n\n"
                                   "The recovery process has been interrupted.\n\n"
                                   "Try to use the .recover option in the official SQLite cli. More at ")
                       + ostrell::MainWindow::kSqliteCliDocumentation);
    });

    w->waitForWorker();
    delete w;

    // A run cancelled with Escape in the middle of a long table, in a window of its own.
    const QString large = dir.filePath(QStringLiteral("large.sqlite"));
    MakeLargeFixture(large);
    auto* second = new MainWindowWidget();
    second->show();
    (void)QTest::qWaitForWindowExposed(second);
    auto* next2 = qobject_cast<QPushButton*>(second->widget(Control::NextStepButton));
    WizardDialogs::setNextFileAnswer(large);
    qobject_cast<QPushButton*>(second->widget(Control::Step1_SelectButton))->click();
    WizardDialogs::setNextFileAnswer(dir.filePath(QStringLiteral("recovered-large.sqlite")));
    qobject_cast<QPushButton*>(second->widget(Control::Step1_CreateButton))->click();
    next2->click();
    second->holdWorkerAtNextProgress();
    next2->click();
    while (!second->workerHeld())
        QTest::qWait(20);
    Shoot(QStringLiteral("13-step3-long-run"));
    ShootModal(
        QStringLiteral("14a-step3-stop-question"),
        [second] { QTest::keyClick(second->widget(Control::LogArea), Qt::Key_Escape); }, true);
    Shoot(QStringLiteral("14-step3-cancelling"));
    ShootModal(QStringLiteral("15-step3-cancelled-summary"), [second, next2] {
        second->releaseWorker();
        while (!next2->isEnabled())
            QTest::qWait(50);
    });
    Shoot(QStringLiteral("16-step3-cancelled-log"));
    second->waitForWorker();
    delete second;

    // A healthy run to its end.
    const QString healthy = dir.filePath(QStringLiteral("healthy.sqlite"));
    MakeFixture(healthy);
    MainWindowWidget* third = RunToEnd(healthy, dir.filePath(QStringLiteral("recovered-healthy.sqlite")),
                                       QStringLiteral("17-healthy-summary"), QStringLiteral("18-healthy-end"));
    third->waitForWorker();
    delete third;

    // A lost leaf and rows of no known table, then what the results view makes of them.
    const QString damaged = dir.filePath(QStringLiteral("damaged.sqlite"));
    MakeDamagedFixture(damaged);
    MainWindowWidget* fourth = RunToEnd(damaged, dir.filePath(QStringLiteral("recovered-damaged.sqlite")),
                                        QStringLiteral("19-damaged-summary"), QStringLiteral("20-damaged-end"));
    fourth->waitForWorker();
    ostrell::qt::ResultsView::setProgramProbe([](const QString&) { return false; });
    qobject_cast<QPushButton*>(fourth->widget(Control::ResultsButton))->click();
    ostrell::qt::ResultsView* results = fourth->resultsView();
    (void)QTest::qWaitForWindowExposed(results);
    results->showTable(QStringLiteral("orders"));
    Shoot(QStringLiteral("21-results-view"));
    results->showTable(QStringLiteral("lost_and_found"));
    Shoot(QStringLiteral("22-results-lost-and-found"));
    results->filterField()->setText(QStringLiteral("p0012"));
    results->showTable(QStringLiteral("lost_and_found"));
    Shoot(QStringLiteral("23-results-filtered"));
    results->close();
    delete fourth;

    // A table back whole from its pages: its root page lost, every row placed back.
    const QString rootLost = dir.filePath(QStringLiteral("root-lost.sqlite"));
    MakeRootLostFixture(rootLost);
    MainWindowWidget* fifth =
        RunToEnd(rootLost, dir.filePath(QStringLiteral("recovered-root-lost.sqlite")),
                 QStringLiteral("24-whole-from-pages-summary"), QStringLiteral("25-whole-from-pages-end"));
    fifth->waitForWorker();
    delete fifth;

    // A declaration the new database refuses, typed at step 2 over a healthy one.
    const QString refused = dir.filePath(QStringLiteral("refused.sqlite"));
    MakeFixture(refused);
    MainWindowWidget* sixth =
        RunToEnd(refused, dir.filePath(QStringLiteral("recovered-refused.sqlite")),
                 QStringLiteral("26-refused-declaration-summary"), QStringLiteral("27-refused-declaration-end"),
                 [](MainWindowWidget* w) {
                     QTableWidget* list = w->tablesListbox();
                     int row = 0;
                     while (row + 1 < list->rowCount() && !list->item(row, 0)->text().endsWith(QStringLiteral("2023")))
                         ++row;
                     w->setCell(row, 2,
                                "CREATE TABLE table_with_a_rather_long_name_kept_for_"
                                "the_orders_of_2023(id INTEGER PRIMARY KEY, name TEXT,");
                 });
    sixth->waitForWorker();
    delete sixth;
    return 0;
}
