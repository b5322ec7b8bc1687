// ostrell-cli end to end: the built executable on real database files.
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestDatabases.h"
#include "tests/engine/codec/EncryptedFixture.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

fs::path makeShop(const TempDir& dir)
{
    const fs::path file = dir.file("shop.db");
    runSql(file, "CREATE TABLE customers(id INTEGER PRIMARY KEY, name TEXT, balance REAL, photo BLOB);"
                 "INSERT INTO customers VALUES(1,'Ann',10.5,x'89504e47'),(2,'Bo''s',0.1,NULL),(40,'Cy',-3,x'');"
                 "CREATE TABLE orders(customer, item, qty);"
                 "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 13000)"
                 " INSERT INTO orders SELECT i % 40, 'item ' || i, i * 0.5 FROM s;"
                 "CREATE TABLE tags(k PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO tags VALUES('a',1),('b',2);");
    return file;
}

TEST(Cli, HelpExplainsUsageOptionsAndExitStatus)
{
    TempDir dir;
    const CliRun run = runCli(dir, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* part : {"Usage:", "INPUT OUTPUT", "--key-file FILE", "--key -", "--force", "--bound TABLE=N",
                             "--list", "Exit status:", "It is only read", "Examples:"}) {
        EXPECT_TRUE(contains(run.out, part)) << part;
    }
}

TEST(Cli, WrongUsageExitsWithThree)
{
    TempDir dir;
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"only-one.db"},
                                                         {"a.db", "b.db", "c.db"},
                                                         {"--frobnicate", "a.db", "b.db"},
                                                         {"--bound", "x", "a.db", "b.db"},
                                                         {"--key"},
                                                         {"--key", "k", "--key-file", "f", "a.db", "b.db"}};
    for (const auto& args : cases) {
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
    TempDir dir;
    const fs::path shop = makeShop(dir);
    // Three NULLs in a column whose declaration the damage made NOT NULL: the output refuses them.
    runSql(dir.file("checks.db"),
           "CREATE TABLE c(x, tag); INSERT INTO c VALUES(1,'a'),(-1,NULL),(2,'b'),(-2,NULL),(-3,NULL);"
           "PRAGMA writable_schema=ON;"
           "UPDATE sqlite_master SET sql='CREATE TABLE c(x, tag NOT NULL)' WHERE name='c';");
    fs::create_directory(dir.file("keys"));
    std::ofstream(dir.file("nul.key"), std::ios::binary) << std::string("open\0sesame\n", 12);
    std::ofstream(dir.file("empty.key"), std::ios::binary) << "\n";
    // The bound is 65536 bytes: a key that long is still a key, one line end or not behind it.
    const std::string longest(65536, 'k');
    std::ofstream(dir.file("longest.key"), std::ios::binary) << longest << "\r\n";
    std::ofstream(dir.file("long.key"), std::ios::binary) << std::string(70 * 1024, 'k');
    const std::string usage = "\nusage: ostrell-cli ";
    const std::string shopBytes = readBytes(shop);

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::optional<std::string> out;  // all of standard output
        std::vector<std::string> outHas;
        std::optional<std::string> err;  // all of standard error
        std::vector<std::string> errHas;
        bool outputMade;
        std::string stdinText = "";
        std::function<void(const CliRun&)> check = nullptr;
    };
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
             EXPECT_EQ(run.out.rfind("Summary:\n", 0), 0u) << run.out;
             EXPECT_FALSE(contains(run.out, "Recovering table:")) << run.out;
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
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(dir, c.args, c.stdinText);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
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
        if (!run.err.empty()) {
            EXPECT_EQ(run.err.rfind("ostrell-cli: ", 0), 0u) << run.err;
        }
        EXPECT_EQ(fs::exists(dir.file("out.db")), c.outputMade);
        if (c.check)
            c.check(run);
        fs::remove(dir.file("out.db"));
    }
}

