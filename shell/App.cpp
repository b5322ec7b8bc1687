#include "shell/App.h"

#include "shell/MenuBar1.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

App::~App() {
  delete mMenuBar;  // a menu bar no window has adopted
}

App* App::instance() {
  return qobject_cast<App*>(QCoreApplication::instance());
}

QDateTime App::BuildDate() {
  return QDateTime(QDate(2024, 10, 18), QTime(8, 1, 42), Qt::LocalTime);
}

void App::InstallMenuBar() {
  mMenuBar = MenuBar1::instance();
}

MenuBar1* App::menuBar() const {
  return mMenuBar ? mMenuBar.data() : MenuBar1::instance();
}

QAction* App::MenuItem(const QString& identifier) const {
  return menuBar()->MenuItem(identifier);
}

void App::RegisterMenuHandlers() {
  MenuBar1* bar = menuBar();
  connect(bar->MenuItem(QStringLiteral("HelpAboutOstrell")), &QAction::triggered, this,
          [this] { HelpAboutOstrell_Handler(); });
  connect(bar->MenuItem(QStringLiteral("HelpReportabugtoKimbrel")), &QAction::triggered, this,
          [this] { HelpReportabugtoKimbrel_Handler(); });
  connect(bar->MenuItem(QStringLiteral("HelpOstrellHelp")), &QAction::triggered, this,
          [this] { HelpOstrellHelp_Handler(); });
  connect(bar->MenuItem(QStringLiteral("FileQuit")), &QAction::triggered, this, &QCoreApplication::quit,
          Qt::QueuedConnection);

  // The toolkit brings the menu state up to date whenever a menu opens or the focus moves.
  for (QMenu* menu : bar->findChildren<QMenu*>()) {
    connect(menu, &QMenu::aboutToShow, this, &App::Event_EnableMenuItems);
  }
  connect(this, &QApplication::focusChanged, this, [this] { Event_EnableMenuItems(); });
  Event_EnableMenuItems();
}

void App::Event_Open() {
  // Pref.Init joins here with the preferences store.
  setQuitOnLastWindowClosed(true);
}

void App::Event_Close() {
  // Pref.Close joins here with the preferences store.
}

void App::Event_EnableMenuItems() {
  for (const char* id : {"HelpAboutOstrell", "HelpReportabugtoKimbrel", "HelpOstrellHelp"}) {
    if (QAction* item = MenuItem(QString::fromLatin1(id))) item->setEnabled(true);
  }
}

bool App::Event_UnhandledException(std::exception_ptr error) {
  // Placeholder until the crash report window exists: say what escaped and go on.
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Unhandled exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Unhandled exception of unknown type\n");
  }
  return true;
}

namespace {
// Placeholder for the windows of the Help menu that are not part of this build yet.
void ShowNotAvailable() {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Ostrell"),
                  QStringLiteral("This window is not available yet."), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}
}  // namespace

bool App::HelpAboutOstrell_Handler() {
  ShowNotAvailable();  // placeholder: the About box
  return true;
}

bool App::HelpReportabugtoKimbrel_Handler() {
  ShowNotAvailable();  // placeholder: the bug report window
  return true;
}

bool App::HelpOstrellHelp_Handler() {
  ShowNotAvailable();  // placeholder: the help viewer
  return true;
}

bool App::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    Event_UnhandledException(std::current_exception());
    return false;
  }
}
