// The help window and the Help command, against help folders made in temporary directories, and
// the pages that ship with the program.
#include "shell/WHelp.h"
#include "shell/MenuBar1.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using ostrell::shell::HelpFolder;
using ostrell::shell::MenuBar1;
using ostrell::shell::OpenHelp;
using ostrell::shell::WHelp;

namespace {

// If the file can't be opened, QVERIFY marks the test as failed but leaves only this function; the
// caller goes on. The file is closed when it goes out of scope.
void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Hidden windows count too, so a help window that was closed but not yet deleted would be noticed.
int HelpWindowCount()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<WHelp*>(w) != nullptr;
    return count;
}

// Deferred deletions wait for an event loop, and none runs between the tests, so the pending ones
// are carried out at once.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Each test starts with an empty temporary folder in the part of the program's folder and without
// a help window. What the Help command would tell the user is collected in mMessages.
class WHelpTest : public QObject {
    Q_OBJECT

private:
    // Owned by the test object: created in init(), deleted with its contents in cleanup().
    QTemporaryDir* mProgramFolder = nullptr;
    QStringList mMessages;

    // Handed to OpenHelp() so that a message is recorded and the test can compare its text. The
    // function captures this, so it must not outlive the test object.
    std::function<void(const QString&)> Recorder()
    {
        return [this](const QString& text) { mMessages << text; };
    }

    // A program folder with a Help folder of two linked pages.
    void MakeHelpFolder()
    {
        QVERIFY(QDir(mProgramFolder->path()).mkdir("Help"));
        const QString help = QDir(mProgramFolder->path()).filePath("Help");
        WriteFile(help + "/index.html",
                  "<html><body><h1>Start</h1><p>First page text.</p><a href=\"second.html\">next</a></body></html>");
        WriteFile(help + "/second.html", "<html><body><p>Second page text.</p></body></html>");
    }

    // Worked out from the test's own folder and not asked of the window, so it can serve as the
    // expected value.
    QString StartPage() const { return QDir(mProgramFolder->path()).filePath("Help/index.html"); }

private slots:
    void init()
    {
        mProgramFolder = new QTemporaryDir;
        QVERIFY(mProgramFolder->isValid());
        mMessages.clear();
    }

    void cleanup()
    {
        // A test may leave its window open or may have opened none. The window is closed and
        // deleted before the folder whose pages it shows is removed, and the next test then finds
        // Existing() null.
        if (WHelp* help = WHelp::Existing())
            help->close();
        DeleteClosedWindows();
        delete mProgramFolder;
        mProgramFolder = nullptr;
    }

