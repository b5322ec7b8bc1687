// The preferences store against real files in a temporary data folder.
#include "shell/Pref.h"

#include "engine/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

namespace Pref = ostrell::shell::Pref;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Every row of table Preferences, read through a connection of its own, in insertion order.
Rows PreferenceRows(const QString& file)
{
    ostrell::Database db(file.toStdString());
    Rows rows;
    // A file that can't be opened gives no rows, which matches none of the lists the tests expect.
    if (!db.open())
        return rows;
    auto cursor = db.select("SELECT Key, Value FROM Preferences ORDER BY rowid;");
    // The cursor is null when the statement fails, for example because the table is missing.
    while (cursor && !cursor->atEnd()) {
        rows.emplace_back(cursor->field(1).textValue(), cursor->field(2).textValue());
        cursor->next();
    }
    return rows;
}

// Gives -1 when the file can't be opened or the statement fails, so a missing table is not taken
// for an empty one. The table name goes into the statement as it stands and must be a plain name.
long long CountRows(const QString& file, const std::string& table)
{
    ostrell::Database db(file.toStdString());
    if (!db.open())
        return -1;
    auto cursor = db.select("SELECT count(*) FROM " + table + ";");
    if (!cursor || cursor->atEnd())
        return -1;
    return cursor->field(1).integerValue();
}

}  // namespace

// Each test works in a fresh temporary data folder. The tests call Pref::Init() themselves,
// because some first put an obstacle in its way or look at the store before it is opened.
class PrefTest : public QObject {
    Q_OBJECT

private:
    // Owned by the test object: created in init(), deleted in cleanup(), which also removes the
    // folder from disk.
    QTemporaryDir* mDir = nullptr;
    QStringList mMessages;

    QString PrefFile() const { return QDir(mDir->path()).filePath("Ostrell/Ostrell.pref"); }

private slots:
    void init()
    {
        mDir = new QTemporaryDir;
        QVERIFY(mDir->isValid());
        mMessages.clear();
        Pref::SetDataFolderForTesting(mDir->path());
        Pref::SetMessageHandlerForTesting([this](const QString& text) { mMessages << text; });
    }

    void cleanup()
    {
        // The store is closed before its folder is deleted. The folder and the message handler are
        // then reset, so nothing refers to this test's folder or to the test object any longer.
        Pref::Close();
        Pref::SetDataFolderForTesting(std::nullopt);
        Pref::SetMessageHandlerForTesting({});
        delete mDir;
        mDir = nullptr;
    }

    void firstRunCreatesFolderFileAndExactlyTwoRows()
    {
        QVERIFY(!QFileInfo::exists(QDir(mDir->path()).filePath("Ostrell")));
        Pref::Init();
        QVERIFY(mMessages.isEmpty());
        QVERIFY(QFileInfo(QDir(mDir->path()).filePath("Ostrell")).isDir());
        QVERIFY(QFileInfo(PrefFile()).isFile());
        // Closed first, so that the separate connection below sees what reached the disk.
        Pref::Close();

        // The order counts as well: PreferenceRows() returns rows by rowid, so the version row
        // must have been inserted first.
        const Rows expected = {{"KEY_PREFVERSION", "1"}, {"CHECKUPDATES_ATSTARTUP", "1"}};
        QVERIFY(PreferenceRows(PrefFile()) == expected);
        QCOMPARE(CountRows(PrefFile(), "Favorites"), 0LL);
    }

    void missingDataFolderIsCreatedWithIt()
    {
        // Several levels are missing here, not just the last folder, and Init() has to create them
        // all.
        const QString fresh = QDir(mDir->path()).filePath("home/.local/share");
        Pref::SetDataFolderForTesting(fresh);
        Pref::Init();
        QVERIFY(mMessages.isEmpty());
        QVERIFY(QFileInfo(QDir(fresh).filePath("Ostrell/Ostrell.pref")).isFile());
        QCOMPARE(Pref::Read("CHECKUPDATES_ATSTARTUP"), QString("1"));
    }

