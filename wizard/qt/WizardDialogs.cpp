/*
 * Puts up the wizard's modal Qt dialogs, unless state shared by the whole process answers in their
 * place. Messages go to a sink if one is set; questions and file dialogs first take from their own
 * queue, and only an empty queue brings up a real dialog. Open and save requests draw on the same
 * queue, so answers must be queued in the order the dialogs will be asked for. Unused answers stay
 * until resetTestSeam.
 */
#include "wizard/qt/WizardDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <deque>

namespace ostrell::qt {
namespace {

struct Seam {
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<bool> questionAnswers;
    std::function<void(const QString&)> messageSink;
    QString lastTitle;
    QString lastSuggestedName;
    QString lastStartFolder;
    QString lastQuestion;
};

Seam& seam()
{
    // Built on first use and the same object from then on; access to its members is not locked,
    // hence the one-thread rule.
    static Seam s;
    return s;
}

// The outer optional tells whether an answer was queued, the inner one what it was. With nullopt
// and then "a" queued, the first call returns a set optional holding nullopt (cancelled), the
// second one holding "a", the third an empty outer one, which lets the real dialog appear.
std::optional<std::optional<QString>> TakeQueuedAnswer()
{
    if (seam().fileAnswers.empty())
        return std::nullopt;
    std::optional<QString> answer = seam().fileAnswers.front();
    seam().fileAnswers.pop_front();
    return answer;
}

std::optional<QString> Chosen(const QString& path)
{
    // Qt reports a cancelled dialog as an empty string. Queued answers do not pass through here,
    // so they keep their separators as given.
    if (path.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

// The summary of a run without errors and that of a run the user cancelled are the wizard's only
// messages that report no problem.
bool IsGoodNews(const QString& text)
{
    // Matches by exact, case-sensitive beginning: if the summary's wording changes, these prefixes
    // must change too, or it gets the warning icon.
    return text.startsWith(QLatin1String("Database recovering completed in "))
           || text.startsWith(QLatin1String("Database recovering cancelled after "));
}

// A web address, without the punctuation that may end the sentence around it.
const QRegularExpression& WebAddress()
{
    // The last character class makes the match back off from closing punctuation: of "/a.b)." it
    // keeps "/a.b", with the inner dot.
    static const QRegularExpression address(QStringLiteral(R"(https?://[^\s<>"]*[^\s<>".,;:!?)])"));
    return address;
}

// `text` as rich text with `link` (a match of WebAddress in it) as a link. The address starts a
// line of its own that never breaks: wrapped as plain text it broke after a slash.
QString WithLink(const QString& text, const QRegularExpressionMatch& link)
{
    const auto paragraphs = [](const QString& plain) {
        // Escaping comes first; the other way round the inserted br tags would be escaped and
        // shown as text.
        return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    };
    const QString address = link.captured();
    QString before = text.left(link.capturedStart());
    while (before.endsWith(QLatin1Char(' ')))
        before.chop(1);
    QString html = QStringLiteral("<p style=\"margin:0\">%1</p>").arg(paragraphs(before));
    // One arg call with three values fills all markers in a single pass, so a "%2F" inside the
    // address is not taken for marker 2.
    html += QStringLiteral("<p style=\"margin:0; white-space:nowrap\"><a href=\"%1\">%2</a>%3</p>")
                .arg(address.toHtmlEscaped(), address.toHtmlEscaped(), paragraphs(text.mid(link.capturedEnd())));
    return html;
}

}  // namespace

std::unique_ptr<QMessageBox> WizardDialogs::MakeMessageBox(QWidget* parent, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QStringLiteral("Ostrell"));
    box->setIcon(IsGoodNews(text) ? QMessageBox::Information : QMessageBox::Warning);
    // Only the first address becomes a link; later ones stay escaped text.
    const QRegularExpressionMatch link = WebAddress().match(text);
    if (link.hasMatch()) {
        box->setTextFormat(Qt::RichText);
        box->setText(WithLink(text, link));
        box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    } else {
        // Set explicitly, as Qt's automatic detection could take angle brackets in a message for
        // markup.
        box->setTextFormat(Qt::PlainText);
        box->setText(text);
    }
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void WizardDialogs::ShowMessage(QWidget* parent, const QString& text)
{
    if (seam().messageSink) {
        seam().messageSink(text);
        return;
    }
    MakeMessageBox(parent, text)->exec();
}

bool WizardDialogs::AskQuestion(QWidget* parent, const QString& text, const QString& yes, const QString& no)
{
    if (!seam().questionAnswers.empty()) {
        const bool answer = seam().questionAnswers.front();
        seam().questionAnswers.pop_front();
        seam().lastQuestion = text;
        return answer;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Ostrell"));
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(yesButton);
    box.setEscapeButton(noButton);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Escape and the close box count as a click on noButton, so they give false.
    return box.clickedButton() == yesButton;
}

std::optional<QString> WizardDialogs::AskOpenFile(QWidget* parent, const QString& title, const QString& startFolder)
{
    seam().lastTitle = title;
    // An open dialog suggests no name; clearing keeps one from an earlier save dialog from
    // lingering.
    seam().lastSuggestedName.clear();
    seam().lastStartFolder = startFolder;
    if (auto queued = TakeQueuedAnswer())
        return *queued;
    return Chosen(QFileDialog::getOpenFileName(parent, title, startFolder));
}

std::optional<QString> WizardDialogs::AskSaveFile(QWidget* parent, const QString& title, const QString& suggestedName,
                                                  const QString& startFolder)
{
    seam().lastTitle = title;
    seam().lastSuggestedName = suggestedName;
    seam().lastStartFolder = startFolder;
    if (auto queued = TakeQueuedAnswer())
        return *queued;
    // Qt takes folder and name as one path: "out" and "a.db" give "out/a.db".
    const QString proposed = startFolder.isEmpty() ? suggestedName : QDir(startFolder).filePath(suggestedName);
    return Chosen(QFileDialog::getSaveFileName(parent, title, proposed));
}

void WizardDialogs::setNextFileAnswer(std::optional<QString> answer)
{
    seam().fileAnswers.push_back(std::move(answer));
}

void WizardDialogs::setNextQuestionAnswer(bool answer) { seam().questionAnswers.push_back(answer); }

void WizardDialogs::setMessageSink(std::function<void(const QString&)> sink) { seam().messageSink = std::move(sink); }

QString WizardDialogs::lastFileDialogTitle() { return seam().lastTitle; }

QString WizardDialogs::lastSuggestedName() { return seam().lastSuggestedName; }

QString WizardDialogs::lastStartFolder() { return seam().lastStartFolder; }

QString WizardDialogs::lastQuestion() { return seam().lastQuestion; }

void WizardDialogs::resetTestSeam() { seam() = Seam{}; }

}  // namespace ostrell::qt
