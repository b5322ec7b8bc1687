// The application's hook for escaped exceptions, on a real App: exceptions from slots, deferred
// calls and another thread reach it; the first one opens one crash window, later ones none.
// Also the Help menu's bug report command.
#include "reporting/WCrash.h"
#include "shell/App.h"
#include "shell/Utils.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>
#include <thread>

using ostrell::reporting::WCrash;
using ostrell::shell::App;
namespace Utils = ostrell::shell::Utils;

namespace hook_test {

// Its namespace has a name because that name is part of what the report must show:
// "hook_test::SlotFailure" for the class, "hook_test." before the function names.
struct SlotFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Kept out of line so that it has a stack frame of its own; inlined into the lambda that calls it,
// it could not be the first line of the cleaned stack.
[[gnu::noinline]] void ThrowInSlot(int code)
{
    if (code > 0)
        throw SlotFailure("message that must not be reported");
}

// The same for the worker thread, with a double parameter and a standard exception class, so the
// report must read "( double )" and "std::out_of_range".
[[gnu::noinline]] void ThrowInWorker(double value)
{
    if (value > 0)
        throw std::out_of_range("worker failure");
}

}  // namespace hook_test

namespace {

// Hidden windows are passed over, so a report window that has been closed counts as gone even if
// its object still exists.
QList<WCrash*> reportWindows()
{
    QList<WCrash*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* crash = qobject_cast<WCrash*>(w); crash && crash->isVisible())
            windows << crash;
    return windows;
}

// Empty parts are kept by the split: a text that ends with a line end gives an empty last item,
// and the fixed line indexes in the tests rely on the empty lines.
QStringList reportLines(WCrash* window) { return window->InfoField->toPlainText().split(u'\n'); }

// The lines of the report text proper: everything after the information block.
QStringList reportPart(WCrash* window) { return reportLines(window).mid(9); }

}  // namespace

// All tests run on the one App made in main, so what a test leaves behind, open windows and the
// handled flag, has to be cleared before the next.
class CrashHookTest : public QObject {
    Q_OBJECT

    App* app() { return App::instance(); }

private slots:
    // QtTest calls this before each test function, and before each data row of one.
    void init()
    {
        qDeleteAll(reportWindows());
        // The first exception sets this flag and later ones then open no window, so without the
        // reset only the first crash test would see one.
        app()->mCrashHandled = false;
    }
    void cleanupTestCase() { qDeleteAll(reportWindows()); }

    void exceptionInSlotIsReportedOnce()
    {
        QPushButton button;
        connect(&button, &QPushButton::clicked, [] { hook_test::ThrowInSlot(3); });
        button.show();
        // The click is delivered within this call, so the exception has been through the hook when
        // it returns and the window can be looked for without running the event loop.
        QTest::mouseClick(&button, Qt::LeftButton);

        const QList<WCrash*> windows = reportWindows();
        QCOMPARE(windows.size(), 1);
        WCrash* window = windows.front();
        QVERIFY(window->isCrash());
        QVERIFY(!window->isModal());
        QVERIFY(app()->mCrashHandled);

        const QStringList report = reportPart(window);
        QCOMPARE(report.value(0), QStringLiteral("Error: hook_test::SlotFailure"));
        QCOMPARE(report.value(1), QString());
        // The cleaned stack starts with the function that threw; the raw part follows "=".
        QCOMPARE(report.value(2), QStringLiteral("Sub hook_test.ThrowInSlot( int32 )"));
        const qsizetype separator = report.indexOf(QStringLiteral("="));
        QVERIFY(separator > 2);
        QVERIFY(report.mid(2, separator - 2).contains(QStringLiteral("Sub App.notify( QObject, QEvent )")));
        QVERIFY(report.size() > separator + 1);
        QVERIFY(report.value(separator + 1).contains(QStringLiteral("reporting_crash_hook_test")));
        // The exception's message must appear nowhere in the window, so the whole text is
        // searched, information block included.
        QVERIFY(!window->InfoField->toPlainText().contains(QStringLiteral("must not be reported")));

        // A second exception: handled, no second window, the first one unchanged.
        const QString firstText = window->InfoField->toPlainText();
        QTest::mouseClick(&button, Qt::LeftButton);
        // Compares the window pointers, so the first window being replaced by another would fail
        // here too.
        QCOMPARE(reportWindows(), windows);
        QCOMPARE(window->InfoField->toPlainText(), firstText);
        // Calls the hook directly: it must return true, for handled, even when it opens no window.
        QVERIFY(app()->Event_UnhandledException(std::make_exception_ptr(std::runtime_error("third"))));
        QCOMPARE(reportWindows().size(), 1);
    }

