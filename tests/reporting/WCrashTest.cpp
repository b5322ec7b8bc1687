/*
 * Drives the report window in both its modes, feedback and crash, and checks its layout, prefilled
 * text, sending, failure handling, closing and pictures. Harness builds a window whose messages
 * and program end are recorded, and ReportServer plays the receiving side on loopback in the same
 * thread. Sending waits inside an event loop, which is what lets that server, and the timers some
 * tests start beforehand, run before SendButton_Action returns. Tests that send therefore set the
 * address, time limit and probes first and look at the results after the call.
 */
#include "reporting/WCrash.h"
#include "reporting/ProgressWheel.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using ostrell::reporting::ReportVersionInfo;
using ostrell::reporting::WCrash;

namespace {

// Fixed values, so the prefilled text and the subject can be compared exactly. The long version
// 1.8.1b4 shows up in the text, the short 1.8.1 in the subject.
ReportVersionInfo testVersion()
{
    return {QStringLiteral("1.8.1b4"), QStringLiteral("1.8.1"), QDateTime(QDate(2024, 10, 18), QTime(8, 1, 42)),
            QStringLiteral("Linux")};
}

// A report server on loopback that records one request. It answers at once with `status`, or,
// with kNeverAnswers, never.
constexpr int kNeverAnswers = 0;
// Declares no signals or slots of its own and connects lambdas only, so it works without Q_OBJECT
// and moc.
class ReportServer : public QObject {
public:
    explicit ReportServer(int status) : mStatus(status)
    {
        // Port 0 lets the system pick a free port, which url() then reads back. QVERIFY in a
        // constructor only marks the test as failed and leaves the constructor; the test itself
        // goes on.
        QVERIFY(mServer.listen(QHostAddress::LocalHost, 0));
        connect(&mServer, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // emptied. The sockets belong to mServer and go away with it.
            while (QTcpSocket* socket = mServer.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                // The signal also comes when this side hangs up after an answer. Under
                // kNeverAnswers the server does not hang up, so there the count means the client
                // did.
                connect(socket, &QTcpSocket::disconnected, this, [this] { ++disconnects; });
            }
        });
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/code/crash_report.php").arg(mServer.serverPort()));
    }

    int connections = 0;
    int disconnects = 0;  // connections the client ended
    // Set once headers and the whole body are in; the other recorded fields are final from then
    // on.
    bool complete = false;
    QByteArray method, path, contentType, body;

private:
    void read(QTcpSocket* socket)
    {
        // A request may arrive in several pieces, so bytes are gathered and the headers are parsed
        // again on each call until the body is whole.
        mBuffer += socket->readAll();
        const qsizetype end = mBuffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Splitting at the line feed leaves a carriage return at the end of lines; the trimmed()
        // calls below take it off.
        const QList<QByteArray> lines = mBuffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        method = requestLine.value(0);
        path = requestLine.value(1);
        qsizetype length = 0;
        // The request line passes through this loop too, but it matches neither header name.
        for (const QByteArray& line : lines) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-type")
                contentType = value;
            if (name == "content-length")
                length = value.toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n". With headers ending at 150 and a Content-Length of
        // 40, the request is whole at 194 bytes.
        if (mBuffer.size() < end + 4 + length)
            return;
        body = mBuffer.mid(end + 4, length);
        complete = true;
        if (mStatus != kNeverAnswers) {
            // Any status other than 200 gets this phrase; the "server error" row expects to find
            // it behind the 500 in the window's failure text.
            const QByteArray reason = mStatus == 200 ? "OK" : "Internal Server Error";
            socket->write("HTTP/1.1 " + QByteArray::number(mStatus) + " " + reason
                          + "\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nOK");
            // Qt first writes out what is still queued and then closes, so the answer is not cut
            // off.
            socket->disconnectFromHost();
        }
    }

    QTcpServer mServer;
    // Shared by all sockets and never cleared, so one ReportServer is good for a single request.
    QByteArray mBuffer;
    int mStatus;
};

