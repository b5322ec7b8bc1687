#include "shell/App.h"

#include "engine/TestHooks.h"
#include "reporting/CrashHandler.h"
#include "shell/AboutBox.h"
#include "shell/MenuBar1.h"
#include "shell/Pref.h"
#include "shell/Utils.h"
#include "shell/WHelp.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include <exception>

namespace ostrell::shell {

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

App::~App()
{
    delete mMenuBar;  // a menu bar no window has adopted
}

App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

QDateTime App::BuildDate() { return QDateTime(QDate(2024, 10, 18), QTime(8, 1, 42), Qt::LocalTime); }

void App::InstallMenuBar() { mMenuBar = MenuBar1::instance(); }

MenuBar1* App::menuBar() const { return mMenuBar ? mMenuBar.data() : MenuBar1::instance(); }

QAction* App::MenuItem(const QString& identifier) const { return menuBar()->MenuItem(identifier); }

void App::RegisterMenuHandlers()
{
    MenuBar1* bar = menuBar();
    connect(bar->MenuItem(QStringLiteral("HelpAboutOstrell")), &QAction::triggered, this,
            [this] { HelpAboutOstrell_Handler(); });
    connect(bar->MenuItem(QStringLiteral("HelpReportabugtoKimbrel")), &QAction::triggered, this,
            [this] { HelpReportabugtoKimbrel_Handler(); });
    connect(bar->MenuItem(QStringLiteral("HelpOstrellHelp")), &QAction::triggered, this,
            [this] { HelpOstrellHelp_Handler(); });
    connect(
        bar->MenuItem(QStringLiteral("FileQuit")), &QAction::triggered, this, [this] { FileQuit_Handler(); },
        Qt::QueuedConnection);

    // The toolkit brings the menu state up to date whenever a menu opens or the focus moves.
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, &App::Event_EnableMenuItems);
    }
    connect(this, &QApplication::focusChanged, this, [this] { Event_EnableMenuItems(); });
    Event_EnableMenuItems();
}

void App::Event_Open()
{
    OSTRELL_CRASH_POINT("Event_Open");  // test builds only: a crash during start-up
    Pref::Init();                       // shows its own message when it fails; start-up goes on in any case
    setQuitOnLastWindowClosed(true);
}

void App::Event_Close() { Pref::Close(); }

void App::Event_EnableMenuItems()
{
    for (const char* id : {"HelpAboutOstrell", "HelpReportabugtoKimbrel", "HelpOstrellHelp"}) {
        if (QAction* item = MenuItem(QString::fromLatin1(id)))
            item->setEnabled(true);
    }
}

namespace {
// What a crash or bug report says about this build.
reporting::ReportVersionInfo ReportVersion()
{
    return {QString::fromStdString(Utils::AppVersion()), QString::fromLatin1(App::kShortVersion), App::BuildDate(),
            QString::fromStdString(Utils::Platform())};
}
}  // namespace

bool App::Event_UnhandledException(std::exception_ptr error)
{
    return ostrell::reporting::HandleUnhandledException(mCrashHandled, error, ReportVersion());
}

bool App::FileQuit_Handler()
{
    // Every window is asked first: the wizard's window holds the quit back during a run until the
    // run has committed what it copied, and then quits by itself.
    closeAllWindows();
    for (QWidget* window : topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop)
            return true;
    }
    quit();
    return true;
}

bool App::HelpAboutOstrell_Handler()
{
    AboutBox::ShowShared();
    return true;
}

bool App::HelpReportabugtoKimbrel_Handler()
{
    ostrell::reporting::ShowBugReport(ReportVersion());
    return true;
}

bool App::HelpOstrellHelp_Handler() { return OpenHelp(); }

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Reporting failed itself: leave it to the run-time's default, which ends the program.
        if (!Event_UnhandledException(std::current_exception()))
            std::terminate();
        return false;
    }
}

}  // namespace ostrell::shell
