#include "shell/WHelp.h"

#include "reporting/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ostrell::shell {

QPointer<WHelp> WHelp::sInstance;

WHelp::WHelp(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName("WHelp");
    setWindowTitle("Ostrell Help");
    setMaximumSize(32000, 32000);

    HTMLViewer1 = new QTextBrowser(this);
    HTMLViewer1->setObjectName("HTMLViewer1");
    HTMLViewer1->setOpenLinks(true);
    HTMLViewer1->setOpenExternalLinks(true);  // web and mail addresses go to the desktop
    HTMLViewer1->setFocusPolicy(Qt::StrongFocus);
    HTMLViewer1->document()->setDocumentMargin(14);  // keeps the text off the window's edges
    // A layout without margins keeps the view on all four edges as the window is resized.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HTMLViewer1);

    // 970 by 640 and no narrower than 800 where the screen has the room; on a small or scaled
    // screen as large as it allows, with the title bar on it.
    placement::PlaceOnScreen(this, QSize(970, 640), QSize(800, 64));
}

WHelp* WHelp::Instance()
{
    if (!sInstance) {
        sInstance = new WHelp;
        sInstance->setAttribute(Qt::WA_DeleteOnClose);
    }
    return sInstance;
}

WHelp* WHelp::Existing() { return sInstance; }

void WHelp::Reload(const std::optional<QString>& folder)
{
    f = folder.value_or(QString());
    if (!folder)
        return;
    f = QDir(*folder).filePath("index.html");
    // clear() first, so that asking for the page already shown loads it again.
    HTMLViewer1->clear();
    HTMLViewer1->setSource(QUrl::fromLocalFile(f));
}

QString HelpFolderMissingMessage()
{
    return QStringLiteral(
        "Help folder not found.\n\nPlease reinstall Ostrell since the Help folder cannot be located.");
}

#ifndef OSTRELL_INSTALLED_HELP
#error "OSTRELL_INSTALLED_HELP must give the installed Help folder relative to the installed program's folder"
#endif

QString HelpFolder(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return QString();
    for (const char* relative : {"Help", OSTRELL_INSTALLED_HELP}) {
        const QString folder = QDir::cleanPath(QDir(programFolder).filePath(QString::fromUtf8(relative)));
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}

bool OpenHelp(const QString& programFolder, const std::function<void(const QString&)>& showMessage)
{
    const QString folder = HelpFolder(programFolder);
    if (folder.isEmpty()) {
        if (showMessage) {
            showMessage(HelpFolderMissingMessage());
        } else {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Ostrell"), HelpFolderMissingMessage(),
                            QMessageBox::Ok, QApplication::activeWindow());
            box.exec();
        }
        return true;
    }
    WHelp* help = WHelp::Instance();
    help->Reload(folder);
    help->show();
    help->raise();
    help->activateWindow();
    return true;
}

bool OpenHelp() { return OpenHelp(QCoreApplication::applicationDirPath()); }

}  // namespace ostrell::shell