// The value of one field of an URL-encoded form body, decoded.
QString formField(const QByteArray& body, const QString& name)
{
    // The body is split before anything is decoded, so an escaped & or = inside a value cannot
    // break a field apart.
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))) == name)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)));
    }
    // Differs from an empty value, so an absent field shows itself in the failure output.
    return QStringLiteral("<missing>");
}

// A window whose messages and program end are recorded instead of shown / done.
struct Harness {
    // The lambdas hold this Harness's address, so it must stay where it was built. They are set
    // before the window is shown, so no real message box can block the run and no quit can end the
    // test program.
    explicit Harness(bool crash, const QString& text = QString()) : window(new WCrash(testVersion()))
    {
        window->setMessageFunction([this](const QString& m) { messages << m; });
        window->setQuitFunction([this] { ++quits; });
        window->SetInfo(text, crash);
        window->show();
    }
    ~Harness() { delete window; }
    // Turns null if the window is deleted by someone else, and deleting null in the destructor
    // then does nothing.
    QPointer<WCrash> window;
    QStringList messages;
    int quits = 0;
};

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data supplies rows for its
// partner, which runs once per row.
class WCrashTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndControls();
    void controlsFollowTheirAnchors_data();
    void controlsFollowTheirAnchors();
    void setInfoText_data();
    void setInfoText();
    void typingLandsOnThirdLine();
    void reportUrlComesFromTheBuild();
    void formBodyEscapes();
    void sendPostsTheForm_data();
    void sendPostsTheForm();
    void emptyEmailAsksForIt();
    void serverThatNeverAnswers();
    void unsentReportIsKept_data();
    void unsentReportIsKept();
    void closeBox_data();
    void closeBox();
    void escapeKey_data();
    void escapeKey();
    void closeWhileSendingCancels_data();
    void closeWhileSendingCancels();
    void errorCanvasTilesTheStrip();
    void picturesLoadOnce();
};

void WCrashTest::windowAndControls()
{
    WCrash w(testVersion());
    QCOMPARE(w.windowTitle(), QStringLiteral("Feedback"));
    QCOMPARE(w.size(), QSize(500, 411));
    QCOMPARE(w.minimumSize(), QSize(500, 360));
    QCOMPARE(w.maximumSize(), QSize(32000, 32000));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w.isCrash());
    QCOMPARE(w.StaticText2->text(), QStringLiteral("Please describe the issue or write your feedback here:"));
    QCOMPARE(w.StaticText3->text(), QStringLiteral("E-mail address:"));
    QCOMPARE(w.StaticText4->text(), QStringLiteral("Use this form to submit feedbacks, crash reports or unexpected "
                                                   "issues directly to the Kimbrel development team."));
    QVERIFY(w.StaticText4->font().bold());
    QVERIFY(w.StaticText4->wordWrap());
    QCOMPARE(w.SendButton->text(), QStringLiteral("Send Report"));
    QVERIFY(w.SendButton->isDefault());
    QVERIFY(w.EMailField->text().isEmpty());
    QVERIFY(w.InfoField->tabChangesFocus());
    QVERIFY(!w.InfoField->isReadOnly());
    QCOMPARE(w.InfoField->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.InfoField->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(w.InfoField->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(w.Separator1->frameShape(), QFrame::HLine);
    w.show();
    // Checked after show(), because showing a window also shows the children that were not hidden
    // explicitly.
    QVERIFY(w.ProgressWheel1->isHidden());
    QVERIFY(!w.ProgressWheel1->isSpinning());
}

// The first rectangle is the place at design size, the second the place after the window has grown
// by 100 in width and 50 in height.
void WCrashTest::controlsFollowTheirAnchors_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("atDesignSize");
    QTest::addColumn<QRect>("grownBy100x50");
    // left, top, width, height; the window grows from 500 x 411 to 600 x 461
    QTest::newRow("StaticText2 left top") << "StaticText2" << QRect(20, 100, 319, 20) << QRect(20, 100, 319, 20);
    // Tied to all four edges, so the corner stays and the size takes the growth: 461 + 100 = 561
    // and 189 + 50 = 239.
    QTest::newRow("InfoField all edges") << "InfoField" << QRect(20, 125, 461, 189) << QRect(20, 125, 561, 239);
    // Tied to right and bottom only, so the size stays and the corner moves: 351 + 100 = 451 and
    // 371 + 50 = 421.
    QTest::newRow("SendButton right bottom") << "SendButton" << QRect(351, 371, 130, 20) << QRect(451, 421, 130, 20);
    QTest::newRow("ProgressWheel1 top right") << "ProgressWheel1" << QRect(465, 104, 16, 16) << QRect(565, 104, 16, 16);
    QTest::newRow("EMailField left right bottom")
        << "EMailField" << QRect(131, 327, 350, 22) << QRect(131, 377, 450, 22);
    QTest::newRow("StaticText3 left bottom") << "StaticText3" << QRect(20, 326, 108, 20) << QRect(20, 376, 108, 20);
    QTest::newRow("Canvas1 left top") << "Canvas1" << QRect(20, 35, 50, 54) << QRect(20, 35, 50, 54);
    QTest::newRow("StaticText4 left top") << "StaticText4" << QRect(82, 35, 399, 58) << QRect(82, 35, 399, 58);
    QTest::newRow("Separator1 left right bottom") << "Separator1" << QRect(20, 358, 461, 1) << QRect(20, 408, 561, 1);
    QTest::newRow("ErrorCanvas left top right") << "ErrorCanvas" << QRect(0, 0, 500, 22) << QRect(0, 0, 600, 22);
}