TEST(Cli, RecoversAHealthyDatabaseRowForRow)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    const std::string before = readBytes(input);
    const CliRun run = runCli(dir, {"shop.db", "rescued.db"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    expectSameRows(input, dir.file("rescued.db"));
    EXPECT_EQ(readBytes(input), before);
    // The table list, then the log, then the summary.
    const size_t list = run.out.find("Tables found:\n");
    const size_t log = run.out.find("Database recovering started...\n\nRecovering table: customers\n");
    const size_t summary = run.out.find("\nDatabase recovering completed in ");
    ASSERT_NE(list, std::string::npos) << run.out;
    ASSERT_NE(log, std::string::npos) << run.out;
    ASSERT_NE(summary, std::string::npos) << run.out;
    EXPECT_TRUE(list < log && log < summary);
    EXPECT_TRUE(contains(run.out, "  orders     13000\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "Recovered 12000/13000 records\n"));
    EXPECT_TRUE(contains(run.out, "Table has no row ids: copying it by one scan in primary key order.\n"));
    EXPECT_EQ(run.err, "");
}

TEST(Cli, ListPrintsTheTablesAndWritesNothing)
{
    TempDir dir;
    makeShop(dir);
    const CliRun run = runCli(dir, {"--list", "shop.db"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Tables found:\n"
                       "  Table      Max RowID\n"
                       "  customers  40\n"
                       "  orders     13000\n"
                       "  tags       2\n\n");
    const CliRun withOutput = runCli(dir, {"--list", "shop.db", "never.db"});
    EXPECT_EQ(withOutput.exitCode, 0);
    EXPECT_FALSE(fs::exists(dir.file("never.db")));
}

TEST(Cli, ExistingOutputNeedsForce)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    runSql(dir.file("old.db"), "CREATE TABLE precious(x); INSERT INTO precious VALUES(1);");
    const std::string old = readBytes(dir.file("old.db"));
    const CliRun refused = runCli(dir, {"shop.db", "old.db"});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_TRUE(contains(refused.err, "old.db already exists; add --force to replace it.")) << refused.err;
    EXPECT_EQ(readBytes(dir.file("old.db")), old);

    const CliRun forced = runCli(dir, {"--force", "shop.db", "old.db"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    expectSameRows(input, dir.file("old.db"));
    EXPECT_EQ(queryText(dir.file("old.db"), "SELECT count(*) FROM sqlite_master WHERE name='precious'"), "0");
}

TEST(Cli, RefusesTheInputAsOutputEvenWithForce)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    const std::string before = readBytes(input);
    fs::create_symlink(input, dir.file("alias.db"));
    for (const char* output : {"shop.db", "./shop.db", "alias.db", "shop.db-journal"}) {
        const CliRun run = runCli(dir, {"--force", "shop.db", output});
        EXPECT_EQ(run.exitCode, 3) << output;
        EXPECT_TRUE(contains(run.err, "The output database file")) << run.err;
        EXPECT_EQ(readBytes(input), before) << output;
    }
    EXPECT_TRUE(fs::is_symlink(dir.file("alias.db")));
}

// An input named or linked as one of the output's companions would be deleted or overwritten by
// the copy; an output that is no regular file is not deleted to make room. Both are refused, also
// with --force, and nothing at either place changes.
TEST(Cli, NeverHarmsTheInputNorWhatStandsAtTheOutputsPlace)
{
    struct Case {
        std::string input;
        std::string output;
        std::function<void(const TempDir&)> setUp;  // after the shop is written to `input`
        std::string line;
    };
    const auto socketAt = [](const fs::path& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    };
    const std::string anotherPlace = " Please choose another location for the output database.\n";
    const Case cases[] = {
        {"data.db-journal", "data.db", [](const TempDir&) {},
         "ostrell-cli: The output database file data.db belongs to the input database file data.db-journal.\n"},
        {"data.db-wal", "data.db", [](const TempDir&) {},
         "ostrell-cli: The output database file data.db belongs to the input database file data.db-wal.\n"},
        {"real.db-shm", "link.db",
         [](const TempDir& d) {
             std::ofstream(d.file("real.db")) << "old output";
             fs::create_symlink("real.db", d.file("link.db"));
         },
         "ostrell-cli: The output database file link.db belongs to the input database file real.db-shm.\n"},
        {"shop.db", "out.db", [](const TempDir& d) { fs::create_hard_link(d.file("shop.db"), d.file("out.db-wal")); },
         "ostrell-cli: The output database file out.db belongs to the input database file shop.db.\n"},
        {"shop.db", "pipe.db", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("pipe.db").c_str(), 0600), 0); },
         "ostrell-cli: The output database file pipe.db is not a regular file: it is a named pipe." + anotherPlace},
        {"shop.db", "folder.db", [](const TempDir& d) { fs::create_directory(d.file("folder.db")); },
         "ostrell-cli: The output database file folder.db is not a regular file: it is a folder." + anotherPlace},
        {"shop.db", "socket.db", [&](const TempDir& d) { socketAt(d.file("socket.db")); },
         "ostrell-cli: The output database file socket.db is not a regular file: it is a socket." + anotherPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input + " -> " + c.output);
        TempDir dir;
        fs::rename(makeShop(dir), dir.file(c.input));
        c.setUp(dir);
        const std::string before = readBytes(dir.file(c.input));
        const fs::file_type outputType = fs::symlink_status(dir.file(c.output)).type();
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{c.input, c.output}, std::vector<std::string>{"--force", c.input, c.output}}) {
            const CliRun run = runCli(dir, args);
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, c.line);
            EXPECT_EQ(readBytes(dir.file(c.input)), before);
            EXPECT_EQ(fs::symlink_status(dir.file(c.output)).type(), outputType);
        }
    }
}

