// The shell's part of the application object: the preferences store opened at start-up and closed
// at exit, the About and Help commands of the Help menu, run through App itself, and File > Exit
// during a run.
#include "engine/Database.h"
#include "shell/AboutBox.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "shell/Pref.h"
#include "shell/WHelp.h"
#include "wizard/qt/MainWindowWidget.h"
#include "wizard/qt/WizardDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <string>

using ostrell::shell::AboutBox;
using ostrell::shell::App;
using ostrell::shell::MenuBar1;
using ostrell::shell::WHelp;
namespace Pref = ostrell::shell::Pref;

// QTest runs the slots in the order they are declared, all on the one App that main() creates and
// on one data folder. initTestCase() runs once; cleanup() runs after each test, also after one
// that failed half-way.
class AppShellTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir mData;
    // Texts of the store's messages since the last cleanup(), so a test counts only its own.
    QStringList mMessages;

    // Counts the top-level widgets of the class or of one derived from it that are not hidden;
    // each comparison adds 0 or 1.
    static int Count(const char* className)
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->inherits(className) && !w->isHidden();
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(App::instance() != nullptr);
        QVERIFY(mData.isValid());
        Pref::SetMessageHandlerForTesting([this](const QString& text) { mMessages << text; });
        // The later tests fetch menu items by name and expect them enabled, so the bar and its
        // handlers are set up once, before all of them.
        App::instance()->InstallMenuBar();
        App::instance()->RegisterMenuHandlers();
    }

    void cleanup()
    {
        Pref::Close();
        mMessages.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<AboutBox*>(w) || qobject_cast<WHelp*>(w))
                w->close();
        }
        // Deferred deletions wait for an event loop, and none runs between the tests. They are
        // carried out here so that the next test doesn't find the old windows among the top-level
        // widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startUpOpensThePreferencesAndExitClosesThem()
    {
        Pref::SetDataFolderForTesting(mData.path());
        App::instance()->Event_Open();
        QVERIFY(mMessages.isEmpty());
        QVERIFY(App::instance()->quitOnLastWindowClosed());
        QVERIFY(Pref::Connection() && Pref::Connection()->isOpen());
        QCOMPARE(Pref::Read("KEY_PREFVERSION"), QString("1"));
        App::instance()->Event_Close();
        QVERIFY(Pref::Connection() == nullptr);
        QVERIFY(QFileInfo(QDir(mData.path()).filePath("Ostrell/Ostrell.pref")).isFile());
    }

    void unusableDataFolderShowsOneMessageAndTheWizardStillOpens()
    {
        // A plain file takes the name that the store needs for its folder, so the folder can't be
        // created.
        QTemporaryDir blocked;
        QFile plain(QDir(blocked.path()).filePath("Ostrell"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        Pref::SetDataFolderForTesting(blocked.path());

        App::instance()->Event_Open();
        QCOMPARE(mMessages.size(), 1);
        QVERIFY(
            mMessages.first().startsWith("There was an error creating or opening the preferences file for Ostrell."));
        auto* window = ostrell::qt::MainWindowWidget::instance(App::instance()->menuBar());
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->selectedPage(), 0);
        // Counted again: opening the wizard must not bring up the message a second time.
        QCOMPARE(mMessages.size(), 1);
        App::instance()->Event_Close();
    }

    void aboutCommandTwiceLeavesOneBox()
    {
        QAction* about = App::instance()->MenuItem("HelpAboutOstrell");
        QVERIFY(about && about->isEnabled());
        about->trigger();
        about->trigger();
        QCOMPARE(Count(AboutBox::staticMetaObject.className()), 1);
        QVERIFY(AboutBox::Existing() && AboutBox::Existing()->isVisible());
    }

    void helpCommandOpensOneWindowOnTheCopiedPages()
    {
        // Checked before the command runs: without the pages no window would exist, and the last
        // check goes through Existing().
        QVERIFY(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath("Help/index.html")));
        QAction* help = App::instance()->MenuItem("HelpOstrellHelp");
        QVERIFY(help && help->isEnabled());
        help->trigger();
        help->trigger();
        QCOMPARE(Count(WHelp::staticMetaObject.className()), 1);
        QVERIFY(WHelp::Existing()->HTMLViewer1->toPlainText().contains("Ostrell Help"));
    }

    // Runs last: it leaves the event loop. File > Exit during a run keeps the window, disabled, until
    // the run has committed what it copied; then the program quits and the output is a whole
    // database holding the rows copied, without journal.
    void fileExitDuringARunQuitsOnceTheOutputIsCommitted()
    {
        const std::string input = QDir(mData.path()).filePath("large.sqlite").toStdString();
        const QString output = QDir(mData.path()).filePath("recovered.sqlite");
        {
            // The inner scope ends this connection before the wizard reads the file.
            ostrell::Database db(input);
            QVERIFY(db.create());
            QVERIFY(db.execute("CREATE TABLE big(id INTEGER PRIMARY KEY, v TEXT);"));
            // Fills ids 1 to 200000 without a gap, each with a text made from its id, such as 'row
            // 7' for 7. The last check of the test relies on this pattern.
            QVERIFY(db.execute("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 200000)"
                               " INSERT INTO big SELECT i, 'row ' || i FROM s;"));
        }
        using ostrell::Control;
        using ostrell::qt::WizardDialogs;
        // The shared window of an earlier test is put out of File > Exit's way: it would quit at once.
        ostrell::qt::MainWindowWidget::instance()->hide();
        auto* window = new ostrell::qt::MainWindowWidget(App::instance()->menuBar());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto press = [window](Control c) { qobject_cast<QAbstractButton*>(window->widget(c))->click(); };
        // Each answer is set before the click that asks for it.
        WizardDialogs::setNextFileAnswer(QString::fromStdString(input));
        press(Control::Step1_SelectButton);
        WizardDialogs::setNextFileAnswer(output);
        press(Control::Step1_CreateButton);
        press(Control::NextStepButton);
        QCOMPARE(window->selectedPage(), 1);
        // Must be set before the click that starts the run. The worker then waits at its next
        // progress report, so the run is certain to be unfinished when File > Exit comes.
        window->holdWorkerAtNextProgress();
        press(Control::NextStepButton);
        QTRY_VERIFY_WITH_TIMEOUT(window->workerHeld(), 60000);

        bool heldBack = false;
        // File > Exit asks before it stops the run; the answer is to stop.
        WizardDialogs::setNextQuestionAnswer(true);
        // The timer fires only once exec() below is running, so the command acts inside the event
        // loop it has to end. heldBack is read before the worker is released; if the window is
        // never disabled, the lambda returns early, heldBack stays false and the failsafe ends the
        // loop.
        QTimer::singleShot(0, [window, &heldBack] {
            App::instance()->MenuItem("FileQuit")->trigger();
            QTRY_VERIFY(!window->QMainWindow::isEnabled());
            heldBack = window->isVisible() && window->workerRunning();
            window->releaseWorker();
        });
        // Ends the loop with 99 after a minute, so a program that doesn't quit fails the
        // comparison with 0 instead of hanging.
        QTimer failsafe;
        failsafe.setSingleShot(true);
        connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        failsafe.start(60000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(WizardDialogs::lastQuestion().startsWith("The recovery is still running."));
        QVERIFY(heldBack);
        window->waitForWorker();
        QVERIFY(window->logic().account.stopped);
        delete window;

        // SQLite keeps its rollback journal under this name; one left behind would point to a
        // transaction that was not finished.
        QVERIFY(!QFile::exists(output + "-journal"));
        ostrell::Database out(output.toStdString());
        QVERIFY(out.open(ostrell::Database::OpenMode::ReadWrite));
        // Gives the first column of the first row as text, or "(none)" when the statement fails or
        // has no row. Fields are numbered from 1.
        const auto first = [&out](const std::string& sql) {
            auto cursor = out.select(sql);
            return cursor && !cursor->atEnd() ? cursor->field(1).textValue() : std::string("(none)");
        };
        QCOMPARE(first("PRAGMA integrity_check"), std::string("ok"));
        const long long rows = std::stoll(first("SELECT count(*) FROM big"));
        // More than none and fewer than all: the run had copied something and really was stopped
        // early.
        QVERIFY2(rows > 0 && rows < 200000, qPrintable(QString::number(rows)));
        // As ids are unique and start at 1, max(id) = count(*) means there is no gap: ids 1, 2, 4
        // would give 4 against 3. IS NOT also counts a NULL text as different, where <> would give
        // NULL and sum() would pass over it.
        QCOMPARE(first("SELECT max(id) = count(*) AND sum(v IS NOT 'row ' || id) = 0 FROM big"), std::string("1"));
    }
};

// Written out instead of QTEST_MAIN because the tests need an App, not a plain QApplication. It
// must exist before the test object runs, as the slots reach it through App::instance().
int main(int argc, char** argv)
{
    App app(argc, argv);
    AppShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AppShellTest.moc"