void WCrashTest::controlsFollowTheirAnchors()
{
    QFETCH(QString, control);
    QFETCH(QRect, atDesignSize);
    QFETCH(QRect, grownBy100x50);
    WCrash w(testVersion());
    // A visible widget gets its resize event at once, so after resize() the children can be
    // measured without running the event loop.
    w.show();
    // Looks the control up by object name, so the window has to name its children exactly as the
    // rows do.
    QWidget* c = w.findChild<QWidget*>(control);
    QVERIFY(c);
    QCOMPARE(c->geometry(), atDesignSize);
    w.resize(600, 461);
    QCOMPARE(c->geometry(), grownBy100x50);
}

void WCrashTest::setInfoText_data()
{
    QTest::addColumn<bool>("crash");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tail");  // lines from line 10 on
    QTest::newRow("bug mode, no text") << false << QString() << QStringList{QString()};
    QTest::newRow("crash report") << true << QStringLiteral("Error: std::logic_error\n\nSub F()\n=\nraw")
                                  << QStringList{"Error: std::logic_error", "", "Sub F()", "=", "raw"};
    QTest::newRow("crash with empty report") << true << QString() << QStringList{QString()};
}

void WCrashTest::setInfoText()
{
    QFETCH(bool, crash);
    QFETCH(QString, text);
    QFETCH(QStringList, tail);
    WCrash w(testVersion());
    w.SetInfo(text, crash);
    QCOMPARE(w.isCrash(), crash);
    // Formatted through the same default locale as the window's text, so the test does not depend
    // on the machine's date format.
    const QString shortDate = QLocale().toString(QDate(2024, 10, 18), QLocale::ShortFormat);
    QStringList expected{"== Please insert your note/description here == ",
                         "",
                         "",
                         "",
                         "== Information to send to Kimbrel ==",
                         "Ostrell Version: 1.8.1b4",
                         "Build Date: " + shortDate,
                         "Platform: Linux",
                         ""};
    expected += tail;
    const QString all = w.InfoField->toPlainText();
    QCOMPARE(all.split(u'\n'), expected);
    QVERIFY(!all.contains(u'\r'));
    // The insertion point is at the start of line 3.
    const QString note = QStringLiteral("== Please insert your note/description here == \n\n");
    QCOMPARE(w.InfoField->textCursor().position(), int(note.size()));
    QVERIFY(!w.InfoField->textCursor().hasSelection());
}

