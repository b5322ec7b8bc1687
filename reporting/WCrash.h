#pragma once
// WCrash: the window through which the user sends a crash report or a bug report / feedback to
// the maker. Made new for every report; SetInfo is called once, right after creation.
//
// Crash mode (SetInfo(..., true)): shown non-modally by the unhandled-exception hook; sending
// the report or closing the window ends the program. Bug mode: shown modally from the Help menu;
// sending closes the window and the program goes on.
//
// The report is posted as an URL-encoded form ("subject", "message") to the report endpoint;
// the post waits at most a fixed time while the window keeps processing events. A report that
// could not be sent (no network, no answer in time, an error from the server) is said to be so,
// and the window stays with the text, which the user can copy or save to a file.
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

class QEventLoop;
class QFrame;
class QLabel;
class QLineEdit;
class QNetworkReply;
class QPainter;
class QPlainTextEdit;
class QPushButton;

namespace ostrell::reporting {

class ProgressWheel;

// What the report says about the program itself.
struct ReportVersionInfo {
    QString appVersion;    // the compact version text, e.g. "1.8.1" or "1.8.1b4"
    QString shortVersion;  // the plain version number for the subject line, e.g. "1.8.1"
    QDateTime buildDate;
    QString platform;
};

class WCrash : public QDialog {
    Q_OBJECT

public:
    // How long a post may wait for its answer.
    static constexpr int kSendTimeLimitMilliseconds = 18000;
    static constexpr const char* kReportPath = "/code/crash_report.php";

    explicit WCrash(ReportVersionInfo version, QWidget* parent = nullptr);
    ~WCrash() override;

    // Fills InfoField with the note placeholder, the information block and `text`, and selects
    // crash mode when `isCrash`. The insertion point goes to the start of the third line.
    void SetInfo(const QString& text, bool isCrash);
    bool isCrash() const { return mIsCrash; }

    // The Send button's action: checks the e-mail field, posts the report, thanks the user, then
    // ends the program (crash mode) or closes the window (bug mode). A report that could not be
    // sent is said to be so; the window then stays, and offers to copy or save the report.
    void SendButton_Action();
    // The report as it is sent: the text, two line ends and the e-mail address.
    QString ReportText() const;
    // Copies the report to the clipboard.
    void CopyButton_Action();
    // Saves the report to a file the user chooses; a file that cannot be written is said.
    void SaveButton_Action();
    // Why the last send failed; "" after a success or before any send.
    QString sendFailure() const { return mSendFailure; }
    // Tiles the error_background picture over the strip at the top.
    void ErrorCanvas_Paint(QPainter& g);
    // The window is asked to close: in crash mode the program ends. Never cancels (returns false).
    // Closing while a report is being sent drops the request, and the user is not thanked.
    bool Event_CancelClose(bool appQuitting);

    // The report endpoint: the build's report server followed by kReportPath.
    static QUrl DefaultReportUrl();
    // The form body: name=value pairs joined by "&", names and values percent-encoded.
    static QByteArray FormBody(const QList<std::pair<QString, QString>>& fields);

    // Pictures, loaded from the program's resources on first use and kept for the run; null
    // pixmaps when a resource is missing (the window then shows nothing in their place).
    static const QPixmap& bug48px();
    static const QPixmap& error_background();

    // ---- seams (tests, and the application that decides how the program ends) ----
    void setReportUrl(const QUrl& url) { mReportUrl = url; }
    QUrl reportUrl() const { return mReportUrl; }
    void setSendTimeLimit(int milliseconds) { mSendTimeLimit = milliseconds; }
    // Shows a modal message with one dismiss button; by default a message box over this window.
    void setMessageFunction(std::function<void(const QString&)> show) { mShowMessage = std::move(show); }
    // Ends the program with exit code 0; by default by leaving the application's event loops.
    void setQuitFunction(std::function<void()> quit) { mQuit = std::move(quit); }
    // Asks where to save the report (the suggested file name is given); "" when cancelled. By
    // default a save dialog.
    void setSaveFileFunction(std::function<QString(const QString&)> ask) { mAskSaveFile = std::move(ask); }

    // ---- controls, in tab order ----
    QLabel* StaticText2 = nullptr;
    QPlainTextEdit* InfoField = nullptr;
    QPushButton* SendButton = nullptr;
    ostrell::reporting::ProgressWheel* ProgressWheel1 = nullptr;
    QLineEdit* EMailField = nullptr;
    QLabel* StaticText3 = nullptr;
    QWidget* Canvas1 = nullptr;
    QLabel* StaticText4 = nullptr;
    QFrame* Separator1 = nullptr;
    QWidget* ErrorCanvas = nullptr;
    // Shown once a report could not be sent.
    QPushButton* CopyButton = nullptr;
    QPushButton* SaveButton = nullptr;

public slots:
    // Escape closes the window like the close box does, in bug mode only: in crash mode only the
    // close box and Send end it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A control's place at the design size and the window edges it keeps its distance to.
    struct Anchor {
        QWidget* control;
        QRect geometry;
        bool left, top, right, bottom;
    };
    void place(QWidget* control, QRect geometry, bool left, bool top, bool right, bool bottom);
    void showMessage(const QString& text);
    void endProgram();
    // Why the post failed, "" when it was answered with success. `finished`: an answer came within
    // the limit.
    static QString FailureOf(const QNetworkReply& reply, bool finished, int limitMilliseconds);

    ReportVersionInfo mVersion;
    bool mIsCrash = false;
    QUrl mReportUrl;
    int mSendTimeLimit = kSendTimeLimitMilliseconds;
    std::function<void(const QString&)> mShowMessage;
    std::function<void()> mQuit;
    std::function<QString(const QString&)> mAskSaveFile;
    QString mSendFailure;
    std::vector<Anchor> mAnchors;
    // The wait of a send in progress, which closing the window ends.
    QEventLoop* mSendWait = nullptr;
    bool mSendCancelled = false;
};

}  // namespace ostrell::reporting
