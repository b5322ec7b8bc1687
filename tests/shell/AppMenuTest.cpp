// App's version record, the menu bar's items and the Edit commands' routing to text controls.
#include "shell/App.h"
#include "shell/MenuBar1.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using ostrell::shell::App;
using ostrell::shell::MenuBar1;

using EditCommand = MenuBar1::EditCommand;

namespace {

// The order here fixes the order of names in EnabledEditItems, so the expected strings in the
// tests must list them the same way.
const char* const kEditItems[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};

// Joins the enabled items with single spaces, which lets one comparison cover all six states. With
// none enabled the result is an empty string.
QString EnabledEditItems(MenuBar1* bar)
{
    QStringList enabled;
    for (const char* id : kEditItems)
        if (bar->MenuItem(QString::fromLatin1(id))->isEnabled())
            enabled << QString::fromLatin1(id);
    return enabled.join(QLatin1Char(' '));
}

// A window holding one widget of each kind the Edit commands meet.
struct EditWindow {
    // Declared first because the controls below take its address as their parent. The window owns
    // them and deletes them with itself, so the plain pointers need no clean-up.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QLineEdit* masked = new QLineEdit(&window);
    QPlainTextEdit* log = new QPlainTextEdit(&window);
    QTextBrowser* page = new QTextBrowser(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Next"), &window);
    EditWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{field, masked, log, page, button})
            layout->addWidget(w);
        // Password echo makes the field refuse Cut and Copy, while Paste and Clear still work.
        masked->setEchoMode(QLineEdit::Password);
        // Read-only text can be selected and copied but not changed.
        log->setReadOnly(true);
    }
};

}  // namespace

// The tests share one App and one menu bar, so enabled states left by one test are still there in
// the next. Qt Test runs the slots in the order they are declared, which is why the quitting test
// stands at the end.
class AppMenuTest : public QObject {
    Q_OBJECT

    MenuBar1* bar() { return App::instance()->menuBar(); }

private slots:
    // Runs once before the other tests. The menu tests look items up by id and expect the bar
    // installed and its handlers registered here.
    void initTestCase()
    {
        QVERIFY(App::instance());
        App::instance()->InstallMenuBar();
        App::instance()->RegisterMenuHandlers();
    }

    void versionRecord()
    {
        QCOMPARE(App::kMajorVersion, 1);
        QCOMPARE(App::kMinorVersion, 8);
        QCOMPARE(App::kBugVersion, 1);
        QCOMPARE(App::kStageCode, 3);
        QCOMPARE(App::kNonReleaseVersion, 0);
        // The short version repeats the three numbers above as text, so a new release has to
        // change both.
        QCOMPARE(QString::fromLatin1(App::kShortVersion), QStringLiteral("1.8.1"));
        // Both sides are in local time, so the comparison does not depend on the time zone of the
        // machine.
        QCOMPARE(App::BuildDate(), QDateTime(QDate(2024, 10, 18), QTime(8, 1, 42), Qt::LocalTime));
        QVERIFY(!App::instance()->mCrashHandled);
    }