void WCrashTest::typingLandsOnThirdLine()
{
    Harness h(false);
    // The keys go straight to the field without a click first, so the text lands wherever SetInfo
    // left the insertion point.
    QTest::keyClicks(h.window->InfoField, QStringLiteral("It broke."));
    const QStringList lines = h.window->InfoField->toPlainText().split(u'\n');
    QCOMPARE(lines.value(1), QString());
    QCOMPARE(lines.value(2), QStringLiteral("It broke."));
    QCOMPARE(lines.value(3), QString());
    QCOMPARE(lines.value(4), QStringLiteral("== Information to send to Kimbrel =="));
}

// The host may differ between builds, so only its presence is checked, while the path is fixed and
// the scheme must be http or https.
void WCrashTest::reportUrlComesFromTheBuild()
{
    const QUrl url = WCrash::DefaultReportUrl();
    QVERIFY(url.isValid());
    QCOMPARE(url.path(), QStringLiteral("/code/crash_report.php"));
    QVERIFY(url.scheme() == "https" || url.scheme() == "http");
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(WCrash(testVersion()).reportUrl(), url);
}

void WCrashTest::formBodyEscapes()
{
    // Covers the characters that would damage a form: a blank becomes %20 and not a plus, a real
    // plus becomes %2B, a line feed %0A, and the accented letter its two UTF-8 bytes %C3%A9. The
    // fields keep their order.
    QCOMPARE(WCrash::FormBody({{"subject", "a b&c=d+e"}, {"message", QString::fromUtf8("l1\nl2 \xc3\xa9%")}}),
             QByteArray("subject=a%20b%26c%3Dd%2Be&message=l1%0Al2%20%C3%A9%25"));
}

void WCrashTest::sendPostsTheForm_data()
{
    QTest::addColumn<bool>("crash");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("subject");
    QTest::newRow("bug mode") << false << "user@example.org"
                              << "Bug report for Ostrell version 1.8.1";
    QTest::newRow("crash mode") << true << "user@example.org"
                                << "Crash report for Ostrell version 1.8.1";
    // The address is checked for being empty, not for its content, so three blanks go through and
    // are sent as typed.
    QTest::newRow("blanks count as an address") << false << "   "
                                                << "Bug report for Ostrell version 1.8.1";
}