    void helpCommandOpensTheStartPage()
    {
        MakeHelpFolder();
        QVERIFY(OpenHelp(mProgramFolder->path(), Recorder()));
        QVERIFY(mMessages.isEmpty());
        WHelp* help = WHelp::Existing();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QString("Ostrell Help"));
        QCOMPARE(help->size(), QSize(970, 640));
        QVERIFY(!(help->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(help->StartPage(), QDir(mProgramFolder->path()).filePath("Help/index.html"));
        // The view must hold the page as a local file URL; relative links in the page are resolved
        // against it.
        QCOMPARE(help->HTMLViewer1->source(), QUrl::fromLocalFile(StartPage()));
        QVERIFY(help->HTMLViewer1->toPlainText().contains("First page text."));
    }

    void secondCommandKeepsOneWindowAndReturnsToTheStartPage()
    {
        MakeHelpFolder();
        QVERIFY(OpenHelp(mProgramFolder->path(), Recorder()));
        WHelp* help = WHelp::Existing();
        // Follow the link, as a click on it would.
        help->HTMLViewer1->setSource(QUrl("second.html"));
        QVERIFY(help->HTMLViewer1->toPlainText().contains("Second page text."));

        QVERIFY(OpenHelp(mProgramFolder->path(), Recorder()));
        // The same object, not a new window that took the place of the old one; the count below
        // rules out a second one beside it.
        QCOMPARE(WHelp::Existing(), help);
        QCOMPARE(HelpWindowCount(), 1);
        QCOMPARE(help->HTMLViewer1->source(), QUrl::fromLocalFile(StartPage()));
        QVERIFY(help->HTMLViewer1->toPlainText().contains("First page text."));
        QVERIFY(mMessages.isEmpty());
    }

    void missingHelpFolderShowsTheMessageAndOpensNoWindow_data()
    {
        // Three ways for the folder to be missing; all must end in the same message and no window.
        QTest::addColumn<QString>("situation");
        QTest::newRow("no entry Help") << "none";
        QTest::newRow("a plain file named Help") << "file";
        QTest::newRow("no program folder") << "no-folder";
    }

    void missingHelpFolderShowsTheMessageAndOpensNoWindow()
    {
        QFETCH(QString, situation);
        QString programFolder = mProgramFolder->path();
        if (situation == "file")
            WriteFile(QDir(programFolder).filePath("Help"), "not a folder");
        if (situation == "no-folder")
            programFolder.clear();

        // The result is true here as well, though no window opens. The failure shows only in the
        // recorded message.
        QVERIFY(OpenHelp(programFolder, Recorder()));
        QCOMPARE(mMessages, QStringList{"Help folder not found.\n\n"
                                        "Please reinstall Ostrell since the Help folder cannot be located."});
        QVERIFY(WHelp::Existing() == nullptr);
        QCOMPARE(HelpWindowCount(), 0);
    }

    void folderWithoutStartPageStillOpensTheWindow()
    {
        QVERIFY(QDir(mProgramFolder->path()).mkdir("Help"));
        // QTextBrowser warns when it can't load a page. The warning is announced here, which keeps
        // it out of the log and also makes the test fail if it does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QTextBrowser: No document for .*index.html"));
        QVERIFY(OpenHelp(mProgramFolder->path(), Recorder()));
        QVERIFY(mMessages.isEmpty());
        QVERIFY(WHelp::Existing() && WHelp::Existing()->isVisible());
    }

    void reloadWithoutFolderLoadsNothing()
    {
        // Made directly and never shown, so Reload() is tested without the Help command around it.
        WHelp help;
        help.Reload(std::nullopt);
        QVERIFY(help.StartPage().isEmpty());
        QVERIFY(help.HTMLViewer1->source().isEmpty());
        QVERIFY(help.HTMLViewer1->document()->isEmpty());
    }

    void viewFollowsTheWindowAndTheWindowKeepsItsLimits()
    {
        WHelp help;
        QCOMPARE(help.minimumSize(), QSize(800, 64));
        QCOMPARE(help.maximumSize(), QSize(32000, 32000));
        help.show();
        help.resize(1200, 700);
        // A layout does its work on a posted LayoutRequest. Delivering it now brings the view to
        // its new size before the check, without an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(help.HTMLViewer1->geometry(), QRect(0, 0, 1200, 700));
        help.resize(500, 40);  // below the minimum in both directions
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Qt holds a resize within the minimum size, so 500 x 40 becomes 800 x 64, and the view
        // has to follow the size reached, not the one asked for.
        QCOMPARE(help.size(), QSize(800, 64));
        QCOMPARE(help.HTMLViewer1->geometry(), QRect(0, 0, 800, 64));
    }

    // The window opens on the screen, title bar included, and no larger than the screen's room: at
    // its own size where that fits, smaller on a small or scaled screen (1600 pixels at 2x).
    void helpWindowFitsTheScreen()
    {
        WHelp help;
        help.show();
        // The frame is part of what is measured, and the window system may add it only once the
        // window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QRect screen = help.screen()->availableGeometry();
        QVERIFY2(screen.contains(help.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                                                                       .arg(help.frameGeometry().x())
                                                                       .arg(help.frameGeometry().y())
                                                                       .arg(help.frameGeometry().width())
                                                                       .arg(help.frameGeometry().height())
                                                                       .arg(screen.width())
                                                                       .arg(screen.height())));
        QVERIFY(help.geometry().top() > screen.top());  // room above for the title bar
        QVERIFY(help.minimumWidth() <= help.width());
        // Sizes are in logical pixels: a screen 1600 pixels wide at 2x counts as 800, which is
        // below 1200, so the window must then be narrower than 970.
        if (screen.width() >= 1200 && screen.height() >= 800)
            QCOMPARE(help.size(), QSize(970, 640));
        else
            QVERIFY(help.width() < 970);
    }

    void selectAllThenCopyCopiesThePageText()
    {
        MakeHelpFolder();
        QVERIFY(OpenHelp(mProgramFolder->path(), Recorder()));
        QTextBrowser* view = WHelp::Existing()->HTMLViewer1;
        // A known text goes in first, so that the comparison below can't pass on something already
        // in the clipboard.
        QApplication::clipboard()->setText("before");

        QVERIFY(MenuBar1::CanEdit(view, MenuBar1::EditCommand::SelectAll));
        QVERIFY(MenuBar1::Edit(view, MenuBar1::EditCommand::SelectAll));
        // Asked only after Select All, which gives Copy a selection to work on.
        QVERIFY(MenuBar1::CanEdit(view, MenuBar1::EditCommand::Copy));
        QVERIFY(MenuBar1::Edit(view, MenuBar1::EditCommand::Copy));
        QCOMPARE(QApplication::clipboard()->text(), view->toPlainText());
        QVERIFY(QApplication::clipboard()->text().contains("First page text."));

        // Delete, cut and paste have nothing to change in a page: not offered, and nothing changes.
        const QString page = view->toPlainText();
        // For each of these commands CanEdit() and Edit() must agree: the one does not offer it,
        // and the other refuses when called all the same.
        for (auto command : {MenuBar1::EditCommand::Clear, MenuBar1::EditCommand::Cut, MenuBar1::EditCommand::Paste,
                             MenuBar1::EditCommand::Undo}) {
            QVERIFY(!MenuBar1::CanEdit(view, command));
            QVERIFY(!MenuBar1::Edit(view, command));
        }
        QCOMPARE(view->toPlainText(), page);
    }

    // The build copies the pages beside the executables, where the command without arguments looks.
    void helpCommandFindsThePagesTheBuildCopied()
    {
        const QString start = QDir(QCoreApplication::applicationDirPath()).filePath("Help/index.html");
        QVERIFY2(QFileInfo::exists(start), qPrintable(start + " is missing"));  // checked first: no modal box
        // Called without arguments, so the command finds the folder by itself; for this test that
        // is the folder of the test executable.
        QVERIFY(OpenHelp());
        QCOMPARE(WHelp::Existing()->HTMLViewer1->source(), QUrl::fromLocalFile(start));
        QVERIFY(WHelp::Existing()->HTMLViewer1->toPlainText().contains("Recovery in three steps"));
    }

    // Installed, the pages lie in <prefix>/share/ostrell/help beside <prefix>/bin; a Help folder
    // beside the program (a build tree) comes first.
    void helpCommandFindsTheInstalledPages()
    {
        const QDir root(mProgramFolder->path());
        const QString bin = root.filePath("bin");
        QVERIFY(root.mkpath("bin"));
        // The three lookups build on each other: at first neither place exists, then only the
        // installed one, and at the end both.
        QCOMPARE(HelpFolder(bin), QString());
        QVERIFY(root.mkpath("share/ostrell/help"));
        WriteFile(root.filePath("share/ostrell/help/index.html"), "<html><body><p>Installed page.</p></body></html>");
        // The paths are compared as text, so the result must not contain a detour such as
        // "bin/../share".
        QCOMPARE(HelpFolder(bin), root.filePath("share/ostrell/help"));
        QVERIFY(OpenHelp(bin, Recorder()));
        QVERIFY(mMessages.isEmpty());
        QCOMPARE(WHelp::Existing()->StartPage(), root.filePath("share/ostrell/help/index.html"));
        QVERIFY(WHelp::Existing()->HTMLViewer1->toPlainText().contains("Installed page."));

        QVERIFY(root.mkpath("bin/Help"));
        // The installed pages are still there, so this shows that the folder beside the program
        // wins.
        QCOMPARE(HelpFolder(bin), root.filePath("bin/Help"));
    }

    // The pages that ship: a start page, and every link between them reaches a page of the folder.
    void shippedPagesLinkOnlyToPagesThatExist()
    {
        // The pages are read from the source tree, whose path the build passes in as a string
        // literal, not from the copy beside the executable.
        const QDir folder(QStringLiteral(OSTRELL_SOURCE_DIR "/resources/Help"));
        QVERIFY(folder.exists("index.html"));
        QVERIFY(folder.exists("style.css"));
        const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
        QVERIFY(pages.size() >= 5);
        // The first group takes the target up to a '#' or the closing quote, the second an
        // optional anchor. From href="a.html#top" it captures a.html; from href="#top" it captures
        // nothing, and the loop skips that link.
        const QRegularExpression link("href=\"([^\"#]*)(#[^\"]*)?\"");
        // The start page counts as reached from the outset, because the Help command itself opens
        // it.
        QStringList reached{"index.html"};
        for (const QString& name : pages) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            QVERIFY2(html.contains("<title>"), qPrintable(name));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (target.isEmpty() || target.contains(':'))
                    continue;  // same page, or mail and web addresses
                QVERIFY2(folder.exists(target), qPrintable(name + " links to missing " + target));
                // Links from every page are gathered, so a page counts as reached when any shipped
                // page names it. Other linked files, such as a style sheet, may end up in the list
                // too and do no harm.
                reached << target;
            }
        }
        // A loop of its own, since a page may be linked only from one that is read after it.
        for (const QString& name : pages)
            QVERIFY2(reached.contains(name), qPrintable(name + " is reached by no link"));

        // Each page loads in the view as text, with the shared style sheet.
        for (const QString& name : pages) {
            QTextBrowser view;
            view.setSource(QUrl::fromLocalFile(folder.filePath(name)));
            // A page that failed to load would leave the view empty; more than 200 characters of
            // plain text show that real content arrived.
            QVERIFY2(view.toPlainText().size() > 200, qPrintable(name));
        }
    }
};

// Creates the application object before the slots run; the windows, the clipboard and
// applicationDirPath() all depend on it.
QTEST_MAIN(WHelpTest)
#include "WHelpTest.moc"
