// The words of the run's end: table cells measured and cut by characters, the summary's columns,
// and the plain account of what came back, what was lost and what to do next.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "engine/recovery/PlainAccount.h"
#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunText.h"

namespace ostrell::recovery {
namespace {

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    return result;
}

TEST(RunText, CellsAreMeasuredAndCutByCharacters)
{
    const std::string ellipsis = "\xE2\x80\xA6";
    struct Case {
        std::string text;
        std::size_t width;
        std::size_t characters;  // TextWidth(text)
        std::string cell;        // CellText(text, width)
        std::string middle;      // MiddleCut(text, width)
    };
    const Case cases[] = {
        {"orders", 40, 6, "orders", "orders"},
        {"\xC3\xBC"
         "ber",
         3, 4,
         "\xC3\xBC"
         "b" + ellipsis,
         "\xC3\xBC" + ellipsis + "r"},  // the two bytes of a u with umlaut count once
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 2, 3, "\xE6\x97\xA5" + ellipsis, "\xE6\x97\xA5" + ellipsis},
        {"\xF0\x9F\x98\x80!", 2, 2, "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
        // Bytes that are not UTF-8 count one each and are kept as they are.
        {"a\xFF\xC3", 40, 3, "a\xFF\xC3", "a\xFF\xC3"},
        // Control characters would break a row of the table.
        {"two\nlines\ttab", 40, 13, "two?lines?tab", "two?lines?tab"},
        {std::string(41, 'x'), 40, 41, std::string(39, 'x') + ellipsis,
         std::string(20, 'x') + ellipsis + std::string(19, 'x')},
        {std::string(40, 'x'), 40, 40, std::string(40, 'x'), std::string(40, 'x')},
        // Cut in the middle, names that differ only in their ends stay apart.
        {"orders_of_2023_kept_for_the_auditors\n_2023", 12, 42, "orders_of_2" + ellipsis,
         "orders" + ellipsis + "_2023"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextWidth(c.text), c.characters);
        EXPECT_EQ(CellText(c.text, c.width), c.cell);
        EXPECT_LE(TextWidth(CellText(c.text, c.width)), c.width);
        EXPECT_EQ(MiddleCut(c.text, c.width), c.middle);
    }
}

TEST(RunText, SummaryColumnsLineUpWhateverTheNames)
{
    RunAccount account;
    for (const std::string& name : {std::string("t"),
                                    std::string("\xC3\xBCn\xC3\xAF"
                                                "c\xC3\xB8"
                                                "d\xC3\xA9"),
                                    std::string(1000, 'n')}) {
        TableAccount table;
        table.name = name;
        table.created = true;
        table.copied = 1858722;
        account.tables.push_back(table);
    }
    const std::vector<std::string> rows = lines(SummaryTable(account));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Summary:");
    // Every table's row as wide as the others, the long name cut to 40 characters; counts are not
    // grouped.
    for (std::size_t i = 3; i < rows.size(); ++i)
        EXPECT_EQ(TextWidth(rows[i]), TextWidth(rows[2])) << rows[i];
    EXPECT_EQ(rows[2].rfind("t       ", 0), 0u) << rows[2];
    EXPECT_NE(rows[4].find(std::string(39, 'n') + "\xE2\x80\xA6  1858722"), std::string::npos) << rows[4];
    EXPECT_LT(TextWidth(rows[4]), 100u);
}

// The summary for a log that wraps: a line per table that needs no column to line up, outcome
// first, the counts that are not 0, names cleaned as in the table and cut only when very long.
TEST(RunText, SummaryLinesSayEachTableInOneLine)
{
    RunAccount account;
    TableAccount whole;
    whole.name = "q";
    whole.created = true;
    whole.copied = 1858722;
    TableAccount damaged;
    damaged.name = "orders";
    damaged.created = true;
    damaged.copied = 871;
    damaged.addedFromPages = 4086;
    damaged.placedFromOrphans = 12;
    damaged.unreadableRows = 17;
    damaged.unreadableEstimated = 17;
    damaged.pagesOfUnknownRows = 1;
    damaged.refused = 2;
    TableAccount missing;
    missing.name = "line\nbreak" + std::string(200, 'n') + "_end";
    TableAccount stopped;
    stopped.name = "s";
    stopped.created = true;
    stopped.stopped = true;
    account.tables = {whole, damaged, missing, stopped};
    account.deleted.searched = true;
    account.deleted.table = "deleted_rows";
    account.deleted.rows = 5;
    account.deleted.counts["orders"] = {{"freelist", 3}, {"free space", 2}};
    EXPECT_EQ(lines(SummaryLines(account)),
              (std::vector<std::string>{
                  "Summary:",
                  "q: whole; 1858722 copied.",
                  "orders: rows lost; 871 copied, 4086 from pages, 12 from orphan pages, about 17 unreadable, 1 "
                  "unreadable page, 2 refused, 5 deleted found.",
                  "line?break" + std::string(30, 'n') + "\xE2\x80\xA6" + std::string(35, 'n')
                      + "_end: not created; 0 copied.",
                  "s: stopped; 0 copied.",
                  "Deleted rows in deleted_rows: 5",
              }));
    EXPECT_EQ(SummaryLines(RunAccount{}), "");
}

TEST(RunText, RowIdRangesSayWhatIsKnown)
{
    EXPECT_EQ(RowidRangeText({5, 5}), "row id 5");
    EXPECT_EQ(RowidRangeText({1201, 1271}), "row ids 1201 to 1271");
    EXPECT_EQ(RowidRangeText({kLowest, 99}), "row ids up to 99");
    EXPECT_EQ(RowidRangeText({100, kHighest}), "row ids from 100");
    EXPECT_EQ(RowidRangeText({kLowest, kHighest}), "");
}

TableAccount table(const std::string& name, std::int64_t copied)
{
    TableAccount account;
    account.name = name;
    account.declarationAccepted = account.created = true;
    account.copied = copied;
    return account;
}

TEST(RunText, PlainAccountSaysWhatCameBackWhatWasLostAndWhatToDo)
{
    struct Case {
        const char* name;
        RunAccount account;
        std::vector<std::string> expected;
    };
    RunAccount healthy;
    healthy.tables = {table("a", 2), table("b", 3)};

    // A leaf lost in t (its rows between 1200 and 1272), a table not created, rows in
    // lost_and_found that fit t only, an index to rebuild elsewhere.
    RunAccount damaged;
    damaged.tables = {table("t", 49862), table("u", 0)};
    damaged.tables[0].addedFromPages = 71;
    damaged.tables[0].unreadablePages = 1;
    damaged.tables[0].pagesOfUnknownRows = 1;
    damaged.tables[0].lostRowids = {{1201, 1271}};
    damaged.tables[0].reasons = {"not a b-tree page"};
    damaged.tables[1].created = false;
    damaged.tables[1].reasons = {"near \"(\": syntax error"};
    damaged.lostAndFound = 7164;
    damaged.lostAndFoundTable = "lost_and_found";
    damaged.lostAndFoundFits = {{"t", 7000}, {"u", 12}};
    damaged.indexesToRebuild = {"t_by_name"};

    RunAccount refused;
    refused.tables = {table("c", 2)};
    refused.tables[0].refused = 3;
    refused.tables[0].lostRowids = {{kLowest, 9}, {40, 40}};
    refused.tables[0].moreLostRowids = true;
    refused.tables[0].refusedRowids = {{5, 5}, {7, 8}};
    refused.tables[0].reasons = {"NOT NULL constraint failed: c.tag"};
    refused.stopped = true;

    // Ranges say where the page pass lost what it could not read: they follow those rows, not the
    // refused ones, and are left out where they could claim rows that came back.
    RunAccount placed;
    placed.tables = {table("r", 10), table("o", 5), table("w", 7)};
    placed.tables[0].unreadableRows = 4;
    placed.tables[0].refused = 1;
    placed.tables[0].lostRowids = {{11, 19}, {30, kHighest}};
    placed.tables[1].placedFromOrphans = 20;
    placed.tables[1].placedBy = {{"index entries", 8}, {"parent page", 12}};
    placed.tables[2].placedFromOrphans = 3;
    placed.tables[1].pagesOfUnknownRows = 1;
    placed.tables[1].lostRowids = {{6, 40}};
    // Its pages' rows all came back; what it lost is rows too wide for it.
    placed.tables[2].pagesOfUnknownRows = 1;
    placed.tables[2].interiorPagesLost = 1;
    placed.tables[2].pagesExplained = true;
    placed.tables[2].keptInLostAndFound = 2;
    placed.tables[2].lostRowids = {{8, 90}};
    placed.lostAndFound = 2;
    placed.lostAndFoundTable = "lost_and_found";

    RunAccount unrecoverable;
    unrecoverable.unrecoverable = true;

    const Case cases[] = {
        {"healthy",
         healthy,
         {"Rows back in their tables: 5; 2 tables of 2 came back whole.",
          "Nothing was lost: there is nothing more to do."}},
        {"damaged",
         damaged,
         {"Rows back in their tables: 49933; 0 tables of 2 came back whole.",
          "Lost from table t: 1 page could not be read (how many rows it held is not known), with row ids "
          "1201 to 1271 (why: not a b-tree page).",
          "Table u could not be created in the new database (near \"(\": syntax error): those of its rows that could "
          "be read are in lost_and_found.",
          "Rows kept apart in lost_and_found: 7164, read from pages that no table reaches any more; they most likely "
          "belong to table t, whose columns 7000 of them fit and no other table's do.",
          "What you can do: look through lost_and_found (each row keeps its source page, row id and values c0, c1, "
          "...) and copy the rows that belong to a table into it with INSERT INTO ... SELECT; run REINDEX t_by_name "
          "where its collation is defined; look for the lost rows in an older copy of the file, if there is one."}},
        {"refused and stopped",
         refused,
         {"Rows back in their tables: 2; 0 tables of 1 came back whole.",
          "Lost from table c: 3 rows were refused by the new database, with row id 5 and row ids 7 to 8 (why: NOT "
          "NULL constraint failed: c.tag).",
          "The recovery was stopped before its end: what it had not read yet is not in the new database.",
          "What you can do: run the recovery again into a new file to get the rest."}},
        {"ranges only where the page pass could not read",
         placed,
         {"Rows back in their tables: 45; 0 tables of 3 came back whole.",
          "Put back in table o: 20 rows from pages that no table reaches any more (placed by parent page 12, index "
          "entries 8).",
          "Put back in table w: 3 rows from pages that no table reaches any more.",
          "Lost from table r: 4 rows could not be read, with row ids 11 to 19 and row ids from 30; 1 row was refused "
          "by the new database.",
          "Lost from table o: 1 page could not be read (how many rows it held is not known).",
          "Lost from table w: 2 rows had more values than the table has columns (kept whole in lost_and_found).",
          "Rows kept apart in lost_and_found: 2, read from pages that no table reaches any more.",
          "What you can do: look through lost_and_found (each row keeps its source page, row id and values c0, c1, "
          "...) and copy the rows that belong to a table into it with INSERT INTO ... SELECT; look for the lost rows "
          "in an older copy of the file, if there is one."}},
        {"unrecoverable",
         unrecoverable,
         {"No table of this file could be read, so no new database was kept.",
          "What you can do: try a copy of the file from before the damage, if there is one."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = PlainAccount(c.account);
        EXPECT_EQ(lines(text), c.expected);
        EXPECT_EQ(text.back(), '\n');
        // Counts are written as the log's own lines write them, without separators.
        EXPECT_FALSE(std::regex_search(text, std::regex("[0-9],[0-9]"))) << text;
    }
}

}  // namespace
}  // namespace ostrell::recovery
