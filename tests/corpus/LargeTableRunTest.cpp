// Runs over tables large enough that rows are read on one thread while they are written on
// another: the log, the error count and the abort must come out exactly as a row-by-row run
// gives them.
#include "CorpusGenerator.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>

#include "CorpusRun.h"
#include "engine/Database.h"

namespace fs = std::filesystem;
using namespace ostrell;
using namespace ostrell::corpus;

namespace {

constexpr int kRows = 30000;
const char* const kFill = "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x < 30000) ";

TEST(LargeTableRun, HealthyTableComesBackWhole)
{
    TempFolder folder;
    RunSql(folder / "in.db", std::string("CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT, r REAL, b BLOB);") + kFill
                                 + "INSERT INTO big SELECT x, 'row ' || x, x / 7.0, randomblob(x % 50) FROM k;");
    PlannedRun run;
    run.Recover(folder / "in.db", folder / "out.db");
    EXPECT_EQ(run.errorCount, 0);
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_TRUE(run.LogHas("Recovered 12000/30000 records"));
    EXPECT_TRUE(run.LogHas("Recovered 24000/30000 records"));
    EXPECT_EQ(ReadRows(folder / "out.db", "big"), ReadRows(folder / "in.db", "big"));
}

// Rows the output rejects (NULLs in a column whose declaration the damage made NOT NULL) are
// counted one by one, in any number.
TEST(LargeTableRun, RejectedRowsAreEachCounted)
{
    TempFolder folder;
    RunSql(folder / "in.db",
           std::string("CREATE TABLE big (id INTEGER PRIMARY KEY, n INTEGER);") + kFill
               + "INSERT INTO big SELECT x, CASE WHEN x % 10 = 3 THEN NULL ELSE x END FROM k;"
                 "PRAGMA writable_schema = ON;"
                 "UPDATE sqlite_master SET sql = 'CREATE TABLE big (id INTEGER PRIMARY KEY, n INTEGER "
                 "NOT NULL)' WHERE name = 'big';");
    PlannedRun run;
    run.Recover(folder / "in.db", folder / "out.db");
    EXPECT_EQ(run.errorCount, kRows / 10);
    EXPECT_EQ(run.errLabel, "Errors: " + std::to_string(kRows / 10));
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_EQ(ReadRows(folder / "out.db", "big").size(), size_t(kRows - kRows / 10));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], "Database recovering completed with 3000 errors.");
}

// A malformed page half-way costs its own rows only: every row on another page comes back, the
// output is kept, and the loss is counted.
TEST(LargeTableRun, MalformedPageHalfWayCostsItsOwnRowsOnly)
{
    TempFolder folder;
    const fs::path input = folder / "in.db";
    RunSql(input, std::string("CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT);") + kFill
                      + "INSERT INTO big SELECT x, printf('%040d', x) FROM k;");
    const FileLayout layout = ReadLayout(input);
    const uint32_t page = layout.tables.at("big").rowPages.at(18000).back();
    std::vector<uint8_t> bytes = ReadBytes(input);
    std::fill_n(bytes.begin() + std::ptrdiff_t(uint64_t(page - 1) * layout.pageSize), layout.pageSize, 0);
    WriteBytes(input, bytes);

    std::set<int64_t> lost;
    for (const auto& [rowid, pages] : layout.tables.at("big").rowPages)
        if (pages.back() == page)
            lost.insert(rowid);
    ASSERT_FALSE(lost.empty());

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_GE(run.errorCount, 1);
    EXPECT_TRUE(run.LogHas("Recovered 12000/30000 records"));
    EXPECT_FALSE(run.LogHas("Database recovering aborted."));
    const std::vector<Row> rows = ReadRows(folder / "out.db", "big");
    EXPECT_EQ(rows.size(), size_t(kRows) - lost.size());
    for (const Row& row : rows)
        EXPECT_EQ(lost.count(row[0].integer), 0u) << Describe(row);
    EXPECT_EQ(ReadBytes(input), bytes);
}

}  // namespace