// The input's companions are those of the file it links to, which SQLite opens: none of them
// may become the output, even with --force.
TEST(Cli, RefusesTheCompanionsOfTheFileTheInputLinksTo)
{
    TempDir dir;
    const fs::path real = makeShop(dir);
    fs::create_directory(dir.file("data"));
    fs::rename(real, dir.file("data/real.db"));
    fs::create_symlink("data/real.db", dir.file("alias.db"));
    fs::create_directory_symlink("data", dir.file("shortcut"));
    // Another program has the input open in WAL mode: its newest rows live only in the -wal.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("data/real.db").c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "INSERT INTO customers VALUES(41,'Di',7,NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string walBefore = readBytes(dir.file("data/real.db-wal"));
    ASSERT_FALSE(walBefore.empty());

    struct Case {
        std::string input;
        std::string output;
        std::string message;
    };
    const Case cases[] = {
        {"alias.db", "data/real.db-wal",
         "The output database file real.db-wal belongs to the input database file alias.db."},
        {"alias.db", "data/real.db-shm",
         "The output database file real.db-shm belongs to the input database file alias.db."},
        {"alias.db", "data/real.db-journal",
         "The output database file real.db-journal belongs to the input database file alias.db."},
        {"shortcut/real.db", "data/real.db-wal",
         "The output database file real.db-wal belongs to the input database file real.db."},
        {"data/real.db", "shortcut/real.db-wal",
         "The output database file real.db-wal belongs to the input database file real.db."},
        {"alias.db", "data/real.db", "The output database file real.db is the input database file alias.db."},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(dir, {"--force", c.input, c.output});
        EXPECT_EQ(run.exitCode, 3) << c.input << " -> " << c.output;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
        EXPECT_EQ(readBytes(dir.file("data/real.db-wal")), walBefore) << c.output;
    }
    EXPECT_FALSE(fs::exists(dir.file("data/real.db-journal")));
    sqlite3_close(writer);
    EXPECT_EQ(queryText(dir.file("data/real.db"), "SELECT name FROM customers WHERE id=41"), "Di");
}

// Only regular files are opened; of those, the ones whose bytes are plainly no database are not
// said to be encrypted.
TEST(Cli, RefusesInputsThatAreNoDatabaseFile)
{
    TempDir dir;
    fs::create_directory(dir.file("folder.db"));
    ASSERT_EQ(::mkfifo(dir.file("pipe.db").c_str(), 0600), 0);
    std::ofstream(dir.file("notes.txt")) << std::string(3000, 'n');
    std::ofstream(dir.file("zeros.db"), std::ios::binary) << std::string(32768, '\0');
    {
        std::ofstream csv(dir.file("accounts.csv"));
        for (int i = 0; i < 400; ++i)
            csv << i << ",\"Name " << i * 7919 % 1000 << "\"," << i * 31 << ".5\n";
    }
    {
        std::string noise(8192, '\0');
        unsigned state = 12345;
        for (char& c : noise)
            c = static_cast<char>((state = state * 1103515245u + 12345u) >> 23);
        std::ofstream(dir.file("noise.db"), std::ios::binary) << noise;
    }
    struct Case {
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {"folder.db", "Database file folder.db is not a regular file: it is a folder."},
        // A path that ends in a separator is named as typed.
        {"folder.db/", "Database file folder.db/ is not a regular file: it is a folder."},
        {"pipe.db", "Database file pipe.db is not a regular file: it is a named pipe."},
        {"/dev/null", "Database file null is not a regular file: it is a device."},
        {"notes.txt", "Database file notes.txt is not a database."},
        {"accounts.csv", "Database file accounts.csv is not a database."},
        {"zeros.db", "Database file zeros.db is not a database."},
        {"noise.db", "Database file noise.db seems encrypted. Please provide a valid encryption key."},
    };
    for (const Case& c : cases) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{c.input, "out.db"}, std::vector<std::string>{"--list", c.input}}) {
            const CliRun run = runCli(dir, args);
            EXPECT_EQ(run.exitCode, 3) << ::testing::PrintToString(args);
            EXPECT_TRUE(contains(run.err, c.message)) << ::testing::PrintToString(args) << ": " << run.err;
            EXPECT_FALSE(fs::exists(dir.file("out.db")));
        }
    }
}

