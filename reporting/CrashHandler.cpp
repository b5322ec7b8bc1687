/*
 * Shows the report window in two ways: non-modal and self-deleting for an escaped exception, modal
 * and on the stack for a bug report.
 */
#include "CrashHandler.h"

#include "reporting/CrashReport.h"
#include "reporting/ThrowTrace.h"

namespace ostrell::reporting {

bool HandleUnhandledException(bool& crashHandled, const std::exception_ptr& error, const ReportVersionInfo& version)
{
    if (crashHandled)
        return true;
    // Set before any work, so a second exception raised while the report is being built returns at
    // once instead of opening another window.
    crashHandled = true;
    try {
        const QString text = QString::fromStdString(BuildReportText(DescribeException(error)));
        auto* window = new WCrash(version);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetInfo(text, true);
        window->show();
        window->raise();
        window->activateWindow();
        return true;
    } catch (...) {
        return false;
    }
}

void ShowBugReport(const ReportVersionInfo& version, QWidget* parent)
{
    WCrash window(version, parent);
    window.SetInfo(QString(), false);
    window.exec();
}

}  // namespace ostrell::reporting
