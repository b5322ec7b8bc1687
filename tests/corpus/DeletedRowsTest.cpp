// Deleted and overwritten rows brought back into deleted_rows, measured on files whose deleted
// rows are known: every row reported must be one the file held and lost (precision), and the rows
// whose bytes survive must come back (recall). The figures are printed per source and per case.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DeletedRowsGenerator.h"
#include "PlannedRecovery.h"
#include "TestDatabases.h"
#include "cli/RunReport.h"
#include "engine/Database.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// One row of deleted_rows as readDeletedRows returns it. hasTable and hasRowid record whether
// those columns were non-NULL, so an absent row id is not mistaken for row id 0.
struct Reported {
    bool hasTable = false;
    std::string table;
    std::string source;
    bool hasRowid = false;
    std::int64_t rowid = 0;
    std::string record;
    bool committed = true;
    std::vector<salvage::Field> fields;
};

// Copies by the value's stored type, not the column's declared one, so the field can be compared
// with what was written. A NULL matches no case above the default and leaves the field as
// constructed.
salvage::Field fieldOf(sqlite3_stmt* statement, int column)
{
    salvage::Field field;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        field.kind = KindInteger;
        field.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        field.kind = KindReal;
        field.real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        field.kind = sqlite3_column_type(statement, column) == SQLITE_TEXT ? KindText : KindBlob;
        // SQLite hands back a null pointer for a zero-length blob, hence the empty literal. The
        // length comes from sqlite3_column_bytes, so zero bytes inside a value are kept.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        field.bytes.assign(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(statement, column)));
        break;
    }
    default: break;
    }
    return field;
}

// Strict equality: integer 1 and real 1.0 differ by kind, and rows of different lengths differ
// even if the extra fields are NULL.
bool sameFields(const std::vector<salvage::Field>& a, const std::vector<salvage::Field>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Reals are compared by their bits, so 0.0 and -0.0 differ while a NaN equals a copy of
        // itself. The numeric members are looked at just for their own kind.
        if (a[i].kind != b[i].kind || a[i].bytes != b[i].bytes
            || (a[i].kind == KindInteger && a[i].integer != b[i].integer)
            || (a[i].kind == KindReal && std::memcmp(&a[i].real, &b[i].real, sizeof(double)) != 0))
            return false;
    }
    return true;
}