namespace {

// Copies a database file and its companions as they are on disk at this moment, as a crash would
// leave them (the connection that made them is still open).
void CopyWithCompanions(const fs::path& from, const fs::path& to)
{
    for (const char* suffix : {"", "-wal", "-journal"}) {
        if (fs::exists(from.string() + suffix))
            fs::copy_file(from.string() + suffix, to.string() + suffix, fs::copy_options::overwrite_existing);
    }
}

std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// Recovers `input` into `output` and checks that no file beside the input changed, appeared or
// went away; returns the rows of table "big" in the output.
std::vector<Row> RecoverLeavingTheFolderAlone(PlannedRun& run, const fs::path& input, const fs::path& output)
{
    const auto before = Snapshot(input.parent_path());
    run.Recover(input, output);
    EXPECT_EQ(run.errorCount, 0);
    EXPECT_EQ(Snapshot(input.parent_path()), before);
    return ReadRows(output, "big");
}

// A database whose newest rows live only in its -wal: the run reads them, and neither the file nor
// its -wal changes, nor does a -shm appear beside them.
TEST(LargeTableRun, RowsOnlyInTheWalAreReadAndTheWalIsLeftAlone)
{
    TempFolder source, damaged, output;
    const fs::path original = source / "live.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(original.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           (std::string("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                                        "CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT);")
                            + kFill + "INSERT INTO big SELECT x, 'first ' || x FROM k WHERE x <= 20000;"
                            + "PRAGMA wal_checkpoint(TRUNCATE);" + kFill
                            + "INSERT INTO big SELECT x, 'in the wal ' || x FROM k WHERE x > 20000;")
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const fs::path input = damaged / "input.db";
    CopyWithCompanions(original, input);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(input.string() + "-wal"));

    PlannedRun run;
    const auto rows = RecoverLeavingTheFolderAlone(run, input, output / "out.db");
    EXPECT_FALSE(run.account.unrecoverable);
    ASSERT_EQ(rows.size(), size_t(kRows));
    EXPECT_EQ(rows.back()[1].bytes, "in the wal 30000");
}

// A hot journal (a writer died mid-transaction with its changes partly in the file): the run sees
// the database as it was before that transaction, rolled back in memory only.
TEST(LargeTableRun, HotJournalIsRolledBackInMemoryOnly)
{
    TempFolder source, damaged, output;
    const fs::path original = source / "live.db";
    RunSql(original, std::string("PRAGMA page_size=1024; CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT);") + kFill
                         + "INSERT INTO big SELECT x, 'before ' || x FROM k;");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(original.c_str(), &db), SQLITE_OK);
    // A small cache makes SQLite write changed pages into the file before the commit.
    ASSERT_EQ(
        sqlite3_exec(db, "PRAGMA cache_size=10; BEGIN; UPDATE big SET v = 'after ' || id;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    const fs::path input = damaged / "input.db";
    CopyWithCompanions(original, input);
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(input.string() + "-journal"));

    PlannedRun run;
    const auto rows = RecoverLeavingTheFolderAlone(run, input, output / "out.db");
    ASSERT_EQ(rows.size(), size_t(kRows));
    for (const auto& row : rows)
        ASSERT_EQ(row[1].bytes.rfind("before ", 0), 0u) << row[1].bytes;
}

// An encrypted input: every connection that reads it (a large table is read by more than one) is
// opened with the key that worked, and the rows come back whole.
TEST(LargeTableRun, EncryptedInputIsReadWithItsKeyThroughout)
{
    TempFolder folder;
    const fs::path input = folder / "secret.db";
    {
        Database db(input.string());
        ASSERT_TRUE(db.create());
        (void)db.execute("PRAGMA key='aes256:correct horse';");
        (void)db.execute("CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT, r REAL);");
        (void)db.execute(std::string(kFill) + "INSERT INTO big SELECT x, 'secret ' || x, x / 3.0 FROM k;");
        ASSERT_FALSE(db.error()) << db.errorMessage();
    }
    const std::vector<uint8_t> before = ReadBytes(input);
    ASSERT_EQ(std::string(before.begin(), before.begin() + 15).find("SQLite format"), std::string::npos);

    PlannedRun run;
    run.key = "correct horse";
    run.Recover(input, folder / "out.db");
    EXPECT_EQ(run.errorCount, 0);
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_EQ(ReadBytes(input), before);

    Database out((folder / "out.db").string());
    ASSERT_TRUE(out.open());
    (void)out.execute("PRAGMA key='aes256:correct horse';");
    auto rows = out.select("SELECT count(*), sum(id = CAST(substr(v, 8) AS INTEGER)), sum(r = id / 3.0) FROM big;");
    ASSERT_TRUE(rows) << out.errorMessage();
    EXPECT_EQ(rows->field(1).integerValue(), kRows);
    EXPECT_EQ(rows->field(2).integerValue(), kRows);
    EXPECT_EQ(rows->field(3).integerValue(), kRows);
}

}  // namespace