    void deferredCallsReachTheHook_data()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("zero-time deferred call") << 0;
        QTest::newRow("timed deferred call") << 5;
    }

    void deferredCallsReachTheHook()
    {
        QFETCH(int, delay);
        QTimer::singleShot(delay, app(), [] { hook_test::ThrowInSlot(1); });
        // Nothing has been thrown yet at this point; the macro runs the event loop until the timer
        // has fired and the window is there, or fails after its timeout.
        QTRY_COMPARE(reportWindows().size(), 1);
        QCOMPARE(reportPart(reportWindows().front()).value(2), QStringLiteral("Sub hook_test.ThrowInSlot( int32 )"));
    }

    void workerExceptionIsHandedToTheHook()
    {
        // As the wizard's worker does: catch on the thread, rethrow in a queued call on this one.
        std::thread worker([] {
            // An exception that left the thread's function would end the program through
            // std::terminate, so it has to be caught here.
            try {
                hook_test::ThrowInWorker(2.5);
            } catch (...) {
                // The pointer shares ownership of the exception, which keeps it alive after the
                // catch block and the thread have ended.
                std::exception_ptr error = std::current_exception();
                QMetaObject::invokeMethod(
                    App::instance(), [error] { std::rethrow_exception(error); }, Qt::QueuedConnection);
            }
        });
        // Once the thread is joined the queued call is certain to be posted, so the next line can
        // deliver it without waiting.
        worker.join();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reportWindows().size(), 1);
        const QStringList report = reportPart(reportWindows().front());
        QCOMPARE(report.value(0), QStringLiteral("Error: std::out_of_range"));
        // The stack is that of the first throw on the worker thread, not of the rethrow in the
        // queued call.
        QCOMPARE(report.value(2), QStringLiteral("Sub hook_test.ThrowInWorker( double )"));
        // The thread's start-up machinery is named after the program's lambda it ran.
        QCOMPARE(report.value(3), QStringLiteral("Sub CrashHookTest.workerExceptionIsHandedToTheHook.lambda1()"));
    }

    void absentExceptionGivesEmptyText()
    {
        // A null exception pointer is still handled and still opens a window in crash mode, just
        // without report text.
        QVERIFY(app()->Event_UnhandledException(nullptr));
        QCOMPARE(reportWindows().size(), 1);
        WCrash* window = reportWindows().front();
        QVERIFY(window->isCrash());
        const QStringList lines = reportLines(window);
        QCOMPARE(lines.value(0), QStringLiteral("== Please insert your note/description here == "));
        QCOMPARE(lines.value(5), QStringLiteral("Ostrell Version: ") + QString::fromStdString(Utils::AppVersion()));
        QCOMPARE(lines.value(7), QStringLiteral("Platform: ") + QString::fromStdString(Utils::Platform()));
        // Item 9 is where reportPart starts, so a single empty item there means that nothing
        // follows the information block.
        QCOMPARE(lines.size(), 10);  // ends with the line end of the empty line 9
        QCOMPARE(lines.value(9), QString());
    }

    void bugReportCommandOpensModalWindow()
    {
        app()->InstallMenuBar();
        app()->RegisterMenuHandlers();
        QAction* item = app()->MenuItem(QStringLiteral("HelpReportabugtoKimbrel"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Report a bug to Kimbrel..."));

        // Filled in while the window is open and checked after it has closed, as a failed QVERIFY
        // inside the lambda would leave just the lambda.
        bool seen = false, modal = false, bugMode = false;
        QString text;
        // Has to be set up before the trigger, which blocks in the window's own event loop; the
        // timer fires inside that loop.
        QTimer::singleShot(0, app(), [&] {
            const QList<WCrash*> windows = reportWindows();
            seen = windows.size() == 1;
            if (!seen)
                return;
            // The first half is the window's own property, the second tells that Qt really has it
            // as the active modal window.
            modal = windows.front()->isModal() && QApplication::activeModalWidget() == windows.front();
            bugMode = !windows.front()->isCrash();
            text = windows.front()->InfoField->toPlainText();
            // OSTRELL_SCREENSHOT=<file.png>: a picture of the window, for a look by eye.
            if (const QByteArray shot = qgetenv("OSTRELL_SCREENSHOT"); !shot.isEmpty())
                windows.front()->grab().save(QString::fromLocal8Bit(shot));
            // Ends the modal loop; without it the trigger below would not return and the test
            // would hang.
            windows.front()->close();
        });
        item->trigger();  // returns when the window has closed

        QVERIFY(seen);
        QVERIFY(modal);
        QVERIFY(bugMode);
        QVERIFY(text.endsWith(QStringLiteral("Platform: ") + QString::fromStdString(Utils::Platform()) + "\n\n"));
        QVERIFY(reportWindows().isEmpty());
        // A bug report must not set the flag, or a later crash would open no window.
        QVERIFY(!app()->mCrashHandled);
    }
};

// Written out because the application object must be an App, whose hook is under test; it is made
// before the test object and outlives it, so widgets have an application throughout.
int main(int argc, char** argv)
{
    App app(argc, argv);
    CrashHookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrashHookTest.moc"
