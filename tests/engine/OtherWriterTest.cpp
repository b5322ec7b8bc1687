// The protected input while another program writes it. A read that spans the other program's
// commits and checkpoints sees the one committed state the first read found, or fails with
// SQLITE_BUSY; it never sees a mix of two states, and the reader writes no byte.
//
// The other program is a child process (tests/support/OtherProgram.h).
#include "engine/Database.h"

#include "EngineTestSupport.h"
#include "OtherProgram.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

using ostrell::Database;
using ostrell::test::fileBytes;
using ostrell::test::OtherProgram;
using ostrell::test::RawDb;
using ostrell::test::TempDir;

namespace {

constexpr int kRows = 2000;
constexpr int kHalf = kRows / 2;
constexpr std::int64_t kBalance = 1000;
constexpr std::int64_t kTotal = kRows * kBalance;
constexpr std::int64_t kAmount = 7;

// Accounts of 1000 each; the filler spreads them over some hundred pages.
void makeAccounts(const std::string& path, bool wal)
{
    RawDb raw(path);
    raw.exec(std::string(wal ? "PRAGMA journal_mode=WAL;" : "")
             + "CREATE TABLE accounts(id INTEGER PRIMARY KEY, balance INTEGER, filler BLOB);"
               "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < "
             + std::to_string(kRows) + ") INSERT INTO accounts SELECT i, " + std::to_string(kBalance)
             + ", zeroblob(300) FROM s;");
}

// `count` transactions, each moving kAmount from an account of the first half to one of the
// second: a read that takes one half before them and the other after them is off in its sum.
std::string transfers(int first, int count)
{
    std::string sql;
    for (int k = first; k < first + count; ++k) {
        const int from = 1 + (k * 37) % kHalf;
        const int to = kHalf + 1 + (k * 53) % kHalf;
        sql += "BEGIN; UPDATE accounts SET balance = balance - " + std::to_string(kAmount)
               + " WHERE id = " + std::to_string(from) + "; UPDATE accounts SET balance = balance + "
               + std::to_string(kAmount) + " WHERE id = " + std::to_string(to) + "; COMMIT;";
    }
    return sql;
}

// One half of the accounts, read by the protected connection: its sum, or the error code.
struct HalfSum {
    std::optional<std::int64_t> sum;
    int code = 0;
};

HalfSum sumOfHalf(Database& db, bool first)
{
    HalfSum half;
    const auto cursor = db.select(std::string("SELECT sum(balance), count(*) FROM accounts WHERE id ")
                                  + (first ? "<= " : "> ") + std::to_string(kHalf) + ";");
    if (!cursor) {
        half.code = db.errorCode();
        return half;
    }
    if (cursor->field(2).integerValue() == kHalf)
        half.sum = cursor->field(1).integerValue();
    else
        half.code = -1;  // rows went missing: as bad as a mixed sum
    return half;
}

// A read transaction that takes the first half, lets `meanwhile` happen, then takes the second.
struct LongRead {
    HalfSum first;
    HalfSum second;

