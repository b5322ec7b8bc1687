// WHelp: the program's help window, one HTML view showing the pages of the "Help" folder that ships
// beside the executable. One shared instance, hidden when created; it deletes itself when closed,
// and the next help command builds it afresh.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QTextBrowser;

namespace ostrell::shell {

class WHelp : public QWidget {
    Q_OBJECT
public:
    explicit WHelp(QWidget* parent = nullptr);

    // The shared instance: the open help window, or a new hidden one when none is open.
    static WHelp* Instance();
    // The open help window, or nullptr.
    static WHelp* Existing();

    // Points the viewer at a help folder and loads its start page "index.html"; with no folder
    // nothing is loaded. Links inside the pages are followed by the view itself.
    void Reload(const std::optional<QString>& folder);

    // The start page of the last Reload; empty when none.
    const QString& StartPage() const { return f; }

    // The HTML view. The Edit menu's commands reach it as the focused text control (MenuBar1): copy
    // and select-all work on the page; cut, paste and delete have nothing to change in it and stay
    // disabled.
    QTextBrowser* HTMLViewer1 = nullptr;

private:
    QString f;
    static QPointer<WHelp> sInstance;
};

// The text of the message shown when there is no Help folder beside the program.
QString HelpFolderMissingMessage();

// The Help folder of a program in `programFolder`: "<programFolder>/Help" in a build tree, else the
// pages installed with it ("<programFolder>/../share/ostrell/help" by default); empty when neither
// exists.
QString HelpFolder(const QString& programFolder);

// The "Ostrell Help" command: opens WHelp on HelpFolder(programFolder), or, when there is none,
// shows HelpFolderMissingMessage() (through showMessage when given, else in a modal message
// box) and opens no window. Always reports the command handled (returns true).
bool OpenHelp(const QString& programFolder, const std::function<void(const QString&)>& showMessage = {});

// OpenHelp with the folder that holds the running executable.
bool OpenHelp();

}  // namespace ostrell::shell
