// ostrell-cli end to end: the built executable on real database files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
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

// With no database in the directory, `--help` alone has to be enough for status 0. The test looks
// for fragments one by one, so their order and the text between them are left open.
TEST(Cli, HelpExplainsUsageOptionsAndExitStatus)
{
    TempDir dir;
    const CliRun run = runCli(dir, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* part : {"Usage:", "INPUT OUTPUT", "--key-file FILE", "--key -", "--force", "--bound TABLE=N",
                             "--list", "Exit status:", "It is only read", "Examples:"}) {
        // Streaming `part` makes a failure name the fragment that was not found.
        EXPECT_TRUE(contains(run.out, part)) << part;
    }
}

// Status 3 is also what other refusals give, such as an output that already exists. The usage text
// on standard error is therefore what shows that the command line itself was turned down.
TEST(Cli, WrongUsageExitsWithThree)
{
    TempDir dir;
    // In order: no operands, one, three, an unknown option, a `--bound` value without '=', `--key`
    // with nothing after it, and the key given by two options at once. None of the named databases
    // is created here, so a case must fail on its arguments.
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"only-one.db"},
                                                         {"a.db", "b.db", "c.db"},
                                                         {"--frobnicate", "a.db", "b.db"},
                                                         {"--bound", "x", "a.db", "b.db"},
                                                         {"--key"},
                                                         {"--key", "k", "--key-file", "f", "a.db", "b.db"}};
    for (const auto& args : cases) {
        // One directory serves all the runs because `runCli` rewrites its input file and truncates
        // both output files each time.
        const CliRun run = runCli(dir, args);
        EXPECT_EQ(run.exitCode, 3) << ::testing::PrintToString(args);
        EXPECT_TRUE(contains(run.err, "usage: ostrell-cli")) << run.err;
    }
}

