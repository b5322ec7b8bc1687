// One count of what the user lost or must look at, told alike by the exit status, the last line,
// the summary table and the JSON report, over runs of every kind: a healthy file, a leaf lost, a
// table back whole from its pages, rows kept in lost_and_found, a refused declaration, records
// wider than their declaration. The plain account after the last line tells the same story, and the
// log keeps its own lines around it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kPageSize = 1024;

// t: 3000 rows on 1 KiB pages, a root above interior pages above the leaves.
void writeThreeLevels(const fs::path& file)
{
    runSql(file, "PRAGMA page_size=1024; CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
                 "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 3000)"
                 " INSERT INTO t SELECT i, printf('row %05d of the table', i), i / 7.0 FROM k;");
}

int64_t pageOf(const fs::path& file, const std::string& sql) { return std::stoll(queryText(file, sql)); }

struct Case {
    const char* name;
    std::function<void(const fs::path& input)> make;
    const char* table;    // the table whose outcome is checked
    const char* outcome;  // its outcome in the report and in the summary table
    int64_t errors;       // -1: at least one, how many not fixed here
    int64_t lostAndFound;
    const char* account;     // a line the plain account holds
    bool estimated = false;  // the table's lost rows are counted from a leaf's cell count
};

const Case kCases[] = {
    {"healthy", writeThreeLevels, "t", "whole", 0, 0, "Nothing was lost: there is nothing more to do."},
    {"a leaf lost",
     [](const fs::path& input) {
         writeThreeLevels(input);
         overwritePage(input,
                       pageOf(input, "SELECT pageno FROM dbstat WHERE name='t' AND pagetype='leaf' "
                                     "ORDER BY path LIMIT 1 OFFSET 20"),
                       kPageSize, 0);
     },
     "t", "rows lost", -1, 0, "What you can do: look for the lost rows in an older copy of the file, if there is one."},
    // A leaf whose cell count runs its pointer array past the page and whose first pointer is
    // gone: no pointer holds, so its rows are counted from its cell count, said as an estimate.
    {"a leaf whose cells cannot be read",
     [](const fs::path& input) {
         writeThreeLevels(input);
         const int64_t leaf = pageOf(input, "SELECT pageno FROM dbstat WHERE name='t' AND pagetype='leaf' "
                                            "ORDER BY path LIMIT 1 OFFSET 20");
         overwriteBytes(input, (leaf - 1) * kPageSize + 3, 2, 0xff);
         overwriteBytes(input, (leaf - 1) * kPageSize + 8, 2, 0);
     },
     "t", "rows lost", -1, 0, "What you can do: look for the lost rows in an older copy of the file, if there is one.",
     true},
    // Every leaf intact under a zeroed root: every row comes back, from pages no tree reaches.
    {"a table back whole from its pages",
     [](const fs::path& input) {
         writeThreeLevels(input);
         overwritePage(input, pageOf(input, "SELECT rootpage FROM sqlite_master WHERE name='t'"), kPageSize, 0);
     },
     "t", "whole", 0, 0,
     "Put back in table t: 3000 rows from pages that no table reaches any more (placed by record shape 3000)."},
    // Two tables of one shape, the root of the first zeroed: its leaves fit both, so their rows
    // are kept in lost_and_found; each of them counts, and so does the page of unknown rows.
    {"rows in lost_and_found",
     [](const fs::path& input) {
         runSql(input, "PRAGMA page_size=1024; CREATE TABLE p(t TEXT); CREATE TABLE q(t TEXT);"
                       "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 2000)"
                       " INSERT INTO p(rowid, t) SELECT i, printf('p%05d', i) FROM k;"
                       "INSERT INTO q(rowid, t) VALUES(1000000, 'q');");
         overwritePage(input, pageOf(input, "SELECT rootpage FROM sqlite_master WHERE name='p'"), kPageSize, 0);
     },
     "p", "rows lost", 2001, 2000,
     "Rows kept apart in lost_and_found: 2000, read from pages that no table reaches any more."},
    // A declaration that holds a second statement is not run: the table is not created, its rows
    // are kept in lost_and_found, and it counts as those rows.
    {"a refused declaration",
     [](const fs::path& input) {
         runSql(input, "CREATE TABLE r(a); INSERT INTO r VALUES(1), (2), (3); PRAGMA writable_schema=ON;"
                       "UPDATE sqlite_master SET sql='CREATE TABLE r(a); CREATE TABLE evil(x)' WHERE name='r';");
     },
     "r", "not created", 3, 3,
     "Table r could not be created in the new database (more than one statement): those of its rows that could be "
     "read are in lost_and_found."},
    // Read from the pages (the header's magic text is gone): the two records written after a
    // column was added hold a field more than the declaration, which lost that column again.
    {"extra fields",
     [](const fs::path& input) {
         runSql(input,
                "CREATE TABLE t(a, b); INSERT INTO t VALUES(1, 'one'), (2, 'two');"
                "ALTER TABLE t ADD COLUMN c; INSERT INTO t VALUES(3, 'three', 3.5), (4, NULL, 'four');"
                "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='CREATE TABLE t(a, b)' WHERE name='t';");
         overwriteBytes(input, 0, 16, 0);
     },
     "t", "rows lost", 2, 2,
     "Lost from table t: 2 rows had more values than the table has columns (kept whole in lost_and_found) (why: "
     "records with more values than the table has columns, kept in lost_and_found)."},
};

