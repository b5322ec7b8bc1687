// App: the application object. Carries the version record and build date, owns the menu bar
// MenuBar1, runs the start-up and shut-down steps and handles the Help menu's commands.
// Exceptions that escape an event handler or slot arrive at Event_UnhandledException.
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QPointer>

#include <exception>

class QAction;

namespace ostrell::shell {

class MenuBar1;

class App : public QApplication {
    Q_OBJECT

public:
    // Exactly one per process, created before any window. Does nothing of its own.
    App(int& argc, char** argv);
    ~App() override;

    // The one application object (nullptr before it is made or when the process's application
    // object is not an App, as in some tests).
    static App* instance();

    // ---- version record (fixed for this release) ----
    static constexpr int kMajorVersion = 1;
    static constexpr int kMinorVersion = 8;
    static constexpr int kBugVersion = 1;
    static constexpr int kStageCode = 3;  // 0 development, 1 alpha, 2 beta, 3 final
    static constexpr int kNonReleaseVersion = 0;
    static constexpr const char* kShortVersion = "1.8.1";
    // When this release was built: 18 October 2024, 08:01:42 local time.
    static QDateTime BuildDate();

    // True once an escaped exception has been reported; later ones are swallowed.
    bool mCrashHandled = false;

    // ---- start-up ----
    // Builds MenuBar1 (if not yet built) and makes it the application's menu bar.
    void InstallMenuBar();
    // Connects the three Help items to their handlers, in the fixed order: About, Report a bug,
    // Help. Also keeps the menus' enabled states up to date (focus changes, menus opening).
    void RegisterMenuHandlers();
    MenuBar1* menuBar() const;
    // A menu item of the application's menu bar found by its identifier (all levels), or nullptr.
    QAction* MenuItem(const QString& identifier) const;

    // ---- events ----
    // Start-up handler: opens the preferences store and lets the program end with its last window.
    void Event_Open();
    // Shut-down handler: closes the preferences store.
    void Event_Close();
    // Brings the menus up to date: the three Help commands are always available.
    void Event_EnableMenuItems();
    // Handles an exception that escaped every handler (may be null); true = the program goes on.
    bool Event_UnhandledException(std::exception_ptr error);

    // File > Exit: closes every window and quits, unless a window keeps itself open (true: handled).
    bool FileQuit_Handler();

    // ---- Help menu handlers (each returns true: handled) ----
    bool HelpAboutOstrell_Handler();
    bool HelpReportabugtoKimbrel_Handler();
    bool HelpOstrellHelp_Handler();

    // Delivers events; an exception thrown by a receiver goes to Event_UnhandledException.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QPointer<MenuBar1> mMenuBar;
};

}  // namespace ostrell::shell