// The command line as a user meets it: each case with its status, what standard output and
// standard error hold, and whether OUTPUT was made. Every error is one "ostrell-cli: " line on
// standard error (usage errors add the usage hint); nothing of a refused run reaches standard output.
TEST(Cli, CommandLineCases)
{
    // All the cases share this directory and the files prepared below, so a case must not change a
    // file that a later one reads. The one file cleared between cases is `out.db`.
    TempDir dir;
    const fs::path shop = makeShop(dir);
    // Three NULLs in a column whose declaration the damage made NOT NULL: the output refuses them.
    runSql(dir.file("checks.db"),
           "CREATE TABLE c(x, tag); INSERT INTO c VALUES(1,'a'),(-1,NULL),(2,'b'),(-2,NULL),(-3,NULL);"
           "PRAGMA writable_schema=ON;"
           "UPDATE sqlite_master SET sql='CREATE TABLE c(x, tag NOT NULL)' WHERE name='c';");
    // A directory where a key file is expected, for the case that passes `keys` to `--key-file`.
    fs::create_directory(dir.file("keys"));
    // The explicit length keeps the NUL: 4 bytes of "open", the NUL, 6 of "sesame" and the line
    // end make 12. Built from the literal alone, the string would stop at "open" and the case
    // would test an ordinary key.
    std::ofstream(dir.file("nul.key"), std::ios::binary) << std::string("open\0sesame\n", 12);
    // The file is not empty, but its first line is: the line end is its whole content.
    std::ofstream(dir.file("empty.key"), std::ios::binary) << "\n";
    // The bound is 65536 bytes: a key that long is still a key, one line end or not behind it.
    const std::string longest(65536, 'k');
    // The file has 65538 bytes, two more than the bound, and the key in it exactly 65536. Its case
    // expects the wrong-password message, which shows that the key passed the length check and was
    // tried.
    std::ofstream(dir.file("longest.key"), std::ios::binary) << longest << "\r\n";
    // 71680 bytes with no line end, so the limit has to be noticed without a first line ever being
    // completed.
    std::ofstream(dir.file("long.key"), std::ios::binary) << std::string(70 * 1024, 'k');
    // The leading line break matters: appended to an expected error, it requires the message to
    // end right there and the usage hint to start on the next line.
    const std::string usage = "\nusage: ostrell-cli ";
    // Taken before any run, as the reference for the case that names the input as its report file.
    const std::string shopBytes = readBytes(shop);

    // The cases fill this struct by position, so a new member in the middle would shift the values
    // of every case. The last two members have defaults and may be left out; a case that needs
    // `check` must still write `stdinText` before it.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        // `std::nullopt` leaves the full text unchecked, and `outHas` can then ask for parts of
        // it. An empty string is a real expectation: nothing may be printed. `err` and `errHas`
        // work the same way.
        std::optional<std::string> out;  // all of standard output
        std::vector<std::string> outHas;
        std::optional<std::string> err;  // all of standard error
        std::vector<std::string> errHas;
        // Whether `out.db` exists after the run. It is true for status 1 as well, since a run that
        // lost rows still leaves its output.
        bool outputMade;
        std::string stdinText = "";
        // Extra checks for one case. They run while `out.db` is still there, so they may read it.
        std::function<void(const CliRun&)> check = nullptr;
    };
    // Two expected texts follow from the data. In `checks.db` the five rows get row ids 1 to 5 and
    // the NULL tags sit in 2, 4 and 5, hence 2 copied, 3 refused and "row id 2 and row ids 4 to
    // 5". The too long key on standard input is `longest` plus one more 'k', 65537 bytes, one past
    // the bound; the line end is not part of the key.
    const Case cases[] = {
        {"version", {"--version"}, 0, "ostrell-cli " OSTRELL_VERSION "\n", {}, "", {}, false},
        {"help",
         {"--help"},
         0,
         std::nullopt,
         {"Usage:", "-q, --quiet", "--version", "after '='", "Exit status:", "--report FILE", "--report -", "SIGTERM",
          "130  stopped by SIGINT", "143  stopped by SIGTERM"},
         "",
         {},
         false},
        {"bound that is a word",
         {"--bound", "orders=abc", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: --bound orders=abc: 'abc' is not a whole number" + usage},
         false},
        {"bound with a fraction",
         {"--bound", "orders=12.9", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: --bound orders=12.9: '12.9' is not a whole number" + usage},
         false},
        {"bound left empty",
         {"--bound=orders=", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: --bound orders=: '' is not a whole number" + usage},
         false},
        {"bound with two signs",
         {"--bound", "orders=+-5", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"'+-5' is not a whole number" + usage},
         false},
        {"bound beyond 64 bits",
         {"--bound", "orders=99999999999999999999", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"'99999999999999999999' is beyond the 64-bit range of row ids" + usage},
         false},
        {"unknown long option",
         {"--frobnicate=1", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: unknown option --frobnicate" + usage},
         false},
        {"unknown short option",
         {"-x", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: unknown option -x" + usage},
         false},
        {"ambiguous abbreviation",
         {"--ke", "k", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: ambiguous option --ke (--key, --key-file)" + usage},
         false},
        {"value for an option that takes none",
         {"--force=yes", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: --force takes no value" + usage},
         false},
        {"option without its value",
         {"shop.db", "out.db", "--bound"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: --bound needs a value" + usage},
         false},
        {"key given twice",
         {"--key", "-", "--key-file", "nul.key", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: give the key only once" + usage},
         false},
        {"option=value forms",
         {"--bound=orders=5", "--bound=customers=-1", "shop.db", "out.db"},
         0,
         std::nullopt,
         {"  customers  -1\n  orders     5\n", "Maximum rowid value: 5\n", "Maximum rowid value: -1\n"},
         "",
         {},
         true,
         "",
         [&](const CliRun&) { expectSameRows(shop, dir.file("out.db")); }},
        {"quiet leaves the summary",
         {"--quiet", "shop.db", "out.db"},
         0,
         std::nullopt,
         {"\n\nDatabase recovering completed in ",
          " seconds.\n\nRows back in their tables: 13005; 3 tables of 3 came back whole.\n"
          "Nothing was lost: there is nothing more to do.\n"},
         "",
         {},
         true,
         "",
         [&](const CliRun& run) {
             // `rfind` with position 0 can match at the very start and nowhere else, so this is a
             // "starts with" test: no table list or log may come before the summary. The 13005
             // rows expected above are 3 customers, 13000 orders and 2 tags.
             EXPECT_EQ(run.out.rfind("Summary:\n", 0), 0u) << run.out;
             EXPECT_FALSE(contains(run.out, "Recovering table:")) << run.out;
             // `--quiet` may change what is printed but not what is recovered.
             expectSameRows(shop, dir.file("out.db"));
         }},
        {"quiet run with errors",
         {"-q", "checks.db", "out.db"},
         1,
         "Summary:\n"
         "Table  Copied  From pages  Unreadable  Refused  Outcome\n"
         "c           2           0           0        3  rows lost\n"
         "\n"
         "Database recovering completed with 3 errors.\n"
         "\n"
         "Rows back in their tables: 2; 0 tables of 1 came back whole.\n"
         "Lost from table c: 3 rows were refused by the new database, with row id 2 and row ids 4 to 5 (why: NOT NULL "
         "constraint failed: c.tag).\n"
         "What you can do: look for the lost rows in an older copy of the file, if there is one.\n",
         {},
         "",
         {},
         true},
        {"key file that is a directory",
         {"--key-file", "keys", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: the key file keys is a directory\n",
         {},
         false},
        {"key file that is missing",
         {"--key-file=gone.key", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: cannot read the key file gone.key: No such file or directory\n",
         {},
         false},
        {"key file holding a NUL",
         {"--key-file", "nul.key", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: the key in the key file nul.key holds a NUL byte; a key cannot contain one\n",
         {},
         false},
        {"key on standard input holding a NUL",
         {"--key", "-", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: the key in standard input holds a NUL byte; a key cannot contain one\n",
         {},
         false,
         std::string("open\0sesame\n", 12)},
        {"key file past the longest key, without a line end",
         {"--key-file", "long.key", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: the key in the key file long.key is longer than 65536 bytes\n",
         {},
         false},
        {"key on standard input past the longest key",
         {"--key", "-", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: the key in standard input is longer than 65536 bytes\n",
         {},
         false,
         longest + "k\n"},
        {"key file holding the longest key",
         {"--key-file", "longest.key", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"Password for database file shop.db is wrong."},
         false},
        {"key file with an empty first line",
         {"--key-file", "empty.key", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: the first line of the key file empty.key is empty; it holds no key\n",
         {},
         false},
        {"empty key",
         {"--key=", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: the key given with --key is empty\n",
         {},
         false},
        {"report over the input",
         {"--report", "shop.db", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: the report cannot be written to shop.db: it is INPUT, OUTPUT or one of their -wal, -journal, "
         "-shm files.\n",
         {},
         false,
         "",
         [&](const CliRun&) { EXPECT_EQ(readBytes(shop), shopBytes); }},
        {"report over the output's journal",
         {"--report=out.db-journal", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"the report cannot be written to out.db-journal"},
         false},
        {"report in a missing folder",
         {"--report", "no/such/report.json", "shop.db", "out.db"},
         3,
         "",
         {},
         "ostrell-cli: cannot write the report file no/such/report.json: No such file or directory\n",
         {},
         false},
        {"report with an empty name",
         {"--report=", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: --report wants a file, or - for standard output" + usage},
         false},
        {"report with --list",
         {"--list", "--report", "r.json", "shop.db"},
         3,
         "",
         {},
         std::nullopt,
         {"ostrell-cli: --report goes with a recovery; --list only shows the tables" + usage},
         false,
         "",
         [&](const CliRun&) { EXPECT_FALSE(fs::exists(dir.file("r.json"))); }},
        {"no report of a run that cannot start",
         {"--report", "r.json", "--key", "wrong", "shop.db", "out.db"},
         3,
         "",
         {},
         std::nullopt,
         {"Password for database file shop.db is wrong."},
         false,
         "",
         [&](const CliRun&) { EXPECT_FALSE(fs::exists(dir.file("r.json"))); }},
    };
    for (const Case& c : cases) {
        // Adds the case's name to every failure in this round, also to those raised inside its
        // `check`.
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(dir, c.args, c.stdinText);
        // The checks in this loop are EXPECT, not ASSERT: a failed ASSERT would leave the test at
        // once and skip the remaining cases.
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // This tests whether a text was given, not whether it is empty, so an expected "" is still
        // compared.
        if (c.out) {
            EXPECT_EQ(run.out, *c.out);
        }
        for (const std::string& part : c.outHas)
            EXPECT_TRUE(contains(run.out, part)) << run.out;
        if (c.err) {
            EXPECT_EQ(run.err, *c.err);
        }
        for (const std::string& part : c.errHas)
            EXPECT_TRUE(contains(run.err, part)) << run.err;
        // Holds for all cases, including those that list just fragments in `errHas`: whatever
        // reaches standard error has to start with the program's name.
        if (!run.err.empty()) {
            EXPECT_EQ(run.err.rfind("ostrell-cli: ", 0), 0u) << run.err;
        }
        // Compared in both directions: a refused run must not leave a file behind, and a completed
        // one must have made it.
        EXPECT_EQ(fs::exists(dir.file("out.db")), c.outputMade);
        // A case without its own check holds an empty function, which tests as false; calling it
        // would throw.
        if (c.check)
            c.check(run);
        // The cases run without `--force`, so an `out.db` left here would make the next run refuse
        // because its output exists. Removing a file that was never made is not an error.
        fs::remove(dir.file("out.db"));
    }
}

// Covers a run with nothing to lose: the same rows in the output, an input that did not change,
// and the order of the three parts of standard output.
TEST(Cli, RecoversAHealthyDatabaseRowForRow)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    // Kept to compare the input byte for byte after the run; equal rows alone would not reveal a
    // rewritten page or header.
    const std::string before = readBytes(input);
    const CliRun run = runCli(dir, {"shop.db", "rescued.db"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    expectSameRows(input, dir.file("rescued.db"));
    EXPECT_EQ(readBytes(input), before);
    // The table list, then the log, then the summary.
    const size_t list = run.out.find("Tables found:\n");
    // The search text runs on into the first table's heading, so it also fixes `customers` as the
    // first table recovered.
    const size_t log = run.out.find("Database recovering started...\n\nRecovering table: customers\n");
    const size_t summary = run.out.find("\nDatabase recovering completed in ");
    ASSERT_NE(list, std::string::npos) << run.out;
    ASSERT_NE(log, std::string::npos) << run.out;
    // These three must be fatal. `npos` is the largest `size_t`, so with the summary missing, `log
    // < summary` would still hold and the order check would pass.
    ASSERT_NE(summary, std::string::npos) << run.out;
    EXPECT_TRUE(list < log && log < summary);
    // The names are padded to the longest one, `customers` with 9 letters, plus two spaces. That
    // puts five spaces after the 6 letters of `orders`.
    EXPECT_TRUE(contains(run.out, "  orders     13000\n")) << run.out;
    // A count from the middle of the copy. Its total, 13000, is the highest row id of `orders`,
    // whose rows were inserted without ids of their own and so were numbered from 1.
    EXPECT_TRUE(contains(run.out, "Recovered 12000/13000 records\n"));
    // This line belongs to `tags`, the one table made WITHOUT ROWID, which has no row ids to walk
    // through.
    EXPECT_TRUE(contains(run.out, "Table has no row ids: copying it by one scan in primary key order.\n"));
    // A run without losses must not print a warning either, such as the one about bounds that
    // could not be found.
    EXPECT_EQ(run.err, "");
}

TEST(Cli, ListPrintsTheTablesAndWritesNothing)
{
    TempDir dir;
    makeShop(dir);
    const CliRun run = runCli(dir, {"--list", "shop.db"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The whole output is compared, so no log or summary may follow the list. The number is the
    // highest row id, not a row count: `customers` has three rows but shows 40, from the ids 1, 2
    // and 40. `tags` has no row ids and shows 2, which equals its number of rows.
    EXPECT_EQ(run.out, "Tables found:\n"
                       "  Table      Max RowID\n"
                       "  customers  40\n"
                       "  orders     13000\n"
                       "  tags       2\n\n");
    // An output name is accepted together with `--list`, with status 0, but the file must not be
    // created.
    const CliRun withOutput = runCli(dir, {"--list", "shop.db", "never.db"});
    EXPECT_EQ(withOutput.exitCode, 0);
    EXPECT_FALSE(fs::exists(dir.file("never.db")));
}

TEST(Cli, ExistingOutputNeedsForce)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    // A table that the shop does not have, so that old and new content can be told apart after the
    // forced run.
    runSql(dir.file("old.db"), "CREATE TABLE precious(x); INSERT INTO precious VALUES(1);");
    const std::string old = readBytes(dir.file("old.db"));
    const CliRun refused = runCli(dir, {"shop.db", "old.db"});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_TRUE(contains(refused.err, "old.db already exists; add --force to replace it.")) << refused.err;
    // The refusal has to come before the existing file is opened for writing or emptied: not one
    // byte may differ.
    EXPECT_EQ(readBytes(dir.file("old.db")), old);

    const CliRun forced = runCli(dir, {"--force", "shop.db", "old.db"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    expectSameRows(input, dir.file("old.db"));
    // A count of 0 shows that the old file was replaced, not that the recovered tables were added
    // to it.
    EXPECT_EQ(queryText(dir.file("old.db"), "SELECT count(*) FROM sqlite_master WHERE name='precious'"), "0");
}

TEST(Cli, RefusesTheInputAsOutputEvenWithForce)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    const std::string before = readBytes(input);
    // A second name for the input, which a comparison of the path texts would not recognize.
    fs::create_symlink(input, dir.file("alias.db"));
    // The input's own name, the same path spelled differently, the link to it, and the name SQLite
    // would use for the input's rollback journal.
    for (const char* output : {"shop.db", "./shop.db", "alias.db", "shop.db-journal"}) {
        // With `--force` given, the refusal cannot come from the rule about existing outputs; it
        // has to come from the output being the input or one of its companions.
        const CliRun run = runCli(dir, {"--force", "shop.db", output});
        EXPECT_EQ(run.exitCode, 3) << output;
        EXPECT_TRUE(contains(run.err, "The output database file")) << run.err;
        // Checked after each run against the same first copy, so a change is reported with the
        // output name that caused it.
        EXPECT_EQ(readBytes(input), before) << output;
    }
    // `is_symlink` looks at the link itself and does not follow it. The refused run must not have
    // deleted the link or put a regular file in its place, which the comparison of the input's
    // bytes would not show.
    EXPECT_TRUE(fs::is_symlink(dir.file("alias.db")));
}

}  // namespace
}  // namespace ostrell::test
