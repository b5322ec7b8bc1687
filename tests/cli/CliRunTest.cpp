// ostrell-cli's runs and their outcomes: exit status, the closing account, the log, bounds, keys
// and the progress line.
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestDatabases.h"
#include "tests/engine/codec/EncryptedFixture.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

TEST(Cli, RowsTheOutputRejectsExitWithOne)
{
    TempDir dir;
    // NULLs in a column whose declaration the damage made NOT NULL: the output refuses those rows.
    runSql(dir.file("in.db"),
           "CREATE TABLE c(x, tag); INSERT INTO c VALUES(1,'a'),(-1,NULL),(2,'b'),(-2,NULL),(-3,NULL);"
           "PRAGMA writable_schema=ON;"
           "UPDATE sqlite_master SET sql='CREATE TABLE c(x, tag NOT NULL)' WHERE name='c';");
    const CliRun run = runCli(dir, {"in.db", "out.db"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(contains(run.out, "\nDatabase recovering completed with 3 errors.\n")) << run.out;
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(x) FROM c"), "1,2");
}

// A malformed table costs its own rows: the others are kept and the exit status says rows were lost.
// An output that cannot grow any more, as on a full disk: SQLite's reason is told on standard
// error, even with --quiet, and the transaction that broke is rolled back, so no -journal is left
// beside the output.
TEST(Cli, OutputThatCannotGrowSaysWhyAndLeavesNoJournal)
{
    TempDir dir;
    runSql(dir.file("two.db"), "CREATE TABLE a(v); INSERT INTO a VALUES(1),(2); CREATE TABLE b(v);"
                               "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 100000)"
                               " INSERT INTO b SELECT printf('%050d', i) FROM s;");
    // The process may write no file past this size (SQLite calls that a disk I/O error, ENOSPC it
    // calls full). Rewriting the pages the output already has still works, as on a full disk.
    const auto fillsAt = [] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000000 + 100, 1000000 + 100};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const CliRun run = runCli(dir, {"--quiet", "two.db", "out.db"}, "", fillsAt);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err, "ostrell-cli: out.db cannot be written any more: disk I/O error\n");
    EXPECT_FALSE(fs::exists(dir.file("out.db-journal")));
    EXPECT_EQ(queryText(dir.file("out.db"), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT count(*) FROM a"), "2");
}

TEST(Cli, MalformedTableKeepsTheOthersAndExitsWithOne)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "PRAGMA page_size=4096; CREATE TABLE a(x); INSERT INTO a VALUES(1); CREATE TABLE b(x);"
                  "INSERT INTO b VALUES(2);");
    overwritePage(input, std::stoll(queryText(input, "SELECT rootpage FROM sqlite_master WHERE name='b'")), 4096, 0);
    const CliRun run = runCli(dir, {"in.db", "out.db"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(contains(run.out, "\nDatabase recovering completed with 1 errors.\n")) << run.out;
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(x) FROM a"), "1");
    // b's bound cannot be found: the warning names the console's own way to give it.
    EXPECT_EQ(run.err, "ostrell-cli: Unable to retrieve MaxRowID columns for some tables. You can set them with "
                       "--bound TABLE=N, or a default bound of 100000 will be used.\n");
}

// The run ends with its account in plain words after the closing message, the same with or
// without --quiet; --log saves the log headed by the files, the date, the version and the
// encryption, and ended like standard output.
TEST(Cli, RunEndsWithItsPlainAccountAndLogFileAlsoWhenQuiet)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "PRAGMA page_size=4096; CREATE TABLE a(x); INSERT INTO a VALUES(1); CREATE TABLE b(x);"
                  "INSERT INTO b VALUES(2);");
    overwritePage(input, std::stoll(queryText(input, "SELECT rootpage FROM sqlite_master WHERE name='b'")), 4096, 0);
    const std::string end = "Database recovering completed with 1 errors.\n\n"
                            "Rows back in their tables: 1; 1 table of 2 came back whole.\n"
                            "Lost from table b: 1 page could not be read (how many rows it held is not "
                            "known) (why: not a b-tree page).\n"
                            "What you can do: look for the lost rows in an older copy of the file, if there is one.\n";
    const CliRun run = runCli(dir, {"--log", "run.log", "in.db", "out.db"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    ASSERT_GE(run.out.size(), end.size());
    EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end) << run.out;
    const CliRun quiet = runCli(dir, {"--quiet", "--force", "in.db", "out.db"});
    EXPECT_EQ(quiet.exitCode, 1) << quiet.err;
    EXPECT_EQ(quiet.out.rfind("Summary:\n", 0), 0u) << quiet.out;
    ASSERT_GE(quiet.out.size(), end.size());
    EXPECT_EQ(quiet.out.substr(quiet.out.size() - end.size()), end) << quiet.out;

    const std::string saved = readBytes(dir.file("run.log"));
    const std::string header = std::string("Recovery log of ostrell-cli ") + OSTRELL_VERSION
                               + "\nInput: " + input.string() + "\nOutput: " + dir.file("out.db").string() + "\nDate: ";
    EXPECT_EQ(saved.rfind(header, 0), 0u) << saved;
    EXPECT_TRUE(std::regex_search(saved, std::regex("\nDate: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\n"
                                                    "Output encrypted: no, as the input is not\n\n"
                                                    "Database recovering started\\.\\.\\.\n")))
        << saved;
    // After its header the file holds what standard output showed after the tables list.
    const std::size_t logStart = saved.find("Database recovering started...");
    ASSERT_NE(logStart, std::string::npos);
    EXPECT_EQ(saved.substr(logStart), run.out.substr(run.out.find("Database recovering started...")));

    // The log is never written over the input or beside it as one of its companions.
    for (const char* target : {"in.db", "in.db-wal"}) {
        const CliRun refused = runCli(dir, {"--force", "--log", target, "in.db", "out.db"});
        EXPECT_EQ(refused.exitCode, 3) << target;
        EXPECT_TRUE(contains(refused.err, std::string("the log cannot be written to ") + target)) << refused.err;
    }
}

// Exit status 2 and no output only when no table at all can be read.
TEST(Cli, NoReadableTableAbortsWithTwoAndRemovesTheOutput)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "PRAGMA page_size=4096; CREATE TABLE b(x); INSERT INTO b VALUES(2);");
    overwritePage(input, std::stoll(queryText(input, "SELECT rootpage FROM sqlite_master WHERE name='b'")), 4096, 0);
    const CliRun run = runCli(dir, {"in.db", "out.db"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(contains(run.out, "\nDatabase recovering aborted.\n"));
    EXPECT_TRUE(contains(run.out, "Database is severely corrupted and cannot be recovered.\n\n"
                                  "The recovery process has been interrupted.\n\n"
                                  "Try to use the .recover option in the official SQLite cli. More at "
                                  "https://sqlite.org/cli.html"))
        << run.out;
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
}

TEST(Cli, BoundsFromTheCommandLine)
{
    TempDir dir;
    makeShop(dir);
    const CliRun run = runCli(dir, {"--bound", "orders=5", "--bound", "customers=2", "shop.db", "out.db"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "  orders     5\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "Maximum rowid value: 5\n"));
    // A bound measures the progress; rows past it still come back.
    EXPECT_TRUE(sameRows(dir.file("shop.db"), dir.file("out.db")));

    const CliRun unknown = runCli(dir, {"--force", "--bound", "nosuch=5", "shop.db", "out.db"});
    EXPECT_EQ(unknown.exitCode, 3);
    EXPECT_TRUE(contains(unknown.err, "--bound names nosuch, which is not a table of shop.db.")) << unknown.err;
}

TEST(Cli, KeyIsNeverPrinted)
{
    TempDir dir;
    makeShop(dir);
    const std::string key = "Sup3r-Secret-Key";
    const CliRun onLine = runCli(dir, {"--key", key, "shop.db", "out.db"});
    EXPECT_EQ(onLine.exitCode, 3);  // a plain file opens with none of the key forms
    EXPECT_TRUE(contains(onLine.err, "Password for database file shop.db is wrong.")) << onLine.err;
    EXPECT_FALSE(contains(onLine.out + onLine.err, key));
    const CliRun fromStdin = runCli(dir, {"--key", "-", "shop.db", "out.db"}, key + "\n");
    EXPECT_EQ(fromStdin.exitCode, 3);
    EXPECT_FALSE(contains(fromStdin.out + fromStdin.err, key));
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
}

TEST(Cli, ProgressLineOnATerminalOnly)
{
    TempDir dir;
    runSql(dir.file("in.db"), "CREATE TABLE t(v);");  // empty: the default bound, 100000 row ids
    const fs::path out = dir.file(".stdout");
    const CliArguments arguments({"in.db", "out.db"});
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fdOut < 0 || chdir(dir.path().c_str()) != 0)
            _exit(127);
        dup2(fdOut, 1);
        execv(arguments.argv()[0], arguments.argv());
        _exit(127);
    }
    std::string terminal;
    char buffer[4096];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        terminal.append(buffer, n);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(master);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(contains(terminal, "\r\033[K  t: row id 4096 of 100000 (4%)")) << terminal;
    // The log itself carries no progress line.
    const std::string log = readBytes(out);
    EXPECT_TRUE(contains(log, "Recovered 96000/100000 records\n"));
    EXPECT_FALSE(contains(log, "row id"));
    EXPECT_FALSE(contains(log, "\033"));
}

TEST(Cli, KeyAskedOnATerminalIsNotEchoed)
{
    TempDir dir;
    runSql(dir.file("in.db"), "CREATE TABLE t(v);");
    const CliArguments arguments({"--key", "-", "in.db", "out.db"});
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(dir.path().c_str()) != 0)
            _exit(127);
        execv(arguments.argv()[0], arguments.argv());
        _exit(127);
    }
    std::string terminal;
    char buffer[4096];
    ssize_t n = 0;
    while (terminal.find("Encryption key: ") == std::string::npos && (n = read(master, buffer, sizeof buffer)) > 0) {
        terminal.append(buffer, n);
    }
    ASSERT_NE(terminal.find("Encryption key: "), std::string::npos) << terminal;
    const std::string typed = "Typed-Secret\n";
    ASSERT_EQ(write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    while ((n = read(master, buffer, sizeof buffer)) > 0)
        terminal.append(buffer, n);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(master);
    // A plain file opens with none of the key forms: the key was read and tried.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    EXPECT_TRUE(contains(terminal, "Password for database file in.db is wrong.")) << terminal;
    EXPECT_FALSE(contains(terminal, "Typed-Secret")) << terminal;
}

