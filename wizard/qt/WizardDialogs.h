// WizardDialogs: the wizard window's modal dialogs (message box, open and save file dialogs),
// with a seam that lets tests answer them without showing anything.
//
// Tests queue the next file dialog answers with setNextFileAnswer and catch messages with
// setMessageSink; production code never sets either, and then the real dialogs are shown.
// User-interface thread only.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace ostrell::qt {

class WizardDialogs {
public:
    // A modal message box with the text and one OK button.
    static void ShowMessage(QWidget* parent, const QString& text);
    // The box ShowMessage shows, not yet shown: the warning icon for errors, the information icon
    // for the summary of a run that went without errors or that the user cancelled; a web address in the text is one
    // link.
    static std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text);
    // A modal question with two buttons, `yes` the default and `no` the answer of Escape and the
    // close box; true for `yes`.
    static bool AskQuestion(QWidget* parent, const QString& text, const QString& yes, const QString& no);
    // Open-file dialog with this title, opening in `startFolder` (the current folder when empty);
    // the chosen file's native path or nullopt when cancelled.
    static std::optional<QString> AskOpenFile(QWidget* parent, const QString& title, const QString& startFolder = {});
    // Save-file dialog offering `suggestedName` in `startFolder`; nothing is created. nullopt
    // when cancelled.
    static std::optional<QString> AskSaveFile(QWidget* parent, const QString& title, const QString& suggestedName,
                                              const QString& startFolder = {});

    // ---- test seam ----
    // The next file dialog returns `answer` (nullopt: cancelled) instead of being shown.
    // Answers are used in the order they were queued.
    static void setNextFileAnswer(std::optional<QString> answer);
    // The next question is answered `answer` instead of being shown. Answers are used in the order
    // they were queued.
    static void setNextQuestionAnswer(bool answer);
    // Messages go to `sink` instead of a message box while it is set; pass {} to restore.
    static void setMessageSink(std::function<void(const QString&)> sink);
    // Title, suggested name and start folder of the last file dialog asked for (shown or answered).
    static QString lastFileDialogTitle();
    static QString lastSuggestedName();
    static QString lastStartFolder();
    // The text of the last question answered from the queue.
    static QString lastQuestion();
    // Drops queued answers, the sink and the last dialog's details.
    static void resetTestSeam();
};

}  // namespace ostrell::qt
