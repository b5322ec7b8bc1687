// The protected open stacked on the encryption codec: the key statement reaches the codec, the
// rows of an encrypted -wal are read, and the encrypted files stay byte-identical.
#include "engine/DBModule.h"

#include "EngineTestSupport.h"

namespace DBModule = ostrell::DBModule;

using ostrell::Database;
using ostrell::test::fileBytes;
using ostrell::test::TempDir;

namespace {

// Reads the one value of a single-column query; the fields of the cursor count from 1. A select
// that gives no cursor comes back as -1, which no count(*) can be, so a failed query is never
// mistaken for an empty table.
std::int64_t scalar(Database& db, const std::string& sql)
{
    const auto cursor = db.select(sql);
    return cursor ? cursor->field(1).integerValue() : -1;
}

TEST(ProtectedCodec, EncryptedWalInputIsReadAndKept)
{
    TempDir dir;
    const std::string input = dir.file("input.db");
    {
        Database writer(dir.file("live.db"));
        ASSERT_TRUE(writer.create());
        (void)writer.execute("PRAGMA key='aes256:secret';");
        ASSERT_EQ(writer.errorCode(), 0) << writer.errorMessage();
        (void)writer.execute("PRAGMA journal_mode = WAL;");
        (void)writer.execute("PRAGMA wal_autocheckpoint = 0;");
        (void)writer.execute("CREATE TABLE t(v);");
        (void)writer.execute("INSERT INTO t VALUES ('checkpointed');");
        (void)writer.execute("PRAGMA wal_checkpoint(TRUNCATE);");
        (void)writer.execute("INSERT INTO t VALUES ('only in the wal');");
        ASSERT_EQ(writer.errorCode(), 0) << writer.errorMessage();
        // The copies must be made while the writer is still open: closing the last connection
        // would checkpoint the -wal into the main file and delete it. The TRUNCATE checkpoint came
        // between the two inserts, so the main file holds only the first row and the -wal only the
        // second.
        ASSERT_TRUE(std::filesystem::exists(dir.file("live.db-wal")));
        std::filesystem::copy_file(dir.file("live.db"), input);
        std::filesystem::copy_file(dir.file("live.db-wal"), input + "-wal");
    }
    const auto main = fileBytes(input);
    const auto wal = fileBytes(input + "-wal");
    ASSERT_TRUE(main && wal);
    EXPECT_EQ(main->find("SQLite format 3"), std::string::npos);  // really encrypted

    {
        Database db(input);
        ASSERT_TRUE(db.open(Database::OpenMode::Protected));
        // Opening succeeds without a key because the mismatch shows only once a page is read; the
        // select then fails with 26, SQLITE_NOTADB.
        EXPECT_EQ(db.select("SELECT count(*) FROM t;"), nullptr);
        EXPECT_EQ(db.errorCode(), 26);
    }
    {
        Database db(input);
        ASSERT_TRUE(db.open(Database::OpenMode::Protected));
        (void)db.execute("PRAGMA key='aes256:secret';");
        EXPECT_EQ(scalar(db, "SELECT count(*) FROM t;"), 2) << db.errorMessage();
        std::string statement;
        // Row 2 exists only in the -wal, so this text can come only from a decrypted frame.
        EXPECT_EQ(DBModule::GetInsertSQLVM(db, "t", 2, statement), 1);
        EXPECT_EQ(statement, "INSERT INTO 't' (\"v\") VALUES ('only in the wal');");
        (void)db.execute("INSERT INTO t VALUES ('reader''s own');");
        // The reader sees its own insert, yet none of it may reach the input.
        EXPECT_EQ(scalar(db, "SELECT count(*) FROM t;"), 3);
    }
    // Compared after the reader's block has ended, so whatever closing does is covered too.
    EXPECT_EQ(fileBytes(input), main);
    EXPECT_EQ(fileBytes(input + "-wal"), wal);
    EXPECT_FALSE(std::filesystem::exists(input + "-shm"));
    EXPECT_FALSE(std::filesystem::exists(input + "-journal"));
}

}  // namespace