// Another program in the middle of a rollback-mode transaction: the console waits a few seconds,
// then gives up with a clear message.
TEST(Cli, InputHeldByAnotherProgramIsInUse)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(input.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; DELETE FROM orders;", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"shop.db", "out.db"}, std::vector<std::string>{"--list", "shop.db"}}) {
        const CliRun run = runCli(dir, args);
        EXPECT_EQ(run.exitCode, 3) << ::testing::PrintToString(args);
        EXPECT_TRUE(contains(run.err, "Database file shop.db is in use by another program.")) << run.err;
        EXPECT_FALSE(contains(run.err, "corrupted")) << run.err;
        EXPECT_FALSE(fs::exists(dir.file("out.db")));
    }
    ASSERT_EQ(sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    const CliRun after = runCli(dir, {"shop.db", "out.db"});
    EXPECT_EQ(after.exitCode, 0) << after.err;
    expectSameRows(input, dir.file("out.db"));
}

TEST(Cli, UnreadableInputExitsWithThree)
{
    TempDir dir;
    std::ofstream(dir.file("notes.txt")) << std::string(2000, 'n');
    const CliRun missing = runCli(dir, {"gone.db", "out.db"});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(contains(missing.err, "ostrell-cli: Unable to open database file gone.db. ")) << missing.err;
    const CliRun text = runCli(dir, {"notes.txt", "out.db"});
    EXPECT_EQ(text.exitCode, 3);
    EXPECT_TRUE(contains(text.err, "ostrell-cli: Database file notes.txt is not a database. ")) << text.err;
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
    const CliRun folder = runCli(dir, {"--force", "notes.txt", "no/such/folder/out.db"});
    EXPECT_EQ(folder.exitCode, 3);
}

// SQLite says "unable to open database file" for every reason: the system's own is told instead.
TEST(Cli, OpenErrorsSayWhy)
{
    TempDir dir;
    makeShop(dir);
    fs::copy_file(dir.file("shop.db"), dir.file("locked.db"));
    fs::permissions(dir.file("locked.db"), fs::perms::none);
    fs::create_symlink("loop.db", dir.file("loop.db"));
    // Every part a valid name, the whole longer than SQLite takes.
    const std::string deep = std::string(200, 'x') + "/" + std::string(200, 'y') + "/" + std::string(200, 'z');
    // A name the file system takes, but not with "-journal" added.
    const std::string wide = std::string(250, 'w');
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
        bool needsPermissions = false;
    };
    const Case cases[] = {
        {"missing input", {"gone.db", "out.db"}, "Unable to open database file gone.db. No such file or directory"},
        {"unreadable input",
         {"locked.db", "out.db"},
         "Unable to open database file locked.db. Permission denied",
         true},
        {"input in a link loop",
         {"loop.db", "out.db"},
         "Unable to open database file loop.db. Too many levels of symbolic links"},
        {"input name too long",
         {deep, "out.db"},
         "Unable to open database file " + std::string(200, 'z') + ". File name too long"},
        {"output journal name too long",
         {"shop.db", wide},
         "Unable to create database file " + wide + ". File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && geteuid() == 0)
            continue;  // root reads every file
        const CliRun run = runCli(dir, c.args);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.err, "ostrell-cli: " + c.err + "\n");
        EXPECT_FALSE(fs::exists(dir.file("out.db")));
        EXPECT_FALSE(fs::exists(dir.file(wide)));
    }
    fs::permissions(dir.file("locked.db"), fs::perms::owner_all);
}

TEST(Cli, UnreadableTableListRemovesTheOutput)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    overwriteBytes(input, 100, 3996, 0xFF);
    fs::resize_file(input, 4096);  // no page left that looks like a database page
    const CliRun run = runCli(dir, {"shop.db", "out.db"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(contains(run.err, "Database is severely corrupted and Ostrell is not able to retrieve tables."));
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
}

TEST(Cli, DatabaseWithoutTablesHasNothingToRecover)
{
    TempDir dir;
    runSql(dir.file("views.db"), "CREATE VIEW v AS SELECT 1;");
    const CliRun run = runCli(dir, {"views.db", "out.db"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(contains(run.err, "Database file views.db holds no tables to recover.")) << run.err;
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
}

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
    std::string argv0 = OSTRELL_CLI_PATH;
    std::string a1 = "in.db";
    std::string a2 = "out.db";
    char* argv[] = {argv0.data(), a1.data(), a2.data(), nullptr};
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fdOut < 0 || chdir(dir.path().c_str()) != 0)
            _exit(127);
        dup2(fdOut, 1);
        execv(argv[0], argv);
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
    std::string argv0 = OSTRELL_CLI_PATH;
    std::string a1 = "--key";
    std::string a2 = "-";
    std::string a3 = "in.db";
    std::string a4 = "out.db";
    char* argv[] = {argv0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(dir.path().c_str()) != 0)
            _exit(127);
        execv(argv[0], argv);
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
    std::vector<std::string> argv{OSTRELL_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (auto& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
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
        execv(pointers[0], pointers.data());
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
