// Whole recoveries of WAL databases whose -wal is damaged: the transactions committed after the
// damage come back when all their frames are sound, nothing of an older generation does, and the
// input's files stay as they were. The oracle is SQLite's reading of a database made by the same
// statements without the transactions that were set aside.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

constexpr int kTransactions = 5;
constexpr std::int64_t kPageSize = 4096;
constexpr std::int64_t kFrameSize = 24 + kPageSize;

std::string schemaSql()
{
    std::string sql;
    for (int k = 1; k <= kTransactions; ++k) {
        const std::string n = std::to_string(k);
        sql += "CREATE TABLE a" + n + "(id INTEGER PRIMARY KEY, v TEXT, r REAL, b BLOB);";
        sql += "CREATE TABLE b" + n + "(id INTEGER PRIMARY KEY, v TEXT);";
        sql += "INSERT INTO a" + n + " VALUES(1, 'base', 0.5, x'00ff');INSERT INTO b" + n + " VALUES(1, 'base');";
    }
    return sql;
}

// Writes one leaf page of each of two tables: two frames.
std::string transactionSql(int k, const std::string& word)
{
    const std::string n = std::to_string(k);
    return "BEGIN;INSERT INTO a" + n + "(v, r, b) VALUES('" + word + n + "', " + n + ".25, x'" + n + n
           + "'), (NULL, -1e300, zeroblob(40));INSERT INTO b" + n + "(id, v) VALUES(" + n + "00, '" + word + n
           + "');COMMIT;";
}

// Every table emptied in one transaction: ten frames.
std::string emptyAllSql()
{
    std::string sql = "BEGIN;";
    for (int k = 1; k <= kTransactions; ++k)
        sql += "DELETE FROM a" + std::to_string(k) + ";DELETE FROM b" + std::to_string(k) + ";";
    return sql + "COMMIT;";
}

void exec(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
}

// SQLite tells the frames in the -wal after each commit; the file's size does not shrink when the
// -wal starts over.
int recordFrames(void* frames, sqlite3*, const char*, int count)
{
    *static_cast<std::int64_t*>(frames) = count;
    return SQLITE_OK;
}

// A WAL database in.db whose -wal holds the transactions 1..5 (frames firstFrame[k]..), copied
// while the connection that wrote it is open; with `olderGeneration` the -wal was started over
// after a transaction that emptied every table, whose frames are still there after the new ones.
struct WalDatabase {
    fs::path input;
    std::vector<std::int64_t> firstFrame = std::vector<std::int64_t>(kTransactions + 1, 0);
    std::int64_t frames = 0;