// Reads the table by column position, so a change to its layout must be followed here: 0 table, 1
// source, 4 row id, 5 record, 7 committed, 8 field count, values from 9. The key statement runs
// before the first query, since an encrypted output cannot be read without it. On failure `error`
// is set and the list is empty, which lets the caller tell failure from a table without rows.
std::vector<Reported> readDeletedRows(const fs::path& output, const std::string& keyStatement, std::string& error)
{
    std::vector<Reported> rows;
    Database db(output.string());
    if (!db.open() || (!keyStatement.empty() && !db.execute(keyStatement))) {
        error = "cannot open the output";
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "SELECT * FROM deleted_rows", -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db.handle());
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Reported row;
        row.hasTable = sqlite3_column_type(statement, 0) != SQLITE_NULL;
        if (row.hasTable)
            row.table = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        row.source = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        row.hasRowid = sqlite3_column_type(statement, 4) != SQLITE_NULL;
        // A NULL row id reads as 0 here; matchOf consults hasRowid before comparing it.
        row.rowid = sqlite3_column_int64(statement, 4);
        row.record = reinterpret_cast<const char*>(sqlite3_column_text(statement, 5));
        row.committed = sqlite3_column_int(statement, 7) != 0;
        // The count tells the row's own fields from the unused columns after them. With a count of
        // 2, columns 9 and 10 are read; reading further would add NULLs and make sameFields fail
        // on size.
        const int count = sqlite3_column_int(statement, 8);
        for (int i = 0; i < count; ++i)
            row.fields.push_back(fieldOf(statement, 9 + i));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

// The lost row `row` is, or -1: same values, the same row id when it kept one, the table the row
// belonged to when it names one (none for a dropped table's rows), and committed alike.
int matchOf(const Reported& row, const std::vector<GoneRow>& gone)
{
    // The first match wins, so reports that fit several identical lost rows give the same index
    // and count once in the caller's set of found rows.
    for (std::size_t i = 0; i < gone.size(); ++i) {
        const GoneRow& g = gone[i];
        if (!sameFields(row.fields, g.fields) || (row.hasRowid && row.rowid != g.rowid) || row.committed != g.committed)
            continue;
        if (row.hasTable ? row.table == g.table : true)
            return static_cast<int>(i);
    }
    return -1;
}

// Appends `value` as a SQLite varint: groups of seven bits, collected lowest first and written
// highest first, with the top bit set on all but the last byte. 300 splits into 0x2c and 0x02 and
// is written as 82 2c. The do loop makes zero one byte rather than none.
void putVarint(std::string& out, std::uint64_t value)
{
    unsigned char bytes[10];
    int n = 0;
    do {
        bytes[n++] = static_cast<unsigned char>(value & 0x7f);
        value >>= 7;
    } while (value != 0 && n < 9);
    for (int i = n - 1; i >= 0; --i)
        out += static_cast<char>(bytes[i] | (i > 0 ? 0x80 : 0));
}

// The cell the row had on its page (payload size, row id, record), as SQLite writes it.
std::string cellOf(const GoneRow& row)
{
    // A record lists the serial types of all its fields before the first value, so the two parts
    // are gathered separately and joined at the end.
    std::string types, body;
    for (const salvage::Field& f : row.fields) {
        if (f.kind == KindInteger) {
            const std::int64_t v = f.integer;
            int bytes = 8, type = 6;
            // 0 and 1 are held in the serial type itself, 8 or 9, and add nothing to the body.
            if (v == 0 || v == 1) {
                types += static_cast<char>(8 + v);
                continue;
            }
            // Takes the narrowest signed width that holds the value. 200 is outside -128..127 but
            // fits two bytes, so it gets type 2 and body 00 c8. Type 5 means six bytes, and a
            // value that fits none of these keeps eight bytes and type 6.
            for (const auto& [width, code] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 5}})
                if (v >= -(std::int64_t(1) << (8 * width - 1)) && v < (std::int64_t(1) << (8 * width - 1))) {
                    bytes = width;
                    type = code;
                    break;
                }
            putVarint(types, type);
            for (int i = bytes - 1; i >= 0; --i)
                body += static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xff);
        } else if (f.kind == KindReal) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &f.real, sizeof bits);
            types += static_cast<char>(7);
            for (int i = 7; i >= 0; --i)
                body += static_cast<char>((bits >> (8 * i)) & 0xff);
        } else if (f.kind == KindText || f.kind == KindBlob) {
            // Length and kind share one number, odd for text and even for a blob. Five bytes of
            // text give 23; sixty give 133, which already needs a two-byte varint.
            putVarint(types, 2 * f.bytes.size() + (f.kind == KindText ? 13 : 12));
            body += f.bytes;
        } else {
            types += '\0';
        }
    }
    std::string header;
    // The header size counts its own varint. With 126 bytes of types it is 127 in one byte; with
    // 127 it would be 128, which needs a second byte, so 129 is written.
    std::size_t size = types.size() + 1;
    if (size > 127)
        ++size;
    putVarint(header, size);
    const std::string record = header + types + body;
    std::string cell;
    putVarint(cell, record.size());
    putVarint(cell, static_cast<std::uint64_t>(row.rowid));
    return cell + record;
}

// Every byte the case's files hold, pages decrypted: where a lost row's cell may survive.
std::string bytesHeld(const DeletedCase& c)
{
    std::string held;
    if (c.keyStatement.empty()) {
        held = readBytes(c.file);
    } else if (auto pages = salvage::PageSource::openProtected(c.file.string(), c.keyStatement)) {
        // A page that cannot be read is left out, so a row held there does not count as surviving
        // by its bytes.
        std::string page;
        for (std::uint32_t p = 1; p <= pages->pageCount(); ++p)
            if (pages->read(p, page))
                held += page;
    }
    // Rows may be left in the write-ahead log or the rollback journal alone, so both are searched
    // along with the main file.
    return held + readBytes(c.file.string() + "-wal") + readBytes(c.file.string() + "-journal");
}

// Precision is correct over reported. Both grow in the same pass over the rows, so correct cannot
// exceed reported.
struct Tally {
    int reported = 0;
    int correct = 0;
};