void WCrashTest::sendPostsTheForm()
{
    QFETCH(bool, crash);
    QFETCH(QString, email);
    QFETCH(QString, subject);
    ReportServer server(200);
    Harness h(crash, crash ? QStringLiteral("Error: std::logic_error\n\n\n=\n") : QString());
    h.window->setReportUrl(server.url());
    h.window->EMailField->setText(email);
    // Taken before the click, since a successful send in feedback mode closes the window.
    const QString prefilled = h.window->InfoField->toPlainText();
    QTest::mouseClick(h.window->SendButton, Qt::LeftButton);

    // The click returns only after the send has ended, so the request can be examined straight
    // away without waiting.
    QVERIFY(server.complete);
    QCOMPARE(server.method, QByteArray("POST"));
    QCOMPARE(server.path, QByteArray("/code/crash_report.php"));
    QCOMPARE(server.contentType, QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(formField(server.body, "subject"), subject);
    QCOMPARE(formField(server.body, "message"), prefilled + "\n\nEmail address: " + email);
    if (!crash) {
        // The prefilled text ends with the empty line 9: three empty lines before the address.
        QVERIFY(formField(server.body, "message").contains("Platform: Linux\n\n\n\nEmail address: "));
    }
    QCOMPARE(h.messages, QStringList{"Thanks a lot for your feedback!"});
    // The button stays disabled after a success, unlike after a failure, so the same report is not
    // sent twice.
    QVERIFY(!h.window->SendButton->isEnabled());
    // In crash mode the end of the program is asked for once and the window is left standing; here
    // that request is merely counted. In feedback mode the window closes and the program goes on.
    if (crash) {
        QCOMPARE(h.quits, 1);
        QVERIFY(h.window->isVisible());
    } else {
        QCOMPARE(h.quits, 0);
        QVERIFY(!h.window->isVisible());
    }
}

void WCrashTest::emptyEmailAsksForIt()
{
    ReportServer server(200);
    Harness h(true);
    h.window->setReportUrl(server.url());
    h.window->SendButton_Action();
    // Gives a connection that was wrongly opened the chance to reach the server, so that the zero
    // below means something.
    QCoreApplication::processEvents();
    QCOMPARE(h.messages, QStringList{"Please insert you email address so we can ask you more details about the bug in "
                                     "case we need them."});
    QCOMPARE(server.connections, 0);
    QCOMPARE(h.quits, 0);
    QVERIFY(h.window->isVisible());
    QVERIFY(h.window->SendButton->isEnabled());
    QVERIFY(h.window->ProgressWheel1->isHidden());
}

void WCrashTest::serverThatNeverAnswers()
{
    ReportServer server(kNeverAnswers);
    Harness h(false);
    h.window->setReportUrl(server.url());
    // Shortens the normal 18 seconds so that the test ends quickly.
    h.window->setSendTimeLimit(300);
    h.window->EMailField->setText("user@example.org");

    // Work that the event loop must do while the post waits: proof that the window is not frozen.
    bool ranDuringWait = false, wheelTurning = false, buttonDisabled = false;
    // A std::function and not a plain lambda, because the probe passes itself to the timer again.
    // It captures locals by reference, which holds because it finishes while SendButton_Action is
    // still running.
    std::function<void()> probe = [&] {
        if (!server.complete) {  // not sent yet: look again on the next round of events
            QTimer::singleShot(1, h.window, probe);
            return;
        }
        // No message yet means the send has not ended, so the values noted here belong to the
        // waiting time.
        ranDuringWait = h.messages.isEmpty();
        wheelTurning = h.window->ProgressWheel1->isVisible() && h.window->ProgressWheel1->isSpinning();
        buttonDisabled = !h.window->SendButton->isEnabled();
    };
    // Has to be queued before the call below, which does not return until the send is over.
    QTimer::singleShot(0, h.window, probe);
    h.window->SendButton_Action();

    QVERIFY(server.complete);
    QVERIFY(ranDuringWait);
    QVERIFY(wheelTurning);
    QVERIFY(buttonDisabled);
    // The limit ended the wait: nothing reached the maker, and the user is told so.
    QCOMPARE(h.window->sendFailure(), QStringLiteral("the server did not answer within 0.3 seconds"));
    QVERIFY(h.window->isVisible());
    // The limit was overridden above, so the built-in value is pinned separately.
    QCOMPARE(WCrash::kSendTimeLimitMilliseconds, 18000);
}

// A report that could not be sent says why, keeps the window with its text and the address, lets
// the user send again, copy the report or save it; in crash mode too, the program goes on.
void WCrashTest::unsentReportIsKept_data()
{
    QTest::addColumn<bool>("crash");
    QTest::addColumn<int>("status");  // kNeverAnswers, an HTTP status, or -1: nothing listens
    QTest::addColumn<QString>("why");
    QTest::newRow("no answer in time") << false << kNeverAnswers << "the server did not answer within 0.3 seconds";
    QTest::newRow("server error") << false << 500 << "the server answered 500 Internal Server Error";
    // The reason is the system's own wording, which is why the test looks for it as a part of the
    // text and ignores case.
    QTest::newRow("no server, crash mode") << true << -1 << "Connection refused";
}

void WCrashTest::unsentReportIsKept()
{
    QFETCH(bool, crash);
    QFETCH(int, status);
    QFETCH(QString, why);
    QUrl url;
    std::unique_ptr<ReportServer> server;
    if (status >= 0) {
        server = std::make_unique<ReportServer>(status);
        url = server->url();
    } else {
        // The listener is destroyed at the end of this block, which frees its port; a connection
        // there is then refused.
        QTcpServer closed;  // a port that was free a moment ago: nothing listens there now
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/code/crash_report.php").arg(closed.serverPort()));
    }
    Harness h(crash, crash ? QStringLiteral("Error: std::logic_error\n") : QString());
    h.window->setReportUrl(url);
    h.window->setSendTimeLimit(300);
    h.window->InfoField->appendPlainText(QStringLiteral("It stopped at step 2."));
    h.window->EMailField->setText(QStringLiteral("user@example.org"));
    // Kept as the yardstick for the rest of the test: the window's text after the failure, the
    // clipboard and the saved file must all equal it.
    const QString report = h.window->ReportText();
    // Copying and saving are offered only after a failed send, so both buttons start out hidden.
    QVERIFY(!h.window->CopyButton->isVisible());
    QVERIFY(!h.window->SaveButton->isVisible());
    h.window->SendButton_Action();

    QVERIFY2(h.window->sendFailure().contains(why, Qt::CaseInsensitive), qPrintable(h.window->sendFailure()));
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages[0].startsWith(QStringLiteral("Your report could not be sent: ")), qPrintable(h.messages[0]));
    QVERIFY(h.messages[0].endsWith(QStringLiteral(
        "Your text is kept here: send it again later, or copy it or save it to a file and send it by e-mail.")));
    QVERIFY(h.window->isVisible());
    // Holds for the crash row too: a failed send must not end the program, or the user's text
    // would be lost.
    QCOMPARE(h.quits, 0);
    QCOMPARE(h.window->ReportText(), report);
    QVERIFY(h.window->SendButton->isEnabled());
    QVERIFY(h.window->ProgressWheel1->isHidden());
    QVERIFY(h.window->CopyButton->isVisible());
    QVERIFY(h.window->SaveButton->isVisible());

    QTest::mouseClick(h.window->CopyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), report);

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("report.txt"));
    QString suggested;
    // Stands in for the file dialog: it receives the suggested name and returns the chosen path.
    h.window->setSaveFileFunction([&](const QString& name) {
        suggested = name;
        return saved;
    });
    QTest::mouseClick(h.window->SaveButton, Qt::LeftButton);
    QCOMPARE(suggested, QStringLiteral("ostrell-report.txt"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), report);
    // A successful save adds no message, so the count still stands at the one about the failed
    // send.
    QCOMPARE(h.messages.size(), 1);

    // A file that cannot be written is said.
    h.window->setSaveFileFunction([&](const QString&) { return dir.filePath(QStringLiteral("no/such/folder/r.txt")); });
    // The folder does not exist, so opening the file fails. The message names r.txt alone and not
    // the path to it.
    QTest::mouseClick(h.window->SaveButton, Qt::LeftButton);
    QCOMPARE(h.messages.size(), 2);
    QVERIFY2(h.messages[1].startsWith(QStringLiteral("Unable to save the report to r.txt.\n\n")),
             qPrintable(h.messages[1]));
}

