// ostrell-cli's report against the output the same run made, also when a signal or a closed
// standard output cuts the run short.
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

using Json = nlohmann::json;

// The report of one table, by name; fails the test when it is missing.
const Json& tableReport(const Json& report, const std::string& name)
{
    static const Json none;
    for (const Json& table : report.at("tables")) {
        if (table.at("name") == name)
            return table;
    }
    ADD_FAILURE() << "no table " << name << " in " << report.dump(2);
    return none;
}

// What every report must hold whatever the run: its fields with their types, and for each table
// that the output holds, as many rows there as the report says came back.
void expectReportMatchesOutput(const Json& report, const fs::path& input, const fs::path& output)
{
    EXPECT_EQ(report.at("input"), fs::absolute(input).lexically_normal().string());
    EXPECT_EQ(report.at("output"), fs::absolute(output).lexically_normal().string());
    EXPECT_EQ(report.at("output_kept"), fs::exists(output));
    EXPECT_TRUE(report.at("errors").is_number_integer());
    EXPECT_TRUE(report.at("seconds").is_number());
    EXPECT_GE(report.at("seconds").get<double>(), 0.0);
    // The check of the trees against their pages is part of the run's time.
    EXPECT_GE(report.at("verify_seconds").get<double>(), 0.0);
    EXPECT_LE(report.at("verify_seconds").get<double>(), report.at("seconds").get<double>());
    EXPECT_EQ(report.at("lost_and_found"), 0);
    ASSERT_TRUE(report.at("tables").is_array());
    for (const Json& table : report.at("tables")) {
        SCOPED_TRACE(table.dump());
        for (const char* count : {"bound", "copied", "added_from_pages", "placed_from_orphan_pages", "unreadable_rows",
                                  "unreadable_pages", "refused"}) {
            EXPECT_TRUE(table.at(count).is_number_integer()) << count;
        }
        EXPECT_EQ(table.at("placed_from_orphan_pages"), 0);
        EXPECT_TRUE(table.at("first_bad_pages").is_array());
        EXPECT_TRUE(table.at("reasons").is_array());
        const std::string outcome = table.at("outcome");
        if (fs::exists(output) && outcome != "not created" && outcome != "not reached") {
            const std::string name = table.at("name");
            EXPECT_EQ(queryText(output, "SELECT count(*) FROM \"" + name + "\""),
                      std::to_string(table.at("copied").get<int64_t>() + table.at("added_from_pages").get<int64_t>()));
        }
    }
}

// Breaks the record of the fourth row on the file's first table leaf: only that row is lost.
void breakOneRecord(const fs::path& file, int pageSize)
{
    std::string bytes = readBytes(file);
    for (size_t page = 1; page * pageSize < bytes.size(); ++page) {
        const size_t at = page * pageSize;
        if (static_cast<unsigned char>(bytes[at]) != 0x0D)
            continue;                               // a table leaf
        const size_t cellPointer = at + 8 + 2 * 3;  // the fourth cell
        const size_t cell = at
                            + (static_cast<unsigned char>(bytes[cellPointer]) << 8
                               | static_cast<unsigned char>(bytes[cellPointer + 1]));
        // Payload size, row id and header size take one byte each here; next is the first column's
        // serial type, made into a text longer than the whole payload.
        bytes[cell + 3] = 0x7F;
        std::ofstream(file, std::ios::binary) << bytes;
        return;
    }
    FAIL() << "no table leaf in " << file;
}

