// ostrell: the desktop program. Start-up runs in a fixed order: high-resolution support, the
// application object, the menu bar and its handlers, the start-up event, then the wizard window.
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "wizard/qt/MainWindowWidget.h"

#include <QIcon>
#include <QPointer>

using ostrell::shell::App;

int main(int argc, char** argv)
{
    // Qt 6 always scales for high-resolution displays; let fractional factors through unrounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    App app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrell"));
    QApplication::setApplicationVersion(QString::fromLatin1(App::kShortVersion));
    QApplication::setOrganizationName(QStringLiteral("Kimbrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ostrell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/AppIcon.png")));

    int status = 0;
    QPointer<ostrell::qt::MainWindowWidget> window;
    try {
        app.InstallMenuBar();
        app.RegisterMenuHandlers();
        app.Event_Open();
        window = ostrell::qt::MainWindowWidget::instance(app.menuBar());
        status = App::exec();
    } catch (...) {
        if (app.Event_UnhandledException(std::current_exception()))
            status = App::exec();
    }
    app.Event_Close();

    // The window quits during a run only once the run has committed; should the event loop have
    // ended otherwise, the run still stops after its current row and commits before the window goes.
    if (window && window->workerRunning())
        window->logic().StopRecovering();
    delete window;
    return status;
}
