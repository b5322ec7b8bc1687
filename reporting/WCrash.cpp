/*
 * Builds the report window, fills it with text, posts that text as a form and handles closing. The
 * constructor creates the controls at a fixed design size and records their anchors, which
 * resizeEvent later uses to lay them out again. SetInfo must run before the user acts, since the
 * crash flag it stores decides the subject line, what Escape does and whether closing ends the
 * program. SendButton_Action waits in a nested event loop, and closeEvent breaks that wait through
 * mSendWait and mSendCancelled. Sending, copying and saving share ReportText, so they give the
 * same report.
 */
#include "WCrash.h"

#include "reporting/ProgressWheel.h"
#include "reporting/WindowFonts.h"
#include "reporting/WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTimer>

namespace ostrell::reporting {

#ifndef OSTRELL_REPORT_SERVER
#error "OSTRELL_REPORT_SERVER (scheme and host of the report server) must be defined by the build"
#endif

namespace {

// The control rectangles in the constructor are measured against this size, and resizeEvent
// subtracts it from the actual one. Changing it without moving the controls shifts every right or
// bottom anchored control.
constexpr int kDesignWidth = 500;
constexpr int kDesignHeight = 411;

using ostrell::fonts::SmallSystemFont;
using ostrell::fonts::SystemFont;

// A picture area drawn by a function of the window.
class PaintCanvas : public QWidget {
public:
    // The function is kept and run again at each paint event, so whatever it captures must live as
    // long as the canvas. The window's own pointer qualifies, because the canvas is its child.
    PaintCanvas(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), mPaint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        mPaint(painter);
    }

private:
    std::function<void(QPainter&)> mPaint;
};

const QPixmap& LoadPicture(const char* path)
{
    // Kept in a map per path so every picture is read once for the run.
    static QHash<QString, QPixmap> pictures;
    const QString key = QString::fromLatin1(path);
    auto it = pictures.find(key);
    // A missing file is stored as a null pixmap, so the disk or resource lookup is not repeated
    // for it either.
    if (it == pictures.end())
        it = pictures.insert(key, QFile::exists(key) ? QPixmap(key) : QPixmap());
    return it.value();
}

}  // namespace

const QPixmap& WCrash::bug48px() { return LoadPicture(":/images/bug48px.png"); }
const QPixmap& WCrash::error_background() { return LoadPicture(":/images/error_background.png"); }

QUrl WCrash::DefaultReportUrl()
{
    QString server = QStringLiteral(OSTRELL_REPORT_SERVER);
    // kReportPath starts with a slash, so all trailing slashes of the server go first; otherwise
    // the address would hold a double one.
    while (server.endsWith(u'/'))
        server.chop(1);
    return QUrl(server + QLatin1String(kReportPath));
}