    void build(const TempDir& dir, bool olderGeneration)
    {
        const fs::path live = dir.file("live.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(live.c_str(), &db), SQLITE_OK);
        exec(db, "PRAGMA page_size=4096; PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
        std::int64_t inWal = 0;
        sqlite3_wal_hook(db, recordFrames, &inWal);
        exec(db, schemaSql());
        exec(db, "PRAGMA wal_checkpoint(TRUNCATE);");
        if (olderGeneration) {
            for (int k = 1; k <= kTransactions; ++k)
                exec(db, transactionSql(k, "old"));
            exec(db, emptyAllSql());
            exec(db, "PRAGMA wal_checkpoint(RESTART);");
        }
        inWal = 0;
        for (int k = 1; k <= kTransactions; ++k) {
            firstFrame[k] = inWal + 1;
            exec(db, transactionSql(k, "new"));
        }
        frames = inWal;
        input = dir.file("in.db");
        fs::copy_file(live, input);
        fs::copy_file(live.string() + "-wal", input.string() + "-wal");
        sqlite3_close(db);
    }

    std::int64_t frameOffset(std::int64_t frame) const { return 32 + (frame - 1) * kFrameSize; }
};

// What SQLite reads from a database made by the same statements with only `kept` of the five.
fs::path expectedState(const TempDir& dir, const std::set<int>& kept, bool olderGeneration)
{
    const fs::path expected = dir.file("expected.db");
    std::string sql = schemaSql();
    if (olderGeneration) {
        for (int k = 1; k <= kTransactions; ++k)
            sql += transactionSql(k, "old");
        sql += emptyAllSql();
    }
    for (const int k : kept)
        sql += transactionSql(k, "new");
    runSql(expected, sql);
    return expected;
}

struct Damage {
    const char* name;
    bool olderGeneration;
    std::function<void(const WalDatabase&)> apply;
    std::set<int> kept;   // the transactions that come back
    std::string walLine;  // the log's line ("" for none)
    std::int64_t errors;  // the run's error count
    std::int64_t framesDamaged;
};

void overwrite(const WalDatabase& db, std::int64_t offset, unsigned char value)
{
    overwriteBytes(db.input.string() + "-wal", offset, 1, value);
}

const Damage kDamages[] = {
    {"PageOfMiddleFrame",
     false,
     [](const WalDatabase& db) { overwrite(db, db.frameOffset(db.firstFrame[3]) + 24 + 2000, 0x5a); },
     {1, 2, 4, 5},
     "The -wal file is damaged: 2 of its frames were set aside (1 damaged, 1 in a transaction with a damaged "
     "frame); 2 transactions after the damage were read.",
     1,
     1},
    {"FrameSalt",
     false,
     [](const WalDatabase& db) { overwrite(db, db.frameOffset(db.firstFrame[3]) + 8, 0x5a); },
     {1, 2, 4, 5},
     "The -wal file is damaged: 2 of its frames were set aside (1 damaged, 1 in a transaction with a damaged "
     "frame); 2 transactions after the damage were read.",
     1,
     1},
    {"HeaderSalt",
     false,
     [](const WalDatabase& db) { overwrite(db, 17, 0x5a); },
     {1, 2, 3, 4, 5},
     "The -wal file is damaged: its header was rebuilt from its frames; 5 transactions after the damage were read.",
     0,
     0},
    // A torn last transaction is what SQLite reads it as: not there, and no damage.
    {"TornLastTransaction",
     false,
     [](const WalDatabase& db) { overwrite(db, db.frameOffset(db.frames) + 24 + 100, 0x5a); },
     {1, 2, 3, 4},
     "",
     0,
     0},
    {"CutInTheLastFrame",
     false,
     [](const WalDatabase& db) {
         fs::resize_file(db.input.string() + "-wal", static_cast<std::uintmax_t>(db.frameOffset(db.frames) + 500));
     },
     {1, 2, 3, 4},
     "",
     0,
     0},
    // The frames after the new ones are those of the transaction that emptied every table.
    {"BeforeAnOlderGeneration",
     true,
     [](const WalDatabase& db) { overwrite(db, db.frameOffset(db.firstFrame[2]) + 24 + 2000, 0x5a); },
     {1, 3, 4, 5},
     "The -wal file is damaged: 12 of its frames were set aside (1 damaged, 1 in a transaction with a damaged "
     "frame, 10 of an older generation); 3 transactions after the damage were read.",
     1,
     1},
};

// Names the case in failure messages.
void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }

class WalRecovery : public ::testing::TestWithParam<Damage> {};

TEST_P(WalRecovery, TransactionsAfterTheDamageComeBack)
{
    const Damage& damage = GetParam();
    TempDir dir;
    WalDatabase db;
    ASSERT_NO_FATAL_FAILURE(db.build(dir, damage.olderGeneration));
    ASSERT_EQ(db.frames, 2 * kTransactions);
    ASSERT_EQ(fs::file_size(db.input.string() + "-wal"), 32 + (damage.olderGeneration ? 20 : 10) * kFrameSize);
    for (int k = 2; k <= kTransactions; ++k)
        ASSERT_EQ(db.firstFrame[k], db.firstFrame[k - 1] + 2);
    damage.apply(db);
    const std::string mainBefore = readBytes(db.input);
    const std::string walBefore = readBytes(db.input.string() + "-wal");

    PlannedRecovery run;
    run.Recover(db.input, dir.file("out.db"));
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_TRUE(sameRows(expectedState(dir, damage.kept, damage.olderGeneration), dir.file("out.db")));
    EXPECT_EQ(run.errorCount, damage.errors);
    EXPECT_EQ(run.account.wal.framesDamaged, damage.framesDamaged);
    if (damage.walLine.empty()) {
        EXPECT_EQ(run.log.find("-wal"), std::string::npos) << run.log;
    } else {
        EXPECT_TRUE(run.LogHas(damage.walLine)) << run.log;
        // Before the first table.
        EXPECT_LT(run.log.find(damage.walLine), run.log.find("Recovering table:"));
    }
    EXPECT_EQ(readBytes(db.input), mainBefore);
    EXPECT_EQ(readBytes(db.input.string() + "-wal"), walBefore);
    EXPECT_FALSE(fs::exists(db.input.string() + "-shm"));
}

INSTANTIATE_TEST_SUITE_P(Damages, WalRecovery, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A sound -wal is read as SQLite reads it: every transaction, no line, no error.
TEST(WalRecoverySound, EveryTransactionAndNoWord)
{
    TempDir dir;
    WalDatabase db;
    ASSERT_NO_FATAL_FAILURE(db.build(dir, true));
    PlannedRecovery run;
    run.Recover(db.input, dir.file("out.db"));
    EXPECT_TRUE(sameRows(expectedState(dir, {1, 2, 3, 4, 5}, true), dir.file("out.db")));
    EXPECT_EQ(run.errorCount, 0);
    EXPECT_EQ(run.log.find("-wal"), std::string::npos) << run.log;
    EXPECT_EQ(run.account.wal.framesSetAside(), 0);
}

}  // namespace
}  // namespace ostrell::test