TEST(CliCounts, StatusLastLineSummaryAndReportAgree)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir.file("in.db"));
        const std::string before = readBytes(dir.file("in.db"));
        const CliRun run = runCli(dir, {"--report", "report.json", "in.db", "out.db"});
        const Json report = Json::parse(readBytes(dir.file("report.json")), nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << run.err;

        const int64_t errors = report.at("errors");
        if (c.errors >= 0)
            EXPECT_EQ(errors, c.errors) << run.out;
        else
            EXPECT_GE(errors, 1) << run.out;
        EXPECT_EQ(report.at("lost_and_found"), c.lostAndFound) << run.out;
        // No loss with status 0, no status 1 without a loss; the report's outcome says the same.
        EXPECT_EQ(run.exitCode, errors > 0 ? 1 : 0) << run.err;
        EXPECT_EQ(report.at("outcome"), errors > 0 ? "recovered with losses" : "recovered");
        const std::string last = errors > 0
                                     ? "Database recovering completed with " + std::to_string(errors) + " errors.\n"
                                     : "Database recovering completed in ";
        // The closing message; only the plain account follows it.
        const size_t closing = run.out.rfind("\nDatabase recovering completed");
        ASSERT_NE(closing, std::string::npos) << run.out;
        EXPECT_EQ(run.out.compare(closing + 1, last.size(), last), 0) << run.out;
        EXPECT_EQ(run.out.find("Database recovering", closing + 1 + last.size()), std::string::npos) << run.out;

        // The plain account follows: rows back as the report counts them, the case's own words,
        // and nothing to do only when nothing was lost.
        const std::string account = run.out.substr(run.out.find('\n', closing + 1) + 1);
        int64_t back = 0;
        for (const Json& entry : report.at("tables"))
            if (entry.at("outcome") != "not created")
                back += entry.at("copied").get<int64_t>() + entry.at("added_from_pages").get<int64_t>()
                        + entry.at("placed_from_orphan_pages").get<int64_t>();
        EXPECT_EQ(account.rfind("\nRows back in their tables: " + std::to_string(back) + "; ", 0), 0u) << account;
        EXPECT_NE(account.find(std::string("\n") + c.account + "\n"), std::string::npos) << account;
        EXPECT_EQ(account.find("\nNothing was lost: there is nothing more to do.\n") != std::string::npos, errors == 0)
            << account;
        // The log's own lines stand whole, on lines of their own, as before; a table not created ends
        // its block with the reason.
        const bool created = std::string(c.outcome) != "not created";
        for (const char* pattern :
             {"^Database recovering started\\.\\.\\.$", "^Recovering table: [a-z]+$", "^Maximum rowid value: [0-9]+$",
              "^Table declaration: CREATE TABLE [a-z]+\\(.*$",
              created ? "^Table recovered in [0-9]*\\.[0-9]{2} seconds\\.$" : "^Table not created\\. Why: .+\\.$",
              "^Database recovering finished in [0-9]*\\.[0-9]{2} seconds\\.$"})
            EXPECT_TRUE(std::regex_search(run.out, std::regex(pattern, std::regex::multiline))) << pattern << run.out;

        const Json* table = nullptr;
        for (const Json& entry : report.at("tables"))
            if (entry.at("name") == c.table)
                table = &entry;
        ASSERT_NE(table, nullptr) << report.dump(2);
        EXPECT_EQ(table->at("outcome"), c.outcome) << table->dump();
        EXPECT_EQ(table->at("unreadable_rows_estimated").get<int64_t>() > 0, c.estimated) << table->dump();
        if (c.estimated) {
            EXPECT_EQ(table->at("unreadable_rows_estimated"), table->at("unreadable_rows")) << table->dump();
            EXPECT_EQ(errors, table->at("unreadable_rows").get<int64_t>()) << table->dump();
            EXPECT_GT(errors, 1) << "a leaf holds more than one row";
        }
        // The summary table's line of the table ends in the same outcome.
        const std::string line = std::string("\n") + c.table + "  ";
        const size_t at = run.out.rfind(line);
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string summaryLine = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
        EXPECT_EQ(summaryLine.substr(summaryLine.size() - std::string(c.outcome).size()), c.outcome) << summaryLine;
        EXPECT_EQ(readBytes(dir.file("in.db")), before) << "the input is never written";
    }
}

}  // namespace
}  // namespace ostrell::test