    void secondRunOpensTheFileUnchanged()
    {
        Pref::Init();
        Pref::Close();
        QFile file(PrefFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are kept, not just the rows: a second start that rewrote equal values could
        // still change the file, and the comparison at the end would show it.
        const QByteArray before = file.readAll();
        file.close();

        Pref::Init();
        QVERIFY(mMessages.isEmpty());
        QCOMPARE(Pref::Read("KEY_PREFVERSION"), QString("1"));
        Pref::Close();

        const Rows expected = {{"KEY_PREFVERSION", "1"}, {"CHECKUPDATES_ATSTARTUP", "1"}};
        QVERIFY(PreferenceRows(PrefFile()) == expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void secondRunKeepsAChangedValue()
    {
        Pref::Init();
        Pref::Write("CHECKUPDATES_ATSTARTUP", "0");
        Pref::Close();
        Pref::Init();
        QCOMPARE(Pref::Read("CHECKUPDATES_ATSTARTUP"), QString("0"));
        // Still two rows: the write replaced the value, and the second Init() did not add the
        // first-run rows again.
        QCOMPARE(CountRows(PrefFile(), "Preferences"), 2LL);
    }

    void unusableFolderShowsTheMessageOnceAndTheStoreStaysQuiet_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("plain file named Ostrell") << QString("file");
        QTest::newRow("no data folder at all") << QString("none");
    }

    void unusableFolderShowsTheMessageOnceAndTheStoreStaysQuiet()
    {
        QFETCH(QString, obstacle);
        if (obstacle == "file") {
            QFile plain(QDir(mDir->path()).filePath("Ostrell"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write("not a folder");
            plain.close();
        } else {
            // This is still an override, unlike the std::nullopt in cleanup(), which takes the
            // override away.
            Pref::SetDataFolderForTesting(QString());
        }

        Pref::Init();
        QCOMPARE(mMessages.size(), 1);
        QCOMPARE(mMessages.first(),
                 QString("There was an error creating or opening the preferences file for Ostrell.\n\n"
                         "Your preferences won't be saved."));

        // Unavailable: the connection exists but is not connected; reads give "", writes do nothing.
        QVERIFY(Pref::Connection() != nullptr);
        QVERIFY(!Pref::Connection()->isOpen());
        Pref::Write("KEY", "value");
        QCOMPARE(Pref::Read("KEY"), QString());
        QCOMPARE(Pref::GetStringValue("KEY_PREFVERSION"), QString());
        QCOMPARE(mMessages.size(), 1);
        // Neither Init() nor the later write may have created the file after all.
        QVERIFY(!QFileInfo::exists(PrefFile()));
    }

    // The open of an existing file decides; a file that is not a database is never changed.
    void preferencesFileThatIsNotADatabaseStaysUntouched()
    {
        QVERIFY(QDir(mDir->path()).mkdir("Ostrell"));
        // SQLite expects its own header at the start of a file, and these bytes don't contain it.
        const QByteArray garbage(4096, 'x');
        {
            QFile file(PrefFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        Pref::Init();
        QVERIFY(Pref::Connection() != nullptr);
        // Both outcomes of the open are accepted. SQLite may read the header only when a statement
        // first needs it, so a bad file can pass the open; then no message is due, otherwise
        // exactly one.
        QCOMPARE(mMessages.size(), Pref::Connection()->isOpen() ? 0 : 1);
        QCOMPARE(Pref::Read("KEY_PREFVERSION"), QString());
        Pref::Write("KEY_PREFVERSION", "2");
        // The value just written must not come back, whichever way the open went.
        QCOMPARE(Pref::Read("KEY_PREFVERSION"), QString());
        Pref::Close();
        QFile file(PrefFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage);
    }

    void readBeforeInitAndOfAMissingKeyGivesEmptyText()
    {
        // No Init() has run in this test, and cleanup() closed the store of the one before.
        QCOMPARE(Pref::Read("KEY_PREFVERSION"), QString());
        Pref::Write("KEY_PREFVERSION", "9");  // absent store: changes nothing
        QVERIFY(Pref::Connection() == nullptr);
        Pref::Init();
        QCOMPARE(Pref::Read("NO_SUCH_KEY"), QString());
        // Still the first-run value: the 9 written before Init() was dropped, not kept for later.
        QCOMPARE(Pref::Read("KEY_PREFVERSION"), QString("1"));
    }

    void keysAndValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("single quotes in key and value") << QString("it's") << QString("O'Brien's 'db'");
        QTest::newRow("only quotes") << QString("''") << QString("'");
        // Pasted into a statement, these texts would end the string literal and start a statement
        // of their own. They must come back as plain text.
        QTest::newRow("statement-like text")
            << QString("k'); DROP TABLE Preferences; --") << QString("'); DELETE FROM Favorites; --");
        QTest::newRow("non-ASCII and newline") << QString::fromUtf8("clé\nzwei") << QString::fromUtf8("Größe ✓");
        QTest::newRow("empty value") << QString("EMPTY") << QString("");
    }

    void keysAndValuesRoundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        Pref::Init();
        Pref::Write(key, value);
        QCOMPARE(Pref::Read(key), value);
        QCOMPARE(Pref::GetStringValue(key), value);
        Pref::Close();
        // Stored on disk, and nothing else touched.
        Pref::Init();
        QCOMPARE(Pref::Read(key), value);
        // Two rows from the first run and the one written here. Had the text in the key dropped
        // the table, CountRows() would give -1.
        QCOMPARE(CountRows(PrefFile(), "Preferences"), 3LL);
        QCOMPARE(CountRows(PrefFile(), "Favorites"), 0LL);
    }

    void writingAKeyTwiceKeepsOneRowWithTheSecondValue()
    {
        Pref::Init();
        Pref::Write("LAST_FOLDER", "/first");
        Pref::Write("LAST_FOLDER", "/second");
        QCOMPARE(Pref::Read("LAST_FOLDER"), QString("/second"));
        Pref::Close();
        const Rows rows = PreferenceRows(PrefFile());
        QCOMPARE(rows.size(), size_t(3));
        // Rows come by rowid, so the key added after the two first-run rows is last, whether the
        // second write updated its row or replaced it.
        QCOMPARE(rows.back().first, std::string("LAST_FOLDER"));
        QCOMPARE(rows.back().second, std::string("/second"));
    }
};

QTEST_MAIN(PrefTest)
#include "PrefTest.moc"