// The report against the output the same run made: healthy, with bounds of the command line, with
// rows the output refuses, damaged, and unrecoverable; to a file and to standard output.
TEST(Cli, ReportTellsWhatTheOutputHolds)
{
    TempDir dir;
    makeShop(dir);
    // Three NULLs in a column whose declaration the damage made NOT NULL: the output refuses them.
    runSql(dir.file("checks.db"),
           "CREATE TABLE c(x, tag); INSERT INTO c VALUES(1,'a'),(-1,NULL),(2,'b'),(-2,NULL),(-3,NULL);"
           "PRAGMA writable_schema=ON;"
           "UPDATE sqlite_master SET sql='CREATE TABLE c(x, tag NOT NULL)' WHERE name='c';");
    runSql(dir.file("broken.db"), "PRAGMA page_size=4096; CREATE TABLE t(a TEXT);"
                                  "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 300)"
                                  " INSERT INTO t SELECT printf('%050d', i) FROM s;");
    breakOneRecord(dir.file("broken.db"), 4096);
    runSql(dir.file("lost.db"), "PRAGMA page_size=4096; CREATE TABLE b(x); INSERT INTO b VALUES(2);");
    overwritePage(dir.file("lost.db"), 2, 4096, 0);

    struct Case {
        const char* name;
        std::vector<std::string> args;  // the input and output are added
        std::string input;
        int exitCode;
        std::string outcome;
        std::function<void(const Json&, const CliRun&)> check;
    };
    const Case cases[] = {
        {"healthy",
         {"--report", "report.json"},
         "shop.db",
         0,
         "recovered",
         [&](const Json& report, const CliRun& run) {
             EXPECT_TRUE(contains(run.out, "Recovering table: orders\n")) << "the log stays on standard output";
             EXPECT_EQ(report.at("cipher"), nullptr);
             EXPECT_EQ(report.at("errors"), 0);
             std::vector<std::string> names;
             for (const Json& table : report.at("tables"))
                 names.push_back(table.at("name"));
             EXPECT_EQ(names, (std::vector<std::string>{"customers", "orders", "tags"}));
             for (const auto& [name, bound, rows] :
                  {std::tuple{"customers", 40, 3}, {"orders", 13000, 13000}, {"tags", 2, 2}}) {
                 const Json& table = tableReport(report, name);
                 EXPECT_EQ(table.at("bound"), bound) << name;
                 EXPECT_EQ(table.at("copied"), rows) << name;
                 EXPECT_EQ(table.at("outcome"), "whole") << name;
                 EXPECT_EQ(table.at("unreadable_rows"), 0) << name;
                 EXPECT_EQ(table.at("reasons"), Json::array()) << name;
             }
         }},
        {"to standard output, with a bound",
         {"--report", "-", "--bound", "orders=7"},
         "shop.db",
         0,
         "recovered",
         [&](const Json& report, const CliRun& run) {
             EXPECT_EQ(tableReport(report, "orders").at("bound"), 7);
             EXPECT_EQ(tableReport(report, "orders").at("copied"), 13000);
             EXPECT_EQ(run.err.rfind("Summary:\n", 0), 0u) << "the summary moves to standard error";
             EXPECT_TRUE(contains(run.err, "\n\nDatabase recovering completed in ")) << run.err;
         }},
        {"rows refused",
         {"--report=report.json"},
         "checks.db",
         1,
         "recovered with losses",
         [&](const Json& report, const CliRun&) {
             EXPECT_EQ(report.at("errors"), 3);
             const Json& table = tableReport(report, "c");
             EXPECT_EQ(table.at("copied"), 2);
             EXPECT_EQ(table.at("refused"), 3);
             EXPECT_EQ(table.at("outcome"), "rows lost");
             ASSERT_FALSE(table.at("reasons").empty());
             EXPECT_TRUE(contains(table.at("reasons")[0], "NOT NULL constraint failed")) << table.dump();
         }},
        {"damaged",
         {"--report", "-"},
         "broken.db",
         1,
         "recovered with losses",
         [&](const Json& report, const CliRun&) {
             const Json& table = tableReport(report, "t");
             EXPECT_GT(table.at("unreadable_rows").get<int64_t>(), 0) << table.dump();
             EXPECT_EQ(table.at("copied").get<int64_t>() + table.at("added_from_pages").get<int64_t>(), 299);
             EXPECT_EQ(table.at("outcome"), "rows lost");
             EXPECT_FALSE(table.at("reasons").empty());
             EXPECT_GT(report.at("errors").get<int64_t>(), 0);
         }},
        {"unrecoverable",
         {"--report", "report.json"},
         "lost.db",
         2,
         "unrecoverable",
         [&](const Json& report, const CliRun&) {
             EXPECT_EQ(report.at("output_kept"), false);
             const Json& table = tableReport(report, "b");
             EXPECT_EQ(table.at("copied"), 0);
             EXPECT_NE(table.at("outcome"), "whole");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {c.input, "out.db"});
        const CliRun run = runCli(dir, args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        const bool toStdout = std::find(args.begin(), args.end(), "-") != args.end();
        // Standard output holds the report and nothing else, or the report file holds it.
        const std::string text = toStdout ? run.out : readBytes(dir.file("report.json"));
        const Json report = Json::parse(text, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << text;
        EXPECT_EQ(report.at("outcome"), c.outcome);
        expectReportMatchesOutput(report, dir.file(c.input), dir.file("out.db"));
        c.check(report, run);
        fs::remove(dir.file("out.db"));
        fs::remove(dir.file("report.json"));
    }
}

// Reads `fd` until `text` is among what was read into `into` (or, with none, to its end); false
// at the end without it.
bool readUntil(int fd, std::string& into, const std::optional<std::string>& text)
{
    char buffer[4096];
    while (!text || into.find(*text) == std::string::npos) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        into.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// A child ostrell-cli whose standard output is a pipe and whose standard error is a terminal, so
// that it draws its progress line; both are read as they come.
struct RunningCli {
    pid_t pid = -1;
    int out = -1;
    int terminal = -1;
    std::string outText;
    std::string terminalText;

    // Reads both to their end and waits for the child; its exit status, -1 if it did not exit.
    int finish()
    {
        readUntil(out, outText, std::nullopt);
        readUntil(terminal, terminalText, std::nullopt);  // ends when the child has closed it
        close(out);
        close(terminal);
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
};

RunningCli startCli(const TempDir& dir, const std::vector<std::string>& args)
{
    const CliArguments arguments(args);
    RunningCli cli;
    int pipeFds[2];
    int terminal = -1;
    int terminalSide = -1;
    if (pipe(pipeFds) != 0 || openpty(&terminal, &terminalSide, nullptr, nullptr, nullptr) != 0)
        return cli;
    cli.pid = fork();
    if (cli.pid == 0) {
        if (chdir(dir.path().c_str()) != 0)
            _exit(127);
        dup2(pipeFds[1], 1);
        dup2(terminalSide, 2);
        close(pipeFds[0]);
        close(terminal);
        execv(arguments.argv()[0], arguments.argv());
        _exit(127);
    }
    close(pipeFds[1]);
    close(terminalSide);
    cli.out = pipeFds[0];
    cli.terminal = terminal;
    return cli;
}

// A signal during the copy stops it after the current row: what was copied is committed, the
// output is a whole database without a journal, the report says where it stopped.
TEST(Cli, SignalDuringTheRunKeepsWhatWasCopied)
{
    TempDir dir;
    constexpr int kRows = 2000000;
    runSql(dir.file("big.db"),
           "CREATE TABLE t(v); WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < "
               + std::to_string(kRows) + ") INSERT INTO t SELECT i FROM s;");
    for (const auto& [signal, name, exitCode] : {std::tuple{SIGINT, "SIGINT", 130},
                                                 {SIGTERM, "SIGTERM", 143},
                                                 {SIGHUP, "SIGHUP", 129},
                                                 {SIGQUIT, "SIGQUIT", 131}}) {
        SCOPED_TRACE(name);
        RunningCli cli = startCli(dir, {"--report", "report.json", "big.db", "out.db"});
        ASSERT_GT(cli.pid, 0);
        ASSERT_TRUE(readUntil(cli.out, cli.outText, "Recovering table: t\n")) << cli.outText;
        // The progress line shows rows written: the stop cannot come before the first.
        ASSERT_TRUE(readUntil(cli.terminal, cli.terminalText, "  t: row id ")) << cli.terminalText;
        ASSERT_EQ(kill(cli.pid, signal), 0);
        EXPECT_EQ(cli.finish(), exitCode) << cli.terminalText;
        EXPECT_TRUE(contains(cli.outText, "The recovery was stopped before its end")) << cli.outText;
        EXPECT_TRUE(contains(cli.terminalText, std::string("ostrell-cli: interrupted by ") + name
                                                   + ": the copy stopped in table t after "))
            << cli.terminalText;
        // A stopped run did not complete, and its last words do not say it did.
        EXPECT_TRUE(contains(cli.outText, std::string("\nDatabase recovering stopped by ") + name + ".\n"))
            << cli.outText;
        EXPECT_FALSE(contains(cli.outText, "Database recovering completed")) << cli.outText;

        const fs::path out = dir.file("out.db");
        ASSERT_TRUE(fs::exists(out));
        for (const char* companion : {"-journal", "-wal"}) {
            EXPECT_FALSE(fs::exists(out.string() + companion)) << companion;
        }
        EXPECT_EQ(queryText(out, "PRAGMA integrity_check"), "ok");
        const int64_t rows = std::stoll(queryText(out, "SELECT count(*) FROM t"));
        EXPECT_GT(rows, 0);
        EXPECT_LT(rows, kRows);
        EXPECT_EQ(queryText(out, "SELECT count(*) FROM t WHERE v <> rowid"), "0");
        EXPECT_EQ(queryText(out, "SELECT max(rowid) FROM t"), std::to_string(rows))
            << "a gapless first part of the table";

        const Json report = Json::parse(readBytes(dir.file("report.json")), nullptr, false);
        ASSERT_FALSE(report.is_discarded());
        EXPECT_EQ(report.at("outcome"), "stopped");
        EXPECT_EQ(tableReport(report, "t").at("outcome"), "stopped");
        EXPECT_EQ(tableReport(report, "t").at("copied"), rows);
        expectReportMatchesOutput(report, dir.file("big.db"), out);
        fs::remove(out);
        fs::remove(dir.file("report.json"));
    }
}

// A second signal cuts the run short where it stands, yet it still ends by its own rollback and
// close: the output is a whole database without a journal and the report is written.
TEST(Cli, SecondSignalEndsTheRunWithoutAJournal)
{
    TempDir dir;
    runSql(dir.file("big.db"), "CREATE TABLE t(v); WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s "
                               "WHERE i < 2000000) INSERT INTO t SELECT i FROM s; CREATE INDEX tv ON t(v);");
    RunningCli cli = startCli(dir, {"--report", "report.json", "big.db", "out.db"});
    ASSERT_GT(cli.pid, 0);
    ASSERT_TRUE(readUntil(cli.terminal, cli.terminalText, "  t: row id ")) << cli.terminalText;
    ASSERT_EQ(kill(cli.pid, SIGTERM), 0);
    ASSERT_EQ(kill(cli.pid, SIGTERM), 0);
    EXPECT_EQ(cli.finish(), 143) << cli.terminalText;
    const fs::path out = dir.file("out.db");
    ASSERT_TRUE(fs::exists(out));
    EXPECT_FALSE(fs::exists(out.string() + "-journal"));
    EXPECT_EQ(queryText(out, "PRAGMA integrity_check"), "ok");
    const Json report = Json::parse(readBytes(dir.file("report.json")), nullptr, false);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_NE(report.at("outcome"), "recovered");
}

// A signal before the copy starts still ends the program at once; it finds no report file begun.
TEST(Cli, SignalBeforeTheCopyLeavesNoReportFile)
{
#ifndef OSTRELL_TEST_HOOKS
    GTEST_SKIP() << "needs a build with test hooks";
#endif
    TempDir dir;
    makeShop(dir);
    setenv("OSTRELL_TEST_SIGNAL_BEFORE_RUN", "1", 1);
    const CliRun run = runCli(dir, {"--report", "report.json", "shop.db", "out.db"});
    unsetenv("OSTRELL_TEST_SIGNAL_BEFORE_RUN");
    EXPECT_EQ(run.exitCode, -1) << "ended by the signal";
    EXPECT_FALSE(fs::exists(dir.file("report.json")));
    // A report file that was there already is left as it was.
    std::ofstream(dir.file("old.json")) << "kept";
    setenv("OSTRELL_TEST_SIGNAL_BEFORE_RUN", "1", 1);
    (void)runCli(dir, {"--force", "--report", "old.json", "shop.db", "out.db"});
    unsetenv("OSTRELL_TEST_SIGNAL_BEFORE_RUN");
    EXPECT_EQ(readBytes(dir.file("old.json")), "kept");
}

// Standard output closed by its reader: the run is not killed, it finishes and says so by its status.
TEST(Cli, ClosedStandardOutputDoesNotStopTheRun)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);  // nobody reads: every write to standard output fails with EPIPE
    const std::string program = OSTRELL_CLI_PATH;
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(dir.file(".stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || chdir(dir.path().c_str()) != 0)
            _exit(127);
        dup2(fds[1], 1);
        dup2(err, 2);
        execl(program.c_str(), program.c_str(), "shop.db", "out.db", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << readBytes(dir.file(".stderr"));
    EXPECT_FALSE(fs::exists(dir.file("out.db-journal")));
    EXPECT_EQ(queryText(dir.file("out.db"), "PRAGMA integrity_check"), "ok");
    expectSameRows(input, dir.file("out.db"));
}

// A signal that comes once the copy has ended stops nothing: the run's own status and outcome stand.
TEST(Cli, SignalAfterTheCopyLeavesTheOutcome)
{
#ifndef OSTRELL_TEST_HOOKS
    GTEST_SKIP() << "needs a build with test hooks";
#else
    TempDir dir;
    makeShop(dir);
    setenv("OSTRELL_TEST_SIGNAL_AFTER_RUN", "1", 1);
    const CliRun run = runCli(dir, {"--report", "report.json", "shop.db", "out.db"});
    unsetenv("OSTRELL_TEST_SIGNAL_AFTER_RUN");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(contains(run.err, "ostrell-cli: interrupted by SIGTERM: the copy had ended; out.db is complete."))
        << run.err;
    const Json report = Json::parse(readBytes(dir.file("report.json")), nullptr, false);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report.at("outcome"), "recovered");
    EXPECT_EQ(queryText(dir.file("out.db"), "PRAGMA integrity_check"), "ok");
#endif
}

}  // namespace
}  // namespace ostrell::test