    // One committed state: both halves read and together still the total.
    bool consistent() const { return first.sum && second.sum && *first.sum + *second.sum == kTotal; }
    // The clear refusal: the read stopped with SQLITE_BUSY.
    bool busy() const { return first.code == SQLITE_BUSY || second.code == SQLITE_BUSY; }
};

LongRead readAcross(Database& db, const std::function<void()>& meanwhile)
{
    LongRead read;
    EXPECT_TRUE(db.execute("BEGIN;"));
    read.first = sumOfHalf(db, true);
    meanwhile();
    read.second = sumOfHalf(db, false);
    EXPECT_TRUE(db.execute("COMMIT;"));
    return read;
}

void PrintTo(const LongRead& read, std::ostream* out)
{
    *out << "first " << (read.first.sum ? std::to_string(*read.first.sum) : "code " + std::to_string(read.first.code))
         << ", second "
         << (read.second.sum ? std::to_string(*read.second.sum) : "code " + std::to_string(read.second.code));
}

std::map<std::string, std::optional<std::string>> filesOf(const std::string& path)
{
    std::map<std::string, std::optional<std::string>> files;
    for (const char* suffix : {"", "-wal", "-journal", "-shm"})
        files[suffix] = fileBytes(path + suffix);
    return files;
}

TEST(OtherWriter, WalCommitsAndTruncatingCheckpointDuringTheReadLeaveItsStateAlone)
{
    TempDir dir;
    const std::string path = dir.file("bank.db");
    makeAccounts(path, true);
    OtherProgram other(path);
    // The other program has the WAL open, and commits in it that no checkpoint has copied.
    ASSERT_EQ(other.run("PRAGMA wal_autocheckpoint=0;" + transfers(0, 20)).code, SQLITE_OK);

    Database db(path);
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    OtherProgram::Outcome commits;
    OtherProgram::Outcome checkpoint;
    OtherProgram::Outcome later;
    const LongRead read = readAcross(db, [&] {
        commits = other.run(transfers(20, 50));
        checkpoint = other.run("PRAGMA wal_checkpoint(TRUNCATE);");
        later = other.run(transfers(70, 50));  // where a truncated WAL would start over
    });

    EXPECT_TRUE(read.consistent()) << ::testing::PrintToString(read);
    // The state the read began in: the twenty transfers before it, none of those during it.
    EXPECT_EQ(read.first.sum, kHalf * kBalance - 20 * kAmount);
    // The other program's commits went on; its checkpoint waited for the reader and gave up.
    EXPECT_EQ(commits.code, SQLITE_OK);
    EXPECT_EQ(later.code, SQLITE_OK);
    EXPECT_EQ(checkpoint.code, SQLITE_OK);
    EXPECT_EQ(checkpoint.last, "1") << "the checkpoint was not held up by the reader";

    // A second connection of the same reader joins the same state.
    Database second(path);
    ASSERT_TRUE(second.open(Database::OpenMode::Protected));
    EXPECT_EQ(sumOfHalf(second, true).sum, kHalf * kBalance - 20 * kAmount);
    second.close();
    db.close();

    // Once the reader is gone the other program checkpoints everything.
    EXPECT_EQ(other.run("PRAGMA wal_checkpoint(TRUNCATE);").last, "0");
    EXPECT_EQ(other.run("SELECT sum(balance) FROM accounts WHERE id <= " + std::to_string(kHalf) + ";").last,
              std::to_string(kHalf * kBalance - 120 * kAmount));
}

TEST(OtherWriter, WalDatabaseThatAnotherProgramOpensDuringTheReadIsNeverMixed)
{
    TempDir dir;
    const std::string path = dir.file("bank.db");
    makeAccounts(path, true);  // closed: no -wal, no -shm that a lock could be taken in
    OtherProgram other(path);

    Database db(path);
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    const LongRead read = readAcross(db, [&] {
        EXPECT_EQ(other.run("PRAGMA wal_autocheckpoint=0;" + transfers(0, 30)).code, SQLITE_OK);
        other.run("PRAGMA wal_checkpoint(TRUNCATE);");
        EXPECT_EQ(other.run(transfers(30, 30)).code, SQLITE_OK);
    });

    EXPECT_TRUE(read.consistent() || read.busy()) << ::testing::PrintToString(read);
    if (read.consistent()) {
        EXPECT_EQ(read.first.sum, kHalf * kBalance);
    } else {
        // Refused for good: no page read from the files now could be trusted to match.
        const HalfSum again = sumOfHalf(db, false);
        EXPECT_FALSE(again.sum);
        EXPECT_EQ(again.code, SQLITE_BUSY);
    }
}

TEST(OtherWriter, RollbackWriterCannotCommitDuringTheRead)
{
    TempDir dir;
    const std::string path = dir.file("bank.db");
    makeAccounts(path, false);
    OtherProgram other(path);
    const auto before = filesOf(path);

    Database db(path);
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    OtherProgram::Outcome during;
    // The commit fails; the writer keeps its transaction and waits at its pending lock.
    const LongRead read = readAcross(db, [&] { during = other.run(transfers(0, 5)); });
    // A later read transaction of the reader is not refused by that waiting writer.
    const HalfSum afterwards = sumOfHalf(db, false);
    // Nor can the writer commit between two read transactions: the reader's tables come from one
    // state.
    const OtherProgram::Outcome retried = other.run("COMMIT;");

    EXPECT_TRUE(read.consistent()) << ::testing::PrintToString(read);
    EXPECT_EQ(read.first.sum, kHalf * kBalance);
    EXPECT_EQ(during.code, SQLITE_BUSY);
    EXPECT_EQ(afterwards.sum, kHalf * kBalance) << "code " << afterwards.code;
    EXPECT_EQ(retried.code, SQLITE_BUSY);
    EXPECT_EQ(other.run("ROLLBACK;").code, SQLITE_OK);
    db.close();
    EXPECT_TRUE(filesOf(path) == before) << "the reader wrote or made a file";

    // The lock goes with the reader's last connection.
    EXPECT_EQ(other.run(transfers(0, 5)).code, SQLITE_OK);
}

TEST(OtherWriter, RollbackWriterHoldingTheFileMakesTheFirstReadWaitThenBusy)
{
    struct Case {
        const char* what;
        const char* begin;
    };
    const Case cases[] = {
        {"reserved: a transaction under way", "BEGIN IMMEDIATE;"},
        {"exclusive: a commit under way", "BEGIN EXCLUSIVE;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("bank.db");
        makeAccounts(path, false);
        OtherProgram other(path);
        ASSERT_EQ(other
                      .run(std::string(c.begin)
                           + "UPDATE accounts SET balance = balance - 1 WHERE id = 1;"
                             "UPDATE accounts SET balance = balance + 1 WHERE id = "
                           + std::to_string(kRows) + ";")
                      .code,
                  SQLITE_OK);

        Database db(path);
        ASSERT_TRUE(db.open(Database::OpenMode::Protected));
        ASSERT_TRUE(db.execute("PRAGMA busy_timeout=100;"));
        EXPECT_EQ(sumOfHalf(db, true).code, SQLITE_BUSY);

        ASSERT_EQ(other.run("COMMIT;").code, SQLITE_OK);
        const auto committed = filesOf(path);
        EXPECT_FALSE(committed.at("-shm"));
        const HalfSum first = sumOfHalf(db, true);
        const HalfSum second = sumOfHalf(db, false);
        ASSERT_TRUE(first.sum && second.sum) << first.code << " " << second.code;
        EXPECT_EQ(*first.sum, kHalf * kBalance - 1);
        EXPECT_EQ(*first.sum + *second.sum, kTotal);
        db.close();
        EXPECT_TRUE(filesOf(path) == committed) << "the reader wrote or made a file";
    }
}

}  // namespace
