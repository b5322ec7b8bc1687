/*
 * Finds rows that a salvaged database holds under the wrong table, by comparing it with the
 * healthy database it came from. HealthyRows loads the healthy rows once, grouped by lower-cased
 * table name, and misplaced then looks up each output row first in its own table and then in the
 * others. Both sides go through readTable, so a row has the same form in each and can be compared
 * whole, row id included.
 */
#include "PlacementCheck.h"

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace ostrell::fuzz {

namespace {

// Folds ASCII letters only, as SQLite does when it compares table names; other bytes stay as they
// are.
std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Doubles quotes inside the name, so a"b becomes "a""b" and stays one identifier.
std::string quoted(const std::string& name)
{
    std::string out = "\"";
    for (char c : name)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, Closer>;

Db open(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close(db);
        return nullptr;
    }
    return Db(db);
}

// Row id (NULL without row ids) and values, the trailing NULLs dropped: a record shorter than its
// table's columns reads with NULLs at its end.
std::vector<corpus::Row> readTable(sqlite3* db, const std::string& from)
{
    std::vector<corpus::Row> rows;
    sqlite3_stmt* statement = nullptr;
    // A table without row ids fails the first statement; the second puts NULL in its place, so
    // column 0 is the row id slot either way.
    if (sqlite3_prepare_v2(db, ("SELECT rowid, * FROM " + from).c_str(), -1, &statement, nullptr) != SQLITE_OK
        && sqlite3_prepare_v2(db, ("SELECT NULL, * FROM " + from).c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        corpus::Row row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            corpus::FieldValue value;
            value.type = sqlite3_column_type(statement, i);
            if (value.type == SQLITE_INTEGER)
                value.integer = sqlite3_column_int64(statement, i);
            else if (value.type == SQLITE_FLOAT)
                value.real = sqlite3_column_double(statement, i);
            else if (value.type == SQLITE_TEXT || value.type == SQLITE_BLOB)
                value.bytes.assign(static_cast<const char*>(sqlite3_column_blob(statement, i)),
                                   static_cast<std::size_t>(sqlite3_column_bytes(statement, i)));
            row.push_back(std::move(value));
        }
        // Stops at one value so the row id slot survives: (7, 'a', NULL) becomes (7, 'a'), and (7,
        // NULL) becomes (7).
        while (row.size() > 1 && row.back().type == SQLITE_NULL)
            row.pop_back();
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

std::vector<std::string> tableNames(sqlite3* db)
{
    std::vector<std::string> names;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                           "AND name NOT LIKE 'lost_and_found%'",
                           -1, &statement, nullptr)
        != SQLITE_OK)
        return names;
    while (sqlite3_step(statement) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return names;
}

}  // namespace

HealthyRows::HealthyRows(const std::filesystem::path& healthy)
{
    std::error_code ignored;
    mFileSize = std::filesystem::file_size(healthy, ignored);
    const Db db = open(healthy);
    if (!db)
        return;
    for (const std::string& name : tableNames(db.get())) {
        const auto rows = readTable(db.get(), quoted(name));
        mTables[lower(name)].insert(rows.begin(), rows.end());
    }
    // The schema table is not among the names listed, so it is added by hand; schema rows that
    // turn up in an ordinary table are then reported too.
    const auto schema = readTable(db.get(), "sqlite_master");
    mTables["sqlite_master"].insert(schema.begin(), schema.end());
}

std::string HealthyRows::misplaced(const std::filesystem::path& output) const
{
    const Db db = open(output);
    if (!db)
        return "";
    for (const std::string& name : tableNames(db.get())) {
        const auto own = mTables.find(lower(name));
        for (const corpus::Row& row : readTable(db.get(), quoted(name))) {
            // The own table goes first, so a row that two healthy tables share is not reported in
            // either. A table unknown to the healthy file has all its rows looked up in the
            // others.
            if (own != mTables.end() && own->second.count(row))
                continue;
            // A row found in no healthy table is passed over: only a match elsewhere counts as
            // misplaced, and the first one ends the search.
            for (const auto& [other, rows] : mTables)
                if (rows.count(row))
                    return "table " + name + " holds a row of " + other + ": " + corpus::Describe(row);
        }
    }
    return "";
}

}  // namespace ostrell::fuzz
