/*
 * Checks what a walk over a damaged file returns against the rows of its healthy twin, and writes
 * healthy files to start from. The check converts each healthy row to the walk's own row type,
 * compares the two by row id, and then uses the damage report to decide which missing rows are
 * excusable. Mismatches are recorded as test failures without ending the walk, so one run reports
 * them for every table. The file writer sends its SQL through a helper that reports errors in the
 * same way.
 */
#include "SalvageDamageSupport.h"

#include <gtest/gtest.h>

#include <set>

#include "SalvageTestSupport.h"
#include "engine/salvage/TableRows.h"

namespace fs = std::filesystem;

namespace ostrell::salvage::test {
namespace {

Row fromCorpus(std::int64_t rowid, const corpus::Row& source)
{
    Row row;
    row.rowid = rowid;
    for (const corpus::FieldValue& value : source) {
        Field f;
        switch (value.type) {
        case SQLITE_INTEGER:
            f.kind = ostrell::KindInteger;
            f.integer = value.integer;
            break;
        case SQLITE_FLOAT:
            f.kind = ostrell::KindReal;
            f.real = value.real;
            break;
        case SQLITE_TEXT:
            f.kind = ostrell::KindText;
            f.bytes = value.bytes;
            break;
        case SQLITE_BLOB:
            f.kind = ostrell::KindBlob;
            f.bytes = value.bytes;
            break;
        // A NULL lands here and leaves the Field as it was constructed.
        default: break;
        }
        row.fields.push_back(std::move(f));
    }
    return row;
}

}  // namespace

std::uint64_t expectIntactRowsBack(PageSource& source, const fs::path& healthy, const corpus::FileLayout& layout,
                                   const corpus::DamageReport& report, const std::vector<TableShape>& shapes)
{
    TableRows reader(source);
    std::uint64_t lostEverywhere = 0;
    for (const TableShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // at() throws when the layout has no table of this name, so shapes must match the corpus.
        const corpus::TableLayout& table = layout.tables.at(shape.name);
        WalkStats stats;
        std::vector<Row> rows =
            walkedRows(reader, source.textEncoding(), table.rootPage, true, stats, shape.rowidColumn);
        const auto original = corpus::ReadRowsByRowid(healthy, shape.name);

        std::set<std::int64_t> seen;
        for (Row& row : rows) {
            // SQLite may store an integral real such as 5.0 as the integer 5 in a REAL column, so
            // the value is converted before it is compared with what SQLite returned.
            if (shape.realColumn >= 0)
                applyRealAffinity(row.fields.at(std::size_t(shape.realColumn)));
            EXPECT_TRUE(seen.insert(row.rowid).second) << "row id read twice: " << row.rowid;
            const auto it = original.find(row.rowid);
            if (it == original.end()) {
                ADD_FAILURE() << "invented row " << describe(row);
                continue;
            }
            const Row expected = fromCorpus(it->first, it->second);
            EXPECT_TRUE(sameRow(expected, row)) << "expected " << describe(expected) << ", read " << describe(row);
        }
        std::uint64_t lost = 0;
        for (const auto& [rowid, pages] : table.rowPages) {
            bool intact = true;
            // A row counts as intact only if each of its pages is undamaged and still inside the
            // file. With 8 pages left, a row on pages 3 and 9 may be lost even if the report names
            // neither.
            for (std::uint32_t page : pages)
                intact = intact && !report.pages.count(page) && page <= source.pageCount();
            // Presence is judged by row id alone; wrong values were already reported in the loop
            // above.
            if (!seen.count(rowid)) {
                ++lost;
                EXPECT_FALSE(intact) << "row " << rowid << " lies on intact pages only but did not come back";
            }
        }
        lostEverywhere += lost;
        // An honest account: lost rows never go unmentioned.
        if (lost > 0) {
            // Either an incomplete walk or a repeated page counts as having mentioned the loss.
            EXPECT_TRUE(!stats.complete() || stats.repeatedPages > 0) << lost << " rows lost silently";
        } else {
            EXPECT_EQ(stats.rowsDecoded, original.size());
        }
    }
    return lostEverywhere;
}

void execOrFail(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (message ? message : "");
    // SQLite allocated the message, so SQLite frees it; on success it is null and this does
    // nothing.
    sqlite3_free(message);
}

// A healthy file of a chosen geometry: "items" (no integer key, many leaves under an interior page),
// "notes" (integer key, long texts on overflow pages), and `extraTables` small tables with long
// CREATE texts, so that the schema spans several pages when there are many.
void writeDatabase(const fs::path& file, int pageSize, const char* encoding, int reserved, int extraTables)
{
    fs::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    if (reserved) {
        // A copy, because SQLite writes the previous setting back through the pointer.
        int bytes = reserved;
        EXPECT_EQ(sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &bytes), SQLITE_OK);
    }
    // Page size and encoding are fixed once the database has content, so these run before the
    // first CREATE TABLE.
    execOrFail(db, "PRAGMA page_size = " + std::to_string(pageSize) + "; PRAGMA encoding = '" + encoding
                       + "'; PRAGMA journal_mode = DELETE; PRAGMA secure_delete = OFF;");
    execOrFail(db, "BEGIN; CREATE TABLE items(a, b, c); CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);");
    for (int t = 0; t < extraTables; ++t)
        execOrFail(db, "CREATE TABLE extra_" + std::to_string(t)
                           + "(first_column_with_a_long_name TEXT, "
                             "second_column_with_a_long_name INTEGER, third_column_with_a_long_name BLOB);");
    // Column c cycles by k: 3 gives the real 0.75, 4 a blob of 4 bytes, 5 a NULL. The blobs are 1,
    // 4 or 7 bytes long, never empty, since k % 3 is 1 there. The note texts grow from 797 to 4580
    // characters. The COMMIT closes the transaction opened before the tables were created.
    execOrFail(db, "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 600) "
                   "INSERT INTO items SELECT k, 'item ' || k || ' \xc3\xbc\xe2\x82\xac', "
                   "CASE k % 3 WHEN 0 THEN k * 0.25 WHEN 1 THEN randomblob(k % 9) ELSE NULL END FROM n;"
                   "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40) "
                   "INSERT INTO notes(body) SELECT printf('%.*c', 700 + k * 97, 'n') FROM n; COMMIT;");
    sqlite3_close(db);
}

}  // namespace ostrell::salvage::test