    void menuItems_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("parent");
        // An empty parent marks a top-level menu, and the caption "-" marks a separator. An empty
        // shortcut means that the item must have none.
        const struct {
            const char *id, *caption, *shortcut, *parent;
        } rows[] = {
            {"FileMenu", "&File", "", ""},
            {"FileRecoverDeletedRows", "Recover &Deleted Rows", "", "FileMenu"},
            {"UntitledMenu2", "-", "", "FileMenu"},
            {"FileQuit", "E&xit", "", "FileMenu"},
            {"EditMenu", "&Edit", "", ""},
            {"EditUndo", "&Undo", "Ctrl+Z", "EditMenu"},
            {"UntitledMenu1", "-", "", "EditMenu"},
            {"EditCut", "Cu&t", "Ctrl+X", "EditMenu"},
            {"EditCopy", "&Copy", "Ctrl+C", "EditMenu"},
            {"EditPaste", "&Paste", "Ctrl+V", "EditMenu"},
            {"EditClear", "&Delete", "", "EditMenu"},
            {"UntitledMenu0", "-", "", "EditMenu"},
            {"EditSelectAll", "Select &All", "Ctrl+A", "EditMenu"},
            {"HelpMenu", "Help", "", ""},
            {"HelpReportabugtoKimbrel", "Report a bug to Kimbrel...", "", "HelpMenu"},
            {"HelpOstrellHelp", "Ostrell Help", "", "HelpMenu"},
            {"UntitledSeparator", "-", "", "HelpMenu"},
            {"HelpAboutOstrell", "&About Ostrell", "", "HelpMenu"},
        };
        // The id serves as the row's name, and menuItems reads it back from there, so ids must be
        // unique and exact.
        for (const auto& row : rows)
            QTest::newRow(row.id) << QString::fromLatin1(row.caption) << QString::fromLatin1(row.shortcut)
                                  << QString::fromLatin1(row.parent);
    }

    // Looks the item up by id, then checks it against its row and confirms that it really hangs in
    // the menu named as its parent, not merely that it exists.
    void menuItems()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(QString, parent);
        const QString id = QString::fromLatin1(QTest::currentDataTag());
        QAction* item = App::instance()->MenuItem(id);
        QVERIFY(item);
        QVERIFY(item->isVisible());
        // For a separator only its kind is checked, not its text.
        if (caption == QLatin1String("-")) {
            QVERIFY(item->isSeparator());
        } else {
            QCOMPARE(item->text(), caption);
        }
        // Portable text gives "Ctrl+Z" whatever the platform or language. An item without a
        // shortcut gives an empty string, matching the table.
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
        // A top-level item must open a menu and sit directly on the bar.
        if (parent.isEmpty()) {
            QVERIFY(item->menu());
            QVERIFY(bar()->actions().contains(item));
        } else {
            QVERIFY(App::instance()->MenuItem(parent)->menu()->actions().contains(item));
        }
    }

    // Flattens the bar into one list, a menu followed by its items, for example "FileMenu" and
    // then its three entries. An item added, removed or moved makes the comparison fail.
    void menuOrder()
    {
        QStringList order;
        for (QAction* top : bar()->actions()) {
            order << top->objectName();
            for (QAction* item : top->menu()->actions())
                order << item->objectName();
        }
        QCOMPARE(order, QStringList({"FileMenu", "FileRecoverDeletedRows", "UntitledMenu2", "FileQuit", "EditMenu",
                                     "EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste", "EditClear",
                                     "UntitledMenu0", "EditSelectAll", "HelpMenu", "HelpReportabugtoKimbrel",
                                     "HelpOstrellHelp", "UntitledSeparator", "HelpAboutOstrell"}));
        // On macOS Qt uses these roles to move Quit and About into the application menu.
        QCOMPARE(App::instance()->MenuItem("FileQuit")->menuRole(), QAction::QuitRole);
        QCOMPARE(App::instance()->MenuItem("HelpAboutOstrell")->menuRole(), QAction::AboutRole);
    }

    // The items are switched off first, so they can pass only if the refresh switches them on
    // again. The signal comes from the Edit menu although the items belong to Help.
    void helpItemsAreAlwaysEnabled()
    {
        const QStringList help = {"HelpAboutOstrell", "HelpReportabugtoKimbrel", "HelpOstrellHelp"};
        for (const QString& id : help)
            App::instance()->MenuItem(id)->setEnabled(false);
        // Opening any menu brings the state up to date.
        emit App::instance()->MenuItem("EditMenu")->menu()->aboutToShow();
        for (const QString& id : help)
            QVERIFY2(App::instance()->MenuItem(id)->isEnabled(), qPrintable(id));
    }

    // Each row sets up one control and the clipboard, then names the items expected to be enabled.
    void editItemsFollowTheWidget_data()
    {
        QTest::addColumn<int>("kind");  // 0 field, 1 masked field, 2 read-only log, 3 help page, 4 button, 5 none
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("no widget") << 5 << "" << false << false << "x"
                                   << "";
        QTest::newRow("push button") << 4 << "" << false << false << "x"
                                     << "";
        QTest::newRow("empty field, clipboard empty") << 0 << "" << false << false << ""
                                                      << "";
        // Differs from the row before only in the clipboard, which shows that Paste depends on its
        // text and not on the field's.
        QTest::newRow("empty field, text on clipboard") << 0 << "" << false << false << "x"
                                                        << "EditPaste";
        // Select All needs text, and Cut, Copy and Delete need a selection. Paste stays off
        // because the clipboard is empty.
        QTest::newRow("field with text, nothing selected") << 0 << "abc" << false << false << ""
                                                           << "EditSelectAll";
        QTest::newRow("field with selection") << 0 << "abc" << true << false << "x"
                                              << "EditCut EditCopy EditPaste EditClear EditSelectAll";
        // Typing leaves something to undo, and the typed word gives Select All something to
        // select.
        QTest::newRow("field after typing") << 0 << "" << false << true << ""
                                            << "EditUndo EditSelectAll";
        // Compared with the plain field holding a selection, only Cut and Copy are missing.
        QTest::newRow("masked field with selection") << 1 << "secret" << true << false << "x"
                                                     << "EditPaste EditClear EditSelectAll";
        // Paste stays off despite text on the clipboard, because the log cannot be changed.
        QTest::newRow("read-only log with selection") << 2 << "log line" << true << false << "x"
                                                      << "EditCopy EditSelectAll";
        QTest::newRow("help page, nothing selected") << 3 << "help text" << false << false << "x"
                                                     << "EditSelectAll";
    }

    // The window is never shown. UpdateEditItemsFor is handed the control itself, so this test
    // needs no keyboard focus.
    void editItemsFollowTheWidget()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, select);
        QFETCH(bool, typed);
        QFETCH(QString, clipboard);
        QFETCH(QString, enabled);
        // Set before the update, since the state of Paste is worked out from it. It also replaces
        // what an earlier row left there.
        QGuiApplication::clipboard()->setText(clipboard);
        EditWindow w;
        QWidget* target = nullptr;
        switch (kind) {
        case 0:
        case 1: {
            QLineEdit* field = kind == 0 ? w.field : w.masked;
            field->setText(text);
            // Real key presses are needed here, because setText clears the field's undo history
            // and would leave Undo disabled.
            if (typed)
                QTest::keyClicks(field, QStringLiteral("typed"));
            if (select)
                field->selectAll();
            target = field;
            break;
        }
        case 2:
            w.log->setPlainText(text);
            if (select)
                w.log->selectAll();
            target = w.log;
            break;
        case 3:
            w.page->setPlainText(text);
            if (select)
                w.page->selectAll();
            target = w.page;
            break;
        case 4: target = w.button; break;
        // Kind 5 ends here with the target still null, which must disable all six items.
        default: break;
        }
        bar()->UpdateEditItemsFor(target);
        QCOMPARE(EnabledEditItems(bar()), enabled);
    }

    // The enabled states follow the keyboard focus as it moves (focus set by the test itself) and
    // are brought up to date when the Edit menu opens.
    void editItemsFollowTheFocus()
    {
        EditWindow w;
        w.field->setText(QStringLiteral("abc"));
        w.window.show();
        // Qt reports a focus widget only for the active window, so without this the setFocus calls
        // would not show in focusWidget.
        QApplication::setActiveWindow(&w.window);
        // An empty clipboard keeps Paste out of the expected lists below.
        QGuiApplication::clipboard()->clear();
        w.button->setFocus();
        QCOMPARE(QApplication::focusWidget(), w.button);
        QCOMPARE(EnabledEditItems(bar()), QString());
        w.field->setFocus();
        QCOMPARE(QApplication::focusWidget(), w.field);
        QCOMPARE(EnabledEditItems(bar()), QStringLiteral("EditSelectAll"));
        w.field->selectAll();
        // Selecting text moves no focus, so the states are refreshed by opening the menu, here
        // imitated by its signal.
        emit App::instance()->MenuItem("EditMenu")->menu()->aboutToShow();
        QCOMPARE(EnabledEditItems(bar()), QStringLiteral("EditCut EditCopy EditClear EditSelectAll"));
        // Moving the focus is enough this time: the four enabled items go off without the menu
        // being opened.
        w.button->setFocus();
        QCOMPARE(EnabledEditItems(bar()), QString());
        w.window.hide();
    }

    // Edit takes the control as an argument and returns whether it carried the command out. The
    // steps build on one another: Copy needs the selection made just before it, and Undo needs the
    // deletion.
    void editCommandsActOnTheFocusedControl()
    {
        EditWindow w;
        w.field->setText(QStringLiteral("hello"));
        QVERIFY(MenuBar1::Edit(w.field, EditCommand::SelectAll));
        QVERIFY(MenuBar1::Edit(w.field, EditCommand::Copy));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
        QVERIFY(MenuBar1::Edit(w.field, EditCommand::Clear));
        QCOMPARE(w.field->text(), QString());
        // Clear is recorded in the field's undo history, so undoing it brings "hello" back.
        QVERIFY(MenuBar1::Edit(w.field, EditCommand::Undo));
        QCOMPARE(w.field->text(), QStringLiteral("hello"));

        w.log->setPlainText(QStringLiteral("log line"));
        QVERIFY(MenuBar1::Edit(w.log, EditCommand::SelectAll));
        QVERIFY(MenuBar1::Edit(w.log, EditCommand::Copy));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("log line"));
        QVERIFY(!MenuBar1::Edit(w.log, EditCommand::Cut));  // read-only: refused, text kept
        QCOMPARE(w.log->toPlainText(), QStringLiteral("log line"));

        w.masked->setText(QStringLiteral("secret"));
        // With text selected, the refusal below can only come from the masking and not from a
        // missing selection.
        w.masked->selectAll();
        // The clipboard still holds "log line" from the step above, which would spoil the check
        // that nothing was copied.
        QGuiApplication::clipboard()->clear();
        QVERIFY(!MenuBar1::Edit(w.masked, EditCommand::Copy));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // A control that holds no editable text refuses the command.
        QVERIFY(!MenuBar1::Edit(w.button, EditCommand::SelectAll));
    }

    // Runs last: it leaves the event loop.
    void fileExitQuits()
    {
        // A zero timer fires only once the event loop runs. Triggering Exit directly would come
        // before exec, when there is no loop to leave.
        QTimer::singleShot(0, [] { App::instance()->MenuItem("FileQuit")->trigger(); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        // Should Exit not work, the loop ends after 60 seconds with code 99 and the comparison
        // with 0 fails, instead of the test hanging.
        connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        failsafe.start(60000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

// Written out because the tests need App itself as the application object, where QTEST_MAIN would
// create a plain QApplication.
int main(int argc, char** argv)
{
    // Created before the test object and so destroyed after it, which keeps App::instance valid
    // throughout the run.
    App app(argc, argv);
    AppMenuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AppMenuTest.moc"
