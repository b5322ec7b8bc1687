// The shell's part of the application object: the preferences store opened at start-up and closed
// at exit, and the About and Help commands of the Help menu, run through App itself.
#include "engine/Database.h"
#include "shell/AboutBox.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "shell/Pref.h"
#include "shell/WHelp.h"
#include "wizard/qt/MainWindowWidget.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

class AppShellTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir mData;
  QStringList mMessages;

  static int Count(const char* className) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->inherits(className) && !w->isHidden();
    return count;
  }

 private slots:
  void initTestCase() {
    QVERIFY(App::instance() != nullptr);
    QVERIFY(mData.isValid());
    Pref::SetMessageHandlerForTesting([this](const QString& text) { mMessages << text; });
    App::instance()->InstallMenuBar();
    App::instance()->RegisterMenuHandlers();
  }

  void cleanup() {
    Pref::Close();
    mMessages.clear();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<AboutBox*>(w) || qobject_cast<WHelp*>(w)) w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void startUpOpensThePreferencesAndExitClosesThem() {
    Pref::SetDataFolderForTesting(mData.path());
    App::instance()->Event_Open();
    QVERIFY(mMessages.isEmpty());
    QVERIFY(App::instance()->quitOnLastWindowClosed());
    QVERIFY(Pref::Connection() && Pref::Connection()->isOpen());
    QCOMPARE(Pref::Read("KEY_PREFVERSION"), QString("1"));
    App::instance()->Event_Close();
    QVERIFY(Pref::Connection() == nullptr);
    QVERIFY(QFileInfo(QDir(mData.path()).filePath("Ostrell/Ostrell.pref")).isFile());
  }

  void unusableDataFolderShowsOneMessageAndTheWizardStillOpens() {
    QTemporaryDir blocked;
    QFile plain(QDir(blocked.path()).filePath("Ostrell"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    Pref::SetDataFolderForTesting(blocked.path());

    App::instance()->Event_Open();
    QCOMPARE(mMessages.size(), 1);
    QVERIFY(mMessages.first().startsWith("There was an error creating or opening the preferences file for Ostrell."));
    auto* window = ostrell::qt::MainWindowWidget::instance(App::instance()->menuBar());
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->selectedPage(), 0);
    QCOMPARE(mMessages.size(), 1);
    App::instance()->Event_Close();
  }

  void aboutCommandTwiceLeavesOneBox() {
    QAction* about = App::instance()->MenuItem("HelpAboutOstrell");
    QVERIFY(about && about->isEnabled());
    about->trigger();
    about->trigger();
    QCOMPARE(Count("AboutBox"), 1);
    QVERIFY(AboutBox::Existing() && AboutBox::Existing()->isVisible());
  }

  void helpCommandOpensOneWindowOnTheCopiedPages() {
    QVERIFY(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath("Help/index.html")));
    QAction* help = App::instance()->MenuItem("HelpOstrellHelp");
    QVERIFY(help && help->isEnabled());
    help->trigger();
    help->trigger();
    QCOMPARE(Count("WHelp"), 1);
    QVERIFY(WHelp::Existing()->HTMLViewer1->toPlainText().contains("Ostrell Help"));
  }
};

int main(int argc, char** argv) {
  App app(argc, argv);
  AppShellTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "AppShellTest.moc"