QByteArray WCrash::FormBody(const QList<std::pair<QString, QString>>& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        // The separator goes before each pair but the first, so an empty list gives an empty body.
        // The pair "subject" and "a b&c" becomes "subject=a%20b%26c": encoding the value keeps its
        // "&" from starting a new field.
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// CustomizeWindowHint switches off the default title bar set, so each wanted button is named;
// there is no maximize button among them.
WCrash::WCrash(ReportVersionInfo version, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      mVersion(std::move(version)), mReportUrl(DefaultReportUrl())
{
    setObjectName(QStringLiteral("WCrash"));
    setWindowTitle(QStringLiteral("Feedback"));
    setSizeGripEnabled(false);
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(500, 360);
    setMaximumSize(32000, 32000);

    StaticText2 = new QLabel(QStringLiteral("Please describe the issue or write your feedback here:"), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setFont(SmallSystemFont());
    // The four flags are left, top, right and bottom. This label holds to the top left corner and
    // so never moves or stretches.
    place(StaticText2, {20, 100, 319, 20}, true, true, false, false);

    InfoField = new QPlainTextEdit(this);
    InfoField->setObjectName(QStringLiteral("InfoField"));
    InfoField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InfoField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InfoField->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Without a horizontal scroll bar, long raw stack frames must break anywhere to stay readable.
    InfoField->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to the next control instead of putting a tab character into the report.
    InfoField->setTabChangesFocus(true);
    InfoField->setFrameShape(QFrame::StyledPanel);
    InfoField->setFont(SmallSystemFont());
    // Base and text colour are set together: with only the white base, a dark desktop theme would
    // leave light text on white.
    QPalette white = InfoField->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    InfoField->setPalette(white);
    place(InfoField, {20, 125, 461, 189}, true, true, true, true);

    SendButton = new QPushButton(QStringLiteral("Send Report"), this);
    SendButton->setObjectName(QStringLiteral("SendButton"));
    SendButton->setDefault(true);
    SendButton->setAutoDefault(true);
    SendButton->setFont(SystemFont());
    place(SendButton, {351, 371, 130, 20}, false, false, true, true);
    connect(SendButton, &QPushButton::clicked, this, &WCrash::SendButton_Action);

    ProgressWheel1 = new ostrell::reporting::ProgressWheel(this);
    ProgressWheel1->setObjectName(QStringLiteral("ProgressWheel1"));
    ProgressWheel1->hide();
    // Its right edge, 465 + 16 = 481, lines up with that of InfoField, 20 + 461, and the right
    // anchor keeps them aligned at other widths.
    place(ProgressWheel1, {465, 104, 16, 16}, false, true, true, false);

    EMailField = new QLineEdit(this);
    EMailField->setObjectName(QStringLiteral("EMailField"));
    EMailField->setFont(SmallSystemFont());
    place(EMailField, {131, 327, 350, 22}, true, false, true, true);

    StaticText3 = new QLabel(QStringLiteral("E-mail address:"), this);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticText3->setFont(SystemFont());
    place(StaticText3, {20, 326, 108, 20}, true, false, false, true);

    Canvas1 = new PaintCanvas([](QPainter& g) { g.drawPixmap(QPoint(0, 0), bug48px()); }, this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    place(Canvas1, {20, 35, 50, 54}, true, true, false, false);

    StaticText4 = new QLabel(QStringLiteral("Use this form to submit feedbacks, crash reports or unexpected issues "
                                            "directly to the Kimbrel development team."),
                             this);
    StaticText4->setObjectName(QStringLiteral("StaticText4"));
    StaticText4->setWordWrap(true);
    StaticText4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText4->setFont(SystemFont(true));
    place(StaticText4, {82, 35, 399, 58}, true, true, false, false);

    Separator1 = new QFrame(this);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    place(Separator1, {20, 358, 461, 1}, true, false, true, true);

    CopyButton = new QPushButton(QStringLiteral("Copy Report"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setFont(SystemFont());
    // Without auto-default, focus on this button does not take the default role from SendButton.
    CopyButton->setAutoDefault(false);
    CopyButton->hide();
    place(CopyButton, {20, 371, 110, 20}, true, false, false, true);
    connect(CopyButton, &QPushButton::clicked, this, &WCrash::CopyButton_Action);

    SaveButton = new QPushButton(QStringLiteral("Save Report..."), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setFont(SystemFont());
    SaveButton->setAutoDefault(false);
    SaveButton->hide();
    place(SaveButton, {138, 371, 110, 20}, true, false, false, true);
    connect(SaveButton, &QPushButton::clicked, this, &WCrash::SaveButton_Action);

    ErrorCanvas = new PaintCanvas([this](QPainter& g) { ErrorCanvas_Paint(g); }, this);
    ErrorCanvas->setObjectName(QStringLiteral("ErrorCanvas"));
    place(ErrorCanvas, {0, 0, 500, 22}, true, true, true, false);

    setTabOrder(InfoField, SendButton);
    setTabOrder(SendButton, EMailField);

    // Comes last because it overrides the size and minimum set at the top. On a screen area of 400
    // by 300 the room is 384 by 252, and both the window and its minimum get that size, below the
    // 500 by 360 asked for.
    placement::PlaceOnScreen(this, QSize(kDesignWidth, kDesignHeight), QSize(500, 360));
}

WCrash::~WCrash() = default;

void WCrash::place(QWidget* control, QRect geometry, bool left, bool top, bool right, bool bottom)
{
    // The rectangle is kept as given, in design-size coordinates, as the fixed base for later
    // layouts. The pointer does not own the control; the window does, as its parent.
    control->setGeometry(geometry);
    mAnchors.push_back({control, geometry, left, top, right, bottom});
}

void WCrash::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Controls keep their distance to the edges they are anchored to; anchored to both opposite
    // edges they stretch, to the far edge only they move.
    const int dx = width() - kDesignWidth;
    const int dy = height() - kDesignHeight;
    for (const Anchor& a : mAnchors) {
        // Starts from the design rectangle, not the current one, so repeated resizing adds up no
        // drift. At 600 by 500, dx is 100 and dy is 89: SendButton moves to 451, 460, while
        // InfoField grows to 561 by 278.
        QRect r = a.geometry;
        if (a.right) {
            if (a.left)
                r.setWidth(r.width() + dx);
            else
                r.moveLeft(r.left() + dx);
        }
        if (a.bottom) {
            if (a.top)
                r.setHeight(r.height() + dy);
            else
                r.moveTop(r.top() + dy);
        }
        a.control->setGeometry(r);
    }
}

void WCrash::SetInfo(const QString& text, bool isCrash)
{
    mIsCrash = isCrash;
    const QString buildDate = QLocale().toString(mVersion.buildDate.date(), QLocale::ShortFormat);
    const QString information = QStringLiteral("Ostrell Version: ") + mVersion.appVersion + u'\n'
                                + QStringLiteral("Build Date: ") + buildDate + u'\n' + QStringLiteral("Platform: ")
                                + mVersion.platform + u'\n' + u'\n' + text;
    const QString note = QStringLiteral("== Please insert your note/description here == ") + QStringLiteral("\n\n");
    InfoField->setPlainText(note + QStringLiteral("\n\n") + QStringLiteral("== Information to send to Kimbrel ==")
                            + u'\n' + information);
    QTextCursor cursor = InfoField->textCursor();
    // The note ends in two line feeds, so its length is the position where the third line starts.
    // This must follow setPlainText, which resets the cursor.
    cursor.setPosition(static_cast<int>(note.size()));
    InfoField->setTextCursor(cursor);
}

void WCrash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The text was set before the field had its final size; show it from its first line.
    InfoField->verticalScrollBar()->setValue(0);
    InfoField->ensureCursorVisible();
}

void WCrash::SendButton_Action()
{
    if (EMailField->text().isEmpty()) {
        showMessage(QStringLiteral(
            "Please insert you email address so we can ask you more details about the bug in case we need them."));
        return;
    }
    const QString subject = (mIsCrash ? QStringLiteral("Crash report for Ostrell version ")
                                      : QStringLiteral("Bug report for Ostrell version "))
                            + mVersion.shortVersion;
    // The report is taken before the wait, so typing while the wheel turns does not change what is
    // posted.
    const QString message = ReportText();
    const QByteArray body = FormBody({{QStringLiteral("subject"), subject}, {QStringLiteral("message"), message}});

    // The nested loop below still delivers clicks; a disabled button keeps a second click from
    // starting another send inside this one.
    SendButton->setEnabled(false);
    ProgressWheel1->show();

    // The window may be deleted while the nested loop runs. This pointer then turns null, which is
    // how the code after the loop notices.
    const QPointer<WCrash> self(this);
    QString failure;
    {
        // The window keeps processing events meanwhile, so the wheel turns.
        QNetworkAccessManager network;
        QNetworkRequest request(mReportUrl);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = network.post(request, body);
        QEventLoop wait;
        QTimer limit;
        limit.setSingleShot(true);
        // Timeout and answer end the same loop, whichever comes first; isFinished tells them apart
        // afterwards.
        connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
        connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
        limit.start(mSendTimeLimit);
        // Published only for the length of the wait, so that closeEvent can end it. The cancel
        // flag is cleared here, before the loop can set it.
        mSendWait = &wait;
        mSendCancelled = false;
        wait.exec();
        if (self)
            mSendWait = nullptr;
        // Must be read before abort, which itself finishes the reply and would make a timeout look
        // like an answer.
        const bool finished = reply->isFinished();
        if (!finished)
            reply->abort();
        failure = FailureOf(*reply, finished, mSendTimeLimit);
        delete reply;
    }
    // Closed while sending: the request is dropped and nobody is left to thank.
    if (!self || mSendCancelled)
        return;

    // Reached only when the send was not cancelled, so a cancelled one leaves the previous result
    // in place.
    mSendFailure = failure;
    if (!failure.isEmpty()) {
        // Nothing reached the maker: the user keeps the text and the ways to send it otherwise.
        ProgressWheel1->hide();
        SendButton->setEnabled(true);
        CopyButton->show();
        SaveButton->show();
        showMessage(QStringLiteral("Your report could not be sent: ") + failure
                    + QStringLiteral(".\n\nYour text is kept here: send it again later, or copy it or save it to a "
                                     "file and send it by e-mail."));
        return;
    }
    // The message is modal by default, so the program or window ends only after the user has
    // dismissed it.
    showMessage(QStringLiteral("Thanks a lot for your feedback!"));
    if (mIsCrash)
        endProgram();
    else
        close();
}

QString WCrash::FailureOf(const QNetworkReply& reply, bool finished, int limitMilliseconds)
{
    // Tested first because the aborted reply also carries an error, which would hide the real
    // reason. A limit of 18000 reads "18 seconds", 1500 reads "1.5 seconds".
    if (!finished)
        return QStringLiteral("the server did not answer within %1 seconds")
            .arg(QLocale::c().toString(limitMilliseconds / 1000.0, 'g', 3));
    if (reply.error() != QNetworkReply::NoError) {
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Without an HTTP answer the attribute is absent and converts to 0, so connection failures
        // fall through to the network layer's own text. Trimming drops the blank left when the
        // server sends no reason phrase.
        if (status > 0) {
            return QStringLiteral("the server answered %1 %2")
                .arg(status)
                .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                .trimmed();
        }
        return reply.errorString();
    }
    return QString();
}

QString WCrash::ReportText() const
{
    return InfoField->toPlainText() + QStringLiteral("\n\n") + QStringLiteral("Email address: ") + EMailField->text();
}

void WCrash::CopyButton_Action() { QGuiApplication::clipboard()->setText(ReportText()); }

void WCrash::SaveButton_Action()
{
    const QString suggested = QStringLiteral("ostrell-report.txt");
    const QString chosen =
        mAskSaveFile ? mAskSaveFile(suggested)
                     : QFileDialog::getSaveFileName(
                         this, QStringLiteral("Save the report"),
                         QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(suggested));
    if (chosen.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the chosen one only in commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(chosen);
    if (!file.open(QIODevice::WriteOnly) || file.write(ReportText().toUtf8()) < 0 || !file.commit()) {
        showMessage(QStringLiteral("Unable to save the report to ") + QFileInfo(chosen).fileName()
                    + QStringLiteral(".\n\n") + file.errorString());
    }
}

void WCrash::ErrorCanvas_Paint(QPainter& g)
{
    const QPixmap& picture = error_background();
    // The tile width is in logical pixels, as the painter draws it: 200 device pixels at ratio 2
    // give a step of 100. In a strip of 500, a step of 120 draws at 0, 120, 240, 360 and 480, the
    // last tile being cut off.
    const int step = picture.isNull() ? 0 : qRound(picture.width() / picture.devicePixelRatio());
    if (step <= 0)
        return;  // without the picture the strip stays empty (and the loop would not end)
    for (int x = 0; x < ErrorCanvas->width(); x += step)
        g.drawPixmap(QPoint(x, 0), picture);
}

bool WCrash::Event_CancelClose(bool /*appQuitting*/)
{
    if (mIsCrash)
        endProgram();
    return false;
}

void WCrash::closeEvent(QCloseEvent* event)
{
    // The flag is set before the loop is told to quit, so SendButton_Action finds it once exec
    // returns and leaves without a message.
    if (mSendWait) {
        mSendCancelled = true;
        mSendWait->quit();
    }
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    // The base class version is named explicitly below: this class's reject calls close, which
    // would lead straight back here.
    event->accept();
    // Ends a modal run (bug mode) and hides the window.
    QDialog::reject();
}

// In bug mode this goes through close and closeEvent, so Escape during a send cancels it just as
// the close box does.
void WCrash::reject()
{
    // A crash report ends the program, so a stray Escape must not lose the note being typed.
    if (!mIsCrash)
        close();
}

void WCrash::showMessage(const QString& text)
{
    if (mShowMessage) {
        mShowMessage(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ostrell"), text, QMessageBox::Ok, this);
    box.exec();
}

void WCrash::endProgram()
{
    // QCoreApplication::exit only asks the event loops to stop and then returns, so closeEvent
    // still goes on to accept the event and hide the window.
    if (mQuit)
        mQuit();
    else
        QCoreApplication::exit(0);
}

}  // namespace ostrell::reporting
