#include "engine/recovery/NameClash.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/recovery/TableLayout.h"
#include "engine/salvage/TableRows.h"

namespace ostrell::recovery {

namespace {

struct SchemaRow {
    std::int64_t order = 0;  // its row id in the schema: the higher, the newer
    std::string name;
    std::int64_t root = 0;
    std::string sql;
    bool fits = false;  // every record of its tree fits its declaration
};

// How many fields a record of the table `sql` declares at most, and whether it has row ids; false
// when the declaration is not one CREATE TABLE that SQLite accepts. Asked of a scratch database in
// memory, which nothing else sees.
bool declaredShape(const SchemaRow& row, std::size_t& fields, bool& withoutRowid)
{
    // Only ever a CREATE TABLE: the text comes from the damaged file.
    std::string why;
    if (!Database().isOneCreateStatement(row.sql, Database::CreateKind::Table, why))
        return false;
    sqlite3* scratch = nullptr;
    if (sqlite3_open_v2(":memory:", &scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(scratch);
        return false;
    }
    bool ok = false;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(scratch, row.sql.c_str(), -1, &statement, &tail) == SQLITE_OK && statement != nullptr
        && sqlite3_stmt_readonly(statement) == 0) {
        std::string rest = tail != nullptr ? tail : "";
        rest.erase(std::remove_if(rest.begin(), rest.end(),
                                  [](char c) { return c == ';' || std::isspace(static_cast<unsigned char>(c)) != 0; }),
                   rest.end());
        ok = rest.empty() && sqlite3_step(statement) == SQLITE_DONE;
    }
    sqlite3_finalize(statement);
    if (ok) {
        const TableLayout layout = ReadTableLayout(scratch, row.name);
        ok = layout.why.empty() && !layout.record.empty();
        fields = layout.record.size();
        withoutRowid = IsWithoutRowid(scratch, row.name);
    }
    sqlite3_close(scratch);
    return ok;
}

// Every record of the tree fits the declaration, and the tree reads whole.
bool treeFits(const SchemaRow& row, salvage::TableRows& pages)
{
    std::size_t fields = 0;
    bool withoutRowid = false;
    if (row.root <= 0 || row.root > std::numeric_limits<std::uint32_t>::max()
        || !declaredShape(row, fields, withoutRowid))
        return false;
    bool fits = true;
    salvage::WalkStats stats;
    pages.walk(
        static_cast<std::uint32_t>(row.root), !withoutRowid,
        [&](std::int64_t, const std::vector<salvage::Field>& record) { fits = fits && record.size() <= fields; },
        stats);
    return fits && stats.complete();
}

}  // namespace

std::map<std::string, NameClash> ResolveNameClashes(sqlite3* input, salvage::TableRows& pages)
{
    std::map<std::string, std::vector<SchemaRow>> byName;  // lower case
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(input, "SELECT rowid, name, rootpage, sql FROM sqlite_master WHERE type='table'", -1,
                           &statement, nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            SchemaRow row;
            row.order = sqlite3_column_int64(statement, 0);
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 3));
            row.name = name != nullptr ? name : "";
            row.root = sqlite3_column_int64(statement, 2);
            row.sql = sql != nullptr ? sql : "";
            if (!row.name.empty())
                byName[DBModule::AsciiLower(row.name)].push_back(std::move(row));
        }
    }
    sqlite3_finalize(statement);

    std::map<std::string, NameClash> clashes;
    for (auto& entry : byName) {
        std::vector<SchemaRow>& rows = entry.second;
        if (rows.size() < 2)
            continue;
        for (SchemaRow& row : rows)
            row.fits = treeFits(row, pages);
        // The newest schema row whose tree fits its declaration keeps the name; without one, none.
        const SchemaRow* kept = nullptr;
        for (const SchemaRow& row : rows)
            if (row.fits && (kept == nullptr || row.order > kept->order))
                kept = &row;
        for (const SchemaRow& row : rows) {
            NameClash clash;
            clash.root = row.root > 0 && row.root <= std::numeric_limits<std::uint32_t>::max()
                             ? static_cast<std::uint32_t>(row.root)
                             : 0;
            clash.keep = &row == kept;
            clash.sharesTree = !clash.keep && kept != nullptr && kept->root == row.root;
            if (kept == nullptr)
                clash.reason = "another schema row names a table " + row.name
                               + " in other letter case, and no tree of theirs fits its own declaration";
            else if (!row.fits)
                clash.reason = "schema row of table " + kept->name + " in other letter case; the rows of its tree"
                               + " do not fit this declaration";
            else if (!clash.keep)
                clash.reason = "older schema row of table " + kept->name + " in other letter case";
            clashes[row.name] = clash;
        }
    }
    return clashes;
}

}  // namespace ostrell::recovery
