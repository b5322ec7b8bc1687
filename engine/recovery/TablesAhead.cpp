#include "engine/recovery/TablesAhead.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/DBModule.h"

namespace ostrell::recovery {

namespace {

// Declarations per group: each runs against at most this many tables of its own group.
constexpr std::size_t kGroup = 64;

constexpr const char* kSequence = "sqlite_sequence";

bool Exec(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs the first statement of `sql` alone: a declaration is text from a damaged file.
bool RunOne(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        return false;
    const bool done = statement != nullptr && sqlite3_step(statement) == SQLITE_DONE;
    return sqlite3_finalize(statement) == SQLITE_OK && done;
}

struct SchemaRow {
    std::string type, name, tableName;
    std::int64_t rootPage = 0;
    std::string sql;
    bool sqlNull = true;
};

const char* ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The schema table of the output with its rows taken out while statements run against it, inside
// the caller's transaction. AUTOINCREMENT counters have one table per file: sqlite_sequence stays
// in, so that a later declaration finds it.
class Workspace {
public:
    explicit Workspace(sqlite3* db) : mDb(db) {}

    bool open() { return Exec(mDb, "PRAGMA writable_schema = ON;") && takeOut(); }

    // The lower-case names the schema holds, those taken out included.
    bool nameTaken(const std::string& name) const { return mNames.count(DBModule::AsciiLower(name)) != 0; }

    // Puts back, for one group of statements, the rows of `tables` (lower-case names) and of the
    // indexes their declarations made; takeOut() takes them out again without listing them twice.
    bool lend(const std::set<std::string>& tables)
    {
        sqlite3_stmt* insert = prepareInsert();
        bool ok = insert != nullptr;
        for (const SchemaRow& row : mRows) {
            const bool own = row.type == "table" || row.type == "view" || (row.type == "index" && row.sqlNull);
            if (!ok || !own || row.name == kSequence || !tables.count(DBModule::AsciiLower(row.tableName)))
                continue;
            ok = insertRow(insert, row);
            mLent.insert(DBModule::AsciiLower(row.name));
        }
        sqlite3_finalize(insert);
        return ok && reset();
    }

    // Takes out the rows the statements since the last call added. False: a new row's name was
    // already taken (SQLite could not tell, its row being out).
    bool takeOut()
    {
        std::vector<SchemaRow> rows;
        if (!read(rows))
            return false;
        for (SchemaRow& row : rows) {
            if (mLent.count(DBModule::AsciiLower(row.name)) != 0)
                continue;
            if (row.name == kSequence && mSequenceListed)
                continue;
            mSequenceListed = mSequenceListed || row.name == kSequence;
            if (!mNames.insert(DBModule::AsciiLower(row.name)).second)
                return false;
            mRows.push_back(std::move(row));
        }
        mLent.clear();
        return Exec(mDb, std::string("DELETE FROM main.sqlite_master WHERE name <> '") + kSequence + "';") && reset();
    }

    // Every row back, in its order, and the schema read again; false when SQLite cannot read it.
    bool close()
    {
        if (!Exec(mDb, "DELETE FROM main.sqlite_master;"))
            return false;
        sqlite3_stmt* insert = prepareInsert();
        bool ok = insert != nullptr;
        for (std::size_t i = 0; ok && i < mRows.size(); ++i)
            ok = insertRow(insert, mRows[i]);
        sqlite3_finalize(insert);
        std::vector<SchemaRow> back;
        return ok && Exec(mDb, "PRAGMA writable_schema = OFF;") && reset() && read(back) && back.size() == mRows.size();
    }

private:
    sqlite3_stmt* prepareInsert()
    {
        sqlite3_stmt* insert = nullptr;
        if (sqlite3_prepare_v2(mDb,
                               "INSERT INTO main.sqlite_master (type, name, tbl_name, rootpage, sql) "
                               "VALUES (?1, ?2, ?3, ?4, ?5);",
                               -1, &insert, nullptr)
            != SQLITE_OK) {
            sqlite3_finalize(insert);
            return nullptr;
        }
        return insert;
    }

    static bool insertRow(sqlite3_stmt* insert, const SchemaRow& row)
    {
        sqlite3_bind_text(insert, 1, row.type.c_str(), static_cast<int>(row.type.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, row.name.c_str(), static_cast<int>(row.name.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, row.tableName.c_str(), static_cast<int>(row.tableName.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert, 4, row.rootPage);
        if (row.sqlNull)
            sqlite3_bind_null(insert, 5);
        else
            sqlite3_bind_text(insert, 5, row.sql.c_str(), static_cast<int>(row.sql.size()), SQLITE_STATIC);
        const bool ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        return ok;
    }

    // The schema as SQLite holds it in memory is read again by the next statement: a schema version
    // other than the one it remembers.
    bool reset()
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(mDb, "PRAGMA main.schema_version;", -1, &statement, nullptr) != SQLITE_OK)
            return false;
        const bool read = sqlite3_step(statement) == SQLITE_ROW;
        const std::int64_t version = read ? sqlite3_column_int64(statement, 0) : 0;
        sqlite3_finalize(statement);
        return read && Exec(mDb, "PRAGMA main.schema_version = " + std::to_string(version + 1) + ";");
    }

    bool read(std::vector<SchemaRow>& rows)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(mDb,
                               "SELECT type, name, tbl_name, rootpage, sql FROM main.sqlite_master ORDER BY rowid;", -1,
                               &statement, nullptr)
            != SQLITE_OK)
            return false;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            SchemaRow row;
            row.type = ColumnText(statement, 0);
            row.name = ColumnText(statement, 1);
            row.tableName = ColumnText(statement, 2);
            row.rootPage = sqlite3_column_int64(statement, 3);
            row.sqlNull = sqlite3_column_type(statement, 4) == SQLITE_NULL;
            if (!row.sqlNull)
                row.sql.assign(ColumnText(statement, 4), static_cast<std::size_t>(sqlite3_column_bytes(statement, 4)));
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE;
    }

    sqlite3* mDb;
    std::vector<SchemaRow> mRows;
    std::set<std::string> mNames;
    std::set<std::string> mLent;  // lower-case names of the rows lend() put back
    bool mSequenceListed = false;
};

// Ends the transaction of a failed attempt; SQLite may have rolled it back already.
void GiveUp(sqlite3* db)
{
    if (!sqlite3_get_autocommit(db))
        (void)Exec(db, "ROLLBACK;");
    (void)Exec(db, "PRAGMA writable_schema = OFF;");
}

// Runs `statements` in groups against the workspace, each group with the rows of its tables lent
// back (`tablesOf` gives them, none for declarations); see DeclareTablesAhead for the result.
std::vector<bool> RunAhead(sqlite3* output, const std::vector<AheadTable>& statements,
                           const std::vector<std::string>& tablesOf)
{
    std::vector<bool> done(statements.size(), false);
    const std::vector<bool> none = done;
    if (!Exec(output, "BEGIN EXCLUSIVE;"))
        return none;
    Workspace workspace(output);
    if (!workspace.open()) {
        GiveUp(output);
        return none;
    }
    for (std::size_t first = 0; first < statements.size(); first += kGroup) {
        const std::size_t end = std::min(statements.size(), first + kGroup);
        std::set<std::string> lent;
        for (std::size_t i = first; i < end && !tablesOf.empty(); ++i)
            lent.insert(DBModule::AsciiLower(tablesOf[i]));
        if (!lent.empty() && !workspace.lend(lent)) {
            GiveUp(output);
            return none;
        }
        for (std::size_t i = first; i < end; ++i) {
            // SQLite would not see the clash with a row taken out.
            if (workspace.nameTaken(statements[i].name))
                continue;
            if (RunOne(output, statements[i].declaration)) {
                done[i] = true;
                continue;
            }
            // A failed statement is undone alone; anything worse ends the attempt.
            const int rc = sqlite3_errcode(output) & 0xff;
            if (sqlite3_get_autocommit(output) || rc == SQLITE_CORRUPT || rc == SQLITE_FULL || rc == SQLITE_IOERR
                || rc == SQLITE_NOMEM) {
                GiveUp(output);
                return none;
            }
        }
        if (!workspace.takeOut()) {
            GiveUp(output);
            return none;
        }
    }
    if (!workspace.close() || !Exec(output, "COMMIT;")) {
        GiveUp(output);
        return none;
    }
    return done;
}

}  // namespace

std::vector<bool> DeclareTablesAhead(sqlite3* output, const std::vector<AheadTable>& tables)
{
    return RunAhead(output, tables, {});
}

std::vector<bool> CreateIndexesAhead(sqlite3* output, const std::vector<AheadIndex>& indexes)
{
    std::vector<AheadTable> statements;
    std::vector<std::string> tables;
    for (const AheadIndex& index : indexes) {
        statements.push_back({index.name, index.statement});
        tables.push_back(index.table);
    }
    return RunAhead(output, statements, tables);
}

bool DropTables(sqlite3* output, const std::vector<std::string>& tables, std::string& why)
{
    bool ok = Exec(output, "BEGIN;");
    for (std::size_t i = 0; ok && i < tables.size(); ++i)
        ok = Exec(output, "DROP TABLE main." + DBModule::QuoteIdentifier(tables[i]) + ";");
    ok = ok && Exec(output, "COMMIT;");
    if (!ok) {
        why = sqlite3_errmsg(output);
        GiveUp(output);
    }
    return ok;
}

}  // namespace ostrell::recovery
