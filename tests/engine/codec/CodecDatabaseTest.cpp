// The codec under the access layer: encrypted inputs opened protected (their -wal and hot -journal
// read through the protecting layer and the codec, nothing written), and keyed outputs.
#include "engine/Database.h"
#include "engine/codec/Codec.h"
#include "tests/engine/codec/EncryptedFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace ostrell::codec {
namespace {

namespace fs = std::filesystem;
using testing::CreateEncryptedDatabase;
using testing::KeyStatement;
using testing::OpenKeyed;

// Opens encrypted SQLite files through Database, sending the key as the first statement after open
// or create. The input tests get a copy whose newest state sits partly in a side file, snapshot
// its bytes, query it in protected mode, close, and compare the bytes again. The output tests go
// the other way: create a file, key it before any table exists, write rows, scan the closed file
// for clear text, then reopen it with the same key. Tests share nothing on disk, since each works
// in a directory of its own.
std::vector<char> readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool contains(const std::vector<char>& bytes, const std::string& text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// Gives -1 when the statement fails or yields no row, so an unreadable database can't pass for one
// with a count of 0. The count is the only column, and it is fetched as field 1.
long long countRows(Database& db, const std::string& sql)
{
    auto cursor = db.select(sql);
    if (!cursor || cursor->atEnd())
        return -1;
    return cursor->field(1).integerValue();
}

class CodecUnderDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        mDir = fs::temp_directory_path() / ("ostrell-codecdb-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(mDir);
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(mDir, ignored);
    }

    // A copy of an encrypted database taken while a writer had `pending` uncommitted-to-file work:
    // either committed rows only in the -wal, or a hot -journal over half-written pages.
    fs::path crashedCopy(const std::string& keyText, bool wal)
    {
        const fs::path file = mDir / "live.db";
        const std::string setup = std::string("PRAGMA journal_mode=") + (wal ? "WAL" : "DELETE")
                                  + "; CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1000) "
                                    "INSERT INTO t SELECT i, 'base-' || i FROM n;";
        EXPECT_EQ(CreateEncryptedDatabase(file, keyText, setup), "");
        const fs::path copy = mDir / "input.db";
        // This connection has to stay open until both files are copied, because its uncommitted or
        // uncheckpointed state is what the copy must capture.
        sqlite3* db = OpenKeyed(file, keyText, false, SQLITE_OPEN_READWRITE);
        EXPECT_TRUE(db);
        if (wal) {
            // With automatic checkpoints off, the two inserted rows stay in the -wal and don't
            // reach the main file.
            EXPECT_EQ(sqlite3_exec(db,
                                   "PRAGMA wal_autocheckpoint=0; INSERT INTO t(v) VALUES('wal-only-1'),('wal-only-2');",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            // SQLite finds a side file by the database name plus a suffix, so the copy must be
            // named input.db-wal to be picked up with input.db.
            fs::copy_file(file.string() + "-wal", copy.string() + "-wal");
        } else {
            // A cache of two pages can't hold the changes to 1000 rows, so SQLite spills changed
            // pages into the database before any commit, after saving the originals in the
            // journal.
            EXPECT_EQ(sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN; UPDATE t SET v='torn-' || id;", nullptr, nullptr,
                                   nullptr),
                      SQLITE_OK);
            fs::copy_file(file.string() + "-journal", copy.string() + "-journal");
        }
        fs::copy_file(file, copy);
        // Closing comes after the copies: it would checkpoint and remove the -wal, or roll the
        // open transaction back and delete the journal.
        sqlite3_close(db);
        return copy;
    }

    fs::path mDir;
};

TEST_F(CodecUnderDatabase, ProtectedInputReadsRowsThatLiveOnlyInTheEncryptedWal)
{
    const fs::path input = crashedCopy("aes256:w", true);
    const auto fileBefore = readFile(input);
    const auto walBefore = readFile(input.string() + "-wal");
    {
        Database db(input.string());
        ASSERT_TRUE(db.open(Database::OpenMode::Protected));
        (void)db.execute(KeyStatement("aes256:w"));
        (void)db.execute("SELECT * FROM sqlite_master LIMIT 1;");
        // The key is tested when the first page is read, so this result belongs to the
        // sqlite_master query above as much as to the key statement.
        EXPECT_EQ(db.errorCode(), 0);
        // 1000 base rows from the main file plus 2 from the -wal; reading the main file alone
        // would give 1000.
        EXPECT_EQ(countRows(db, "SELECT count(*) FROM t"), 1002);
        EXPECT_EQ(countRows(db, "SELECT count(*) FROM t WHERE v LIKE 'wal-only-%'"), 2);
        // Closed before the comparison, so that writes made while closing would show up too.
        db.close();
    }
    EXPECT_EQ(readFile(input), fileBefore);
    EXPECT_EQ(readFile(input.string() + "-wal"), walBefore);
}

TEST_F(CodecUnderDatabase, ProtectedInputRollsBackEncryptedHotJournalInMemory)
{
    const fs::path input = crashedCopy("aes128:j", false);
    const auto fileBefore = readFile(input);
    const auto journalBefore = readFile(input.string() + "-journal");
    {
        Database db(input.string());
        ASSERT_TRUE(db.open(Database::OpenMode::Protected));
        (void)db.execute(KeyStatement("aes128:j"));
        // The interrupted UPDATE turned 'base-' into 'torn-', so any changed page left as it was
        // would bring the count below 1000.
        EXPECT_EQ(countRows(db, "SELECT count(*) FROM t WHERE v LIKE 'base-%'"), 1000);
        auto check = db.select("PRAGMA integrity_check");
        ASSERT_TRUE(check);
        EXPECT_EQ(check->field(1).textValue(), "ok");
        db.close();
    }
    EXPECT_EQ(readFile(input), fileBefore);
    // An ordinary rollback deletes the journal when it finishes; here it must remain, byte for
    // byte.
    EXPECT_EQ(readFile(input.string() + "-journal"), journalBefore);
}

TEST_F(CodecUnderDatabase, WrongKeyOnProtectedInputGivesNotADatabase)
{
    const fs::path input = crashedCopy("aes256:w", true);
    Database db(input.string());
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    (void)db.execute(KeyStatement("aes256:x"));
    (void)db.execute("SELECT * FROM sqlite_master LIMIT 1;");
    // Opening succeeds even so, since no key has been given by then; the mismatch surfaces with
    // the first read.
    EXPECT_EQ(db.errorCode(), SQLITE_NOTADB);
}

struct OutputCase {
    const char* name;
    const char* keyText;
    const char* format;
};

template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The quote inside each passphrase makes the key statement depend on correct SQL quoting.
const OutputCase kOutputs[] = {
    {"aes256", "aes256:o'k", "aes-256 (4096/sha512)"},
    {"aes128", "aes128:o'k", "aes-128 (1024/sha1)"},
    {"rc4", "rc4:o'k", "rc4 (whole page)"},
};

class KeyedOutput : public CodecUnderDatabase, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(KeyedOutput, CreatedKeyedWrittenAndReadBack)
{
    const OutputCase& c = GetParam();
    const fs::path output = mDir / "out.sqlite";
    {
        Database db(output.string());
        ASSERT_TRUE(db.create());
        (void)db.execute(KeyStatement(c.keyText));
        EXPECT_EQ(db.errorCode(), 0);
        // The format is already settled by the key statement, before the first table is created.
        EXPECT_EQ(ActiveFormat(db.handle()), c.format);
        (void)db.execute("CREATE TABLE r(a TEXT)");
        (void)db.execute("BEGIN EXCLUSIVE");
        for (int i = 0; i < 300; ++i)
            (void)db.execute("INSERT INTO r VALUES('recovered-row-" + std::to_string(i) + "')");
        (void)db.execute("COMMIT");
        EXPECT_EQ(db.errorCode(), 0);
        db.close();
    }
    // Scanned after close, when the committed rows have reached the file; a page written in clear
    // would expose their common prefix.
    EXPECT_FALSE(contains(readFile(output), "recovered-row-"));
    Database db(output.string());
    ASSERT_TRUE(db.open());
    (void)db.execute(KeyStatement(c.keyText));
    EXPECT_EQ(countRows(db, "SELECT count(*) FROM r"), 300);
}

INSTANTIATE_TEST_SUITE_P(Formats, KeyedOutput, ::testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::codec