TEST(DeletedRows, EveryReportedRowWasHeldAndTheSurvivingOnesComeBack)
{
    TempDir folder;
    const std::vector<DeletedCase> cases = MakeDeletedCases(folder.path());
    // Filled across all the cases, since one source can supply rows in several of them.
    std::map<std::string, Tally> bySource;
    // The share of each case's surviving lost rows that must come back: all of them where whole
    // cells survive; a free block loses its rows when they can be rebuilt in more than one way.
    const std::map<std::string, double> kRecall = {
        {"single-rows", 0.95},     {"large-row-ids", 0.95},  {"whole-pages", 0.95},
        {"dropped-table", 1.0},    {"updates", 1.0},         {"wal", 1.0},
        {"wal-checkpointed", 1.0}, {"wal-uncommitted", 1.0}, {"persist-journal", 1.0},
        {"encrypted", 1.0},        {"secure-delete", 1.0}};
    std::cout << std::left << std::setw(18) << "case" << std::right << std::setw(8) << "lost" << std::setw(8)
              << "survive" << std::setw(8) << "found" << std::setw(9) << "recall"
              << "\n";
    for (const DeletedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = readBytes(c.file);
        // The rows whose cells survive beyond their first four bytes, which a free-block header takes.
        const std::string held = bytesHeld(c);
        // Holds indexes into c.gone, the same numbering matchOf returns, so this set and `found`
        // can be compared.
        std::set<int> surviving;
        for (std::size_t i = 0; i < c.gone.size(); ++i)
            if (held.find(cellOf(c.gone[i]).substr(4)) != std::string::npos)
                surviving.insert(static_cast<int>(i));
        const fs::path output = folder / (c.name + "-out.db");
        PlannedRecovery run;
        run.key = c.key;
        run.deleted = true;
        run.Recover(c.file, output);
        // An assertion leaves the whole test, so the remaining cases and the table per source are
        // skipped as well.
        ASSERT_FALSE(run.account.unrecoverable);
        EXPECT_EQ(readBytes(c.file), before);
        EXPECT_TRUE(run.account.deleted.searched);

        std::string error;
        const std::vector<Reported> rows = readDeletedRows(output, c.keyStatement, error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_EQ(run.account.deleted.rows, static_cast<std::int64_t>(rows.size()));
        std::set<int> found;
        for (const Reported& row : rows) {
            const int match = matchOf(row, c.gone);
            Tally& tally = bySource[row.source];
            ++tally.reported;
            if (match >= 0) {
                // A match goes into both sets, which keeps `found` within `surviving` and recall
                // at most 1 even when the byte search missed the row.
                ++tally.correct;
                found.insert(match);
                surviving.insert(match);  // a row that overflows its page survives in pieces
            }
            EXPECT_GE(match, 0) << "a row the file never lost: " << row.source << " table " << row.table << " row id "
                                << (row.hasRowid ? std::to_string(row.rowid) : "?");
            // Only a rebuilt cell header loses the row id.
            EXPECT_EQ(row.record == "reconstructed", !row.hasRowid) << row.source;
        }
        // With nothing surviving there is nothing to miss, and the division by zero is avoided. 19
        // found of 20 gives 0.95, which just meets a limit of 0.95; 18 would fail.
        const double recall = surviving.empty() ? 1.0 : double(found.size()) / double(surviving.size());
        std::cout << std::left << std::setw(18) << c.name << std::right << std::setw(8) << c.gone.size() << std::setw(8)
                  << surviving.size() << std::setw(8) << found.size() << std::setw(8) << std::fixed
                  << std::setprecision(1) << recall * 100 << "%\n";
        // at() throws for a name without an entry, so a new case needs its limit in kRecall.
        EXPECT_GE(recall, kRecall.at(c.name));
        // Recall says nothing about a case with no lost rows, so here the output must be empty and
        // the log must give the reason.
        if (c.gone.empty()) {
            EXPECT_TRUE(rows.empty());
            EXPECT_TRUE(run.LogHas("No deleted rows were found: " + run.account.deleted.why + "."));
            EXPECT_NE(run.account.deleted.why.find("secure_delete"), std::string::npos) << run.account.deleted.why;
        }
    }
    std::cout << std::left << std::setw(18) << "source" << std::right << std::setw(10) << "reported" << std::setw(9)
              << "correct" << std::setw(11) << "precision"
              << "\n";
    // An entry is created as its first row is counted, so the divisor is at least 1.
    for (const auto& entry : bySource)
        std::cout << std::left << std::setw(18) << entry.first << std::right << std::setw(10) << entry.second.reported
                  << std::setw(9) << entry.second.correct << std::setw(10) << std::fixed << std::setprecision(1)
                  << 100.0 * entry.second.correct / entry.second.reported << "%\n";
}

// The account of one search: the log, the summary and the JSON report give the rows per table and
// per source; the table takes a free name; without the search, nothing of it appears.
TEST(DeletedRows, AccountPerTableAndSourceAndNothingWithoutTheSearch)
{
    TempDir folder;
    const fs::path input = folder / "shop.db";
    // The input owns a table called deleted_rows, which forces another name for the output's. With
    // secure_delete off, the deletion of ids 10, 20 and so on to 100 leaves their bytes unwiped.
    runSql(input, "PRAGMA secure_delete = OFF;"
                  "CREATE TABLE deleted_rows(note TEXT);"
                  "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                  "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 100)"
                  " INSERT INTO t SELECT i, 'value number ' || i FROM k;"
                  "DELETE FROM t WHERE id % 10 = 0;");
    const std::string before = readBytes(input);

    PlannedRecovery plain;
    plain.Recover(input, folder / "plain.db");
    EXPECT_FALSE(plain.account.deleted.searched);
    EXPECT_EQ(plain.log.find("Deleted"), std::string::npos);
    // In LIKE the underscore stands for one arbitrary character, so the pattern needs a longer
    // name than deleted_rows and does not count the input's own table.
    EXPECT_EQ(queryText(folder / "plain.db", "SELECT count(*) FROM sqlite_schema WHERE name LIKE 'deleted_rows_%'"),
              "0");
    EXPECT_FALSE(cli::RunReport({}, plain.account).contains("deleted_rows"));

    PlannedRecovery run;
    run.deleted = true;
    run.Recover(input, folder / "out.db");
    EXPECT_EQ(run.errorCount, 0);
    EXPECT_EQ(readBytes(input), before);
    const recovery::DeletedAccount& deleted = run.account.deleted;
    // Asserted because the queries below name this table.
    ASSERT_EQ(deleted.table, "deleted_rows_1");
    EXPECT_EQ(deleted.rows, 10);
    // The rows deleted: every tenth, its key stored as NULL.
    EXPECT_EQ(queryText(folder / "out.db", "SELECT count(*) FROM deleted_rows_1 WHERE table_name = 't' AND c0 IS NULL"
                                           " AND c1 LIKE 'value number %0' AND field_count = 2"),
              "10");
    EXPECT_EQ(queryText(folder / "out.db", "SELECT count(*) FROM deleted_rows"), "0");  // the input's own table
    ASSERT_EQ(deleted.counts.size(), 1u);
    std::int64_t sum = 0;
    std::string parts;
    // How the ten rows split between sources is left open. The sum is checked, and the log line is
    // rebuilt from the counts in map order, so a split of 7 and 3 must appear in the log as those
    // same two numbers.
    for (const auto& source : deleted.counts.at("t")) {
        sum += source.second;
        parts += (parts.empty() ? "" : ", ") + source.first + " " + std::to_string(source.second);
    }
    EXPECT_EQ(sum, 10);
    EXPECT_TRUE(run.LogHas("Deleted rows kept in deleted_rows_1: 10."));
    EXPECT_TRUE(run.LogHas("Deleted rows of table t: 10 (" + parts + ").")) << run.log;
    EXPECT_TRUE(run.LogHas("Deleted rows in deleted_rows_1: 10")) << run.log;
    EXPECT_NE(run.log.find("Deleted  Outcome"), std::string::npos) << run.log;

    const auto report = cli::RunReport({}, run.account).at("deleted_rows");
    EXPECT_EQ(report.at("table"), "deleted_rows_1");
    EXPECT_EQ(report.at("rows"), 10);
    EXPECT_EQ(report.at("by_table").at(0).at("table"), "t");
    // A reason is given when the search finds nothing; with ten rows found it must be null.
    EXPECT_TRUE(report.at("why_none").is_null());
}

}  // namespace
}  // namespace ostrell::test
