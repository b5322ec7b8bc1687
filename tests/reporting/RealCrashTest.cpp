// A real crash: a crash point deep inside the recovery run throws on the worker thread while the
// wizard's Qt window runs a recovery; the report window opens with a readable stack.
// Built only when the build has test hooks (OSTRELL_TEST_HOOKS).
//
// With OSTRELL_SCREENSHOT=<file.png> in the environment (and a real display) the test also saves
// a picture of the screen with the report window on it, for a look by eye.
#include "reporting/WCrash.h"
#include "shell/App.h"
#include "wizard/qt/MainWindowWidget.h"
#include "wizard/qt/WizardDialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using ostrell::reporting::WCrash;
using ostrell::shell::App;

using ostrell::Control;
using ostrell::qt::MainWindowWidget;
using ostrell::qt::WizardDialogs;

namespace {

bool RunSql(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QPushButton* Button(MainWindowWidget& w, Control c) { return qobject_cast<QPushButton*>(w.widget(c)); }

WCrash* reportWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* crash = qobject_cast<WCrash*>(w); crash && crash->isVisible())
            return crash;
    return nullptr;
}

}  // namespace

class RealCrashTest : public QObject {
    Q_OBJECT

private slots:
    void crashDeepInRecoveryIsReported()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("damaged.sqlite");
        const QString output = dir.filePath("rescued.sqlite");
        QVERIFY(
            RunSql(input, "CREATE TABLE alpha(a INTEGER, b TEXT); INSERT INTO alpha VALUES (1, 'one'), (2, 'two');"));

        QStringList messages;
        WizardDialogs::setMessageSink([&](const QString& m) { messages << m; });
        qputenv("OSTRELL_TEST_CRASH", "ReadRow");

        MainWindowWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WizardDialogs::setNextFileAnswer(input);
        Button(w, Control::Step1_SelectButton)->click();
        WizardDialogs::setNextFileAnswer(output);
        Button(w, Control::Step1_CreateButton)->click();
        Button(w, Control::NextStepButton)->click();  // step 2: the table list
        QCOMPARE(w.selectedPage(), 1);
        Button(w, Control::NextStepButton)->click();  // step 3: the run starts on the worker

        QTRY_VERIFY_WITH_TIMEOUT(reportWindow() != nullptr, 30000);
        w.waitForWorker();
        WCrash* window = reportWindow();
        QVERIFY(window->isCrash());
        QVERIFY(App::instance()->mCrashHandled);

        const QString text = window->InfoField->toPlainText();
        const QStringList lines = text.split(u'\n');
        QCOMPARE(lines.value(9), QStringLiteral("Error: std::logic_error"));
        QCOMPARE(lines.value(10), QString());
        // Innermost first: the run's row reader, where the (inlined) crash point threw.
        QCOMPARE(lines.value(11), QStringLiteral("Sub recovery.RowidReader.read( byref recovery.RowStepSink )"));
        const qsizetype separator = lines.indexOf(QStringLiteral("="));
        QVERIFY(separator > 11);
        const QStringList cleaned = lines.mid(11, separator - 11);
        QVERIFY2(cleaned.contains(QStringLiteral("Sub MainWindow.DoRecover()")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("crash point reached")));  // messages never go into a report
        QVERIFY(lines.size() > separator + 1);

        if (const QByteArray shot = qgetenv("OSTRELL_SCREENSHOT"); !shot.isEmpty()) {
            window->raise();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCoreApplication::processEvents();
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(shot));
            window->grab().save(QString::fromLocal8Bit(shot).replace(".png", "-window.png"));
            QTextStream(stdout) << text << "\n";
        }
        qunsetenv("OSTRELL_TEST_CRASH");
        WizardDialogs::resetTestSeam();
        delete window;
    }
};

int main(int argc, char** argv)
{
    App app(argc, argv);
    RealCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RealCrashTest.moc"