void WCrashTest::closeBox_data()
{
    QTest::addColumn<bool>("crash");
    QTest::addColumn<int>("quits");
    QTest::newRow("crash mode ends the program") << true << 1;
    QTest::newRow("bug mode just closes") << false << 0;
}

void WCrashTest::closeBox()
{
    QFETCH(bool, crash);
    QFETCH(int, quits);
    ReportServer server(200);
    Harness h(crash);
    h.window->setReportUrl(server.url());
    // close() returns true only if the window accepted the request, so a close handler that
    // refuses would fail here.
    QVERIFY(h.window->close());
    QCoreApplication::processEvents();
    // Closing a crash window by its box ends the program without sending, while a feedback window
    // just goes away.
    QCOMPARE(h.quits, quits);
    QVERIFY(!h.window->isVisible());
    QCOMPARE(server.connections, 0);
    QVERIFY(h.messages.isEmpty());
}

void WCrashTest::escapeKey_data()
{
    QTest::addColumn<bool>("crash");
    QTest::addColumn<bool>("closes");
    // Escape is easily hit while typing, so in crash mode it must neither hide the window nor end
    // the program.
    QTest::newRow("crash mode keeps the window and the note") << true << false;
    QTest::newRow("bug mode closes") << false << true;
}

void WCrashTest::escapeKey()
{
    QFETCH(bool, crash);
    QFETCH(bool, closes);
    ReportServer server(200);
    Harness h(crash);
    h.window->setReportUrl(server.url());
    QTest::keyClicks(h.window->InfoField, QStringLiteral("What I was doing"));
    // Escape typed in the note reaches the window as it does for the user.
    QTest::keyClick(h.window->InfoField, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(h.window->isVisible(), !closes);
    QCOMPARE(h.quits, 0);
    // Also reached after the window has closed in feedback mode: closing hides the window and
    // keeps the object with its text.
    QVERIFY(h.window->InfoField->toPlainText().contains(QStringLiteral("What I was doing")));
    QCOMPARE(server.connections, 0);
    QVERIFY(h.messages.isEmpty());
}

void WCrashTest::closeWhileSendingCancels_data()
{
    QTest::addColumn<bool>("crash");
    QTest::addColumn<int>("quits");
    QTest::newRow("bug mode") << false << 0;
    QTest::newRow("crash mode") << true << 1;
}

void WCrashTest::closeWhileSendingCancels()
{
    QFETCH(bool, crash);
    QFETCH(int, quits);
    ReportServer server(kNeverAnswers);
    Harness h(crash);
    h.window->setReportUrl(server.url());
    constexpr int kLimit = 60000;  // far longer than the test may take
    // With so long a limit, an early return from the send can only come from the close and not
    // from the time running out.
    h.window->setSendTimeLimit(kLimit);
    h.window->EMailField->setText("user@example.org");

    // The close box, pressed once the server holds the whole request.
    std::function<void()> closeWhenSent = [&] {
        if (!server.complete) {
            QTimer::singleShot(1, h.window, closeWhenSent);
            return;
        }
        // Runs inside the event loop of the send in progress, so the window closes while
        // SendButton_Action is still on the call stack.
        h.window->close();
    };
    QTimer::singleShot(0, h.window, closeWhenSent);
    QElapsedTimer clock;
    clock.start();
    h.window->SendButton_Action();

    QVERIFY(server.complete);
    QVERIFY(clock.elapsed() < kLimit);
    QVERIFY(!h.window->isVisible());
    // The close has its usual effect for the mode: one quit for a crash and none for feedback.
    QCOMPARE(h.quits, quits);
    // The request was dropped, and no thanks appear later either.
    QTRY_COMPARE(server.disconnects, 1);
    QVERIFY(h.messages.isEmpty());
}

void WCrashTest::errorCanvasTilesTheStrip()
{
    const QPixmap& tile = WCrash::error_background();
    QVERIFY(!tile.isNull());
    const int step = tile.width();
    WCrash w(testVersion());
    w.show();
    w.resize(733, 411);  // not a multiple of the tile width
    QCOMPARE(w.ErrorCanvas->width(), 733);
    // Starts out transparent, so a column the painting leaves out does not match the tile unless
    // the tile is transparent there as well.
    QImage strip(w.ErrorCanvas->size(), QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter g(&strip);
        w.ErrorCanvas_Paint(g);
    }
    // Brought to the same pixel format as the strip, so colour values can be compared directly.
    const QImage reference = tile.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < strip.width(); ++x) {
        // Three rows per column are enough here: the top, one at half the tile's width and the
        // bottom. The column wraps with x % step, so the first pixel after a full tile must show
        // column 0 again, and the last tile is cut off at the edge.
        for (int y : {0, step / 2, strip.height() - 1}) {
            QCOMPARE(strip.pixel(x, y), reference.pixel(x % step, y));
        }
    }
}

void WCrashTest::picturesLoadOnce()
{
    QVERIFY(!WCrash::bug48px().isNull());
    QCOMPARE(WCrash::bug48px().size(), QSize(48, 48));
    // Compares addresses and not pictures: both calls must return a reference to the same object,
    // so the picture is not loaded again per call.
    QCOMPARE(&WCrash::bug48px(), &WCrash::bug48px());
    QCOMPARE(&WCrash::error_background(), &WCrash::error_background());
}

// Creates the Qt application the widgets need and runs the slots of WCrashTest. The moc file is
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(WCrashTest)
#include "WCrashTest.moc"