TEST(Cli, EncryptedInputWithKeyFromFileOrStandardInput)
{
    TempDir dir;
    const fs::path input = dir.file("secret.db");
    ASSERT_EQ(codec::testing::CreateEncryptedDatabase(
                  input, "aes256:open sesame", "CREATE TABLE t(a, b); INSERT INTO t VALUES(1, 'x'), (2, x'ff');"),
              "");
    std::ofstream(dir.file("key.txt")) << "open sesame\n";
    const CliRun fromFile =
        runCli(dir, {"--key-file", "key.txt", "--report", "a.json", "--log", "a.log", "secret.db", "a.db"});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    // The saved log says the output is encrypted, and never gives the key.
    const std::string log = readBytes(dir.file("a.log"));
    EXPECT_TRUE(contains(log, "\nOutput encrypted: yes, with the key of the input\n")) << log;
    EXPECT_FALSE(contains(log, "sesame"));
    // The report names the cipher, never the key.
    const std::string report = readBytes(dir.file("a.json"));
    EXPECT_EQ(nlohmann::json::parse(report).at("cipher"), "aes256") << report;
    EXPECT_FALSE(contains(report, "sesame"));
    const CliRun fromStdin = runCli(dir, {"--key", "-", "secret.db", "b.db"}, "open sesame\n");
    EXPECT_EQ(fromStdin.exitCode, 0) << fromStdin.err;
    for (const char* output : {"a.db", "b.db"}) {
        sqlite3* db = codec::testing::OpenKeyed(dir.file(output), "aes256:open sesame", false, SQLITE_OPEN_READONLY);
        ASSERT_NE(db, nullptr);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT group_concat(a || quote(b)) FROM t", -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "1'x',2X'FF'") << output;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    EXPECT_FALSE(contains(fromFile.out + fromFile.err + fromStdin.out + fromStdin.err, "sesame"));
    const CliRun without = runCli(dir, {"secret.db", "c.db"});
    EXPECT_EQ(without.exitCode, 3);
    EXPECT_TRUE(contains(without.err, "Database file secret.db seems encrypted."));
}

}  // namespace
}  // namespace ostrell::test
