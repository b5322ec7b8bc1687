/*
 * Turns a table's stored declaration into a function that tells whether a row could have been
 * stored there. The CREATE TABLE text is read from the declarations database and run on one
 * in-memory connection, opened on first need and shared by the tables. Each call of the returned
 * function inserts the row and, when that succeeds, empties the table again, so one row never
 * affects the next. The function holds bare pointers to the connection and to an entry of mTables,
 * so it must not outlive the DeclaredChecks object.
 */
#include "engine/recovery/DeclaredChecks.h"

#include <sqlite3.h>

#include <cctype>

#include "engine/DBModule.h"
#include "engine/PreparedStatement.h"
#include "engine/recovery/TableLayout.h"

namespace ostrell::recovery {

namespace {

// Whether `sql` is one CREATE TABLE statement and nothing else.
bool isOneCreateTable(sqlite3* db, const std::string& sql)
{
    std::size_t at = 0;
    while (at < sql.size() && std::isspace(static_cast<unsigned char>(sql[at])))
        ++at;
    if (DBModule::AsciiLower(sql.substr(at, 6)) != "create")
        return false;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK
        || statement == nullptr) {
        sqlite3_finalize(statement);
        return false;
    }
    // A CREATE TABLE ... AS SELECT reads; a declaration never does.
    bool one = sqlite3_stmt_readonly(statement) == 0;
    // What follows the first statement may only be spaces and semicolons: "CREATE TABLE t(a);;"
    // passes, while "CREATE TABLE t(a); DROP TABLE t" stops at the D and is refused.
    for (; one && tail && *tail; ++tail)
        one = std::isspace(static_cast<unsigned char>(*tail)) || *tail == ';';
    const std::string words = DBModule::AsciiLower(sql.substr(at, 64));
    // The step comes last in the chain, so text that fails an earlier test is compiled but never
    // run.
    one = one && words.find("table") != std::string::npos && words.find("virtual") == std::string::npos
          && sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return one;
}

}  // namespace

struct DeclaredChecks::Table {
    std::string name;
    std::vector<std::string> columns;
    std::vector<bool> written;
    int integerKey = -1;
    std::string rowidName;
    // Index n serves rows of n fields: a row of 2 fields in a table of 3 columns names only the
    // first two, and SQLite fills the third with its default.
    std::vector<std::unique_ptr<PreparedStatement>> inserts;  // by field count
    std::unique_ptr<PreparedStatement> clear;
};

DeclaredChecks::DeclaredChecks(int textEncoding) : mEncoding(textEncoding) {}

DeclaredChecks::~DeclaredChecks()
{
    mTables.clear();  // statements before their connection
    sqlite3_close(mDb);
}

RowAdmits DeclaredChecks::forTable(sqlite3* declarations, const std::string& table,
                                   const std::vector<std::string>& columns, const std::vector<bool>& written,
                                   int integerKey, const std::string& rowidName)
{
    std::string sql;
    {
        PreparedStatement read(declarations, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1");
        if (!read.ok() || read.bindText(1, table) != SQLITE_OK || read.step() != SQLITE_ROW)
            return {};
        sql = std::string(read.columnText(0));
    }
    // A plain word search: a column called checked_at passes too, which costs time but only leads
    // to a real INSERT.
    if (rowidName.empty() || DBModule::AsciiLower(sql).find("check") == std::string::npos)
        return {};
    if (!mDb) {
        if (sqlite3_open_v2(":memory:", &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
            // A failed open can still leave a handle to close; the null makes the next call try
            // again.
            sqlite3_close(mDb);
            mDb = nullptr;
            return {};
        }
        sqlite3_limit(mDb, SQLITE_LIMIT_ATTACHED, 0);
    }
    if (!isOneCreateTable(mDb, sql))
        return {};
    auto checked = std::make_unique<Table>();
    checked->name = table;
    checked->columns = columns;
    checked->written = written;
    checked->integerKey = integerKey;
    checked->rowidName = rowidName;
    checked->clear = std::make_unique<PreparedStatement>(mDb, "DELETE FROM " + DBModule::QuoteIdentifier(table));
    if (!checked->clear->ok())
        return {};
    // Taken before the move: the vector may grow and move its unique_ptrs, but the Table stays at
    // its address.
    Table* held = checked.get();
    mTables.push_back(std::move(checked));
    const int encoding = mEncoding;
    return [held, encoding, db = mDb](std::int64_t rowid, const std::vector<salvage::Field>& fields) {
        if (fields.size() > held->columns.size())
            return false;
        if (held->inserts.size() <= fields.size())
            held->inserts.resize(fields.size() + 1);
        auto& insert = held->inserts[fields.size()];
        if (!insert) {
            std::vector<std::string> names{held->rowidName};
            // Generated columns are left out, as SQLite refuses values for them.
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (held->written[i])
                    names.push_back(held->columns[i]);
            insert = std::make_unique<PreparedStatement>(db, "INSERT INTO " + DBModule::QuoteIdentifier(held->name)
                                                                 + " (" + ColumnList(names) + ") VALUES ("
                                                                 + Placeholders(names.size()) + ")");
        }
        // A statement that does not compile (a function the CHECK calls is unknown here) tells nothing.
        if (!insert->ok())
            return true;
        BindPageRow(*insert, true, rowid, fields, held->written, held->integerKey, encoding);
        // An extended code keeps its primary code in the low byte: SQLITE_CONSTRAINT_CHECK is 275,
        // and 275 & 0xff is 19, SQLITE_CONSTRAINT. Other errors do not refuse the row.
        const int rc = insert->step();
        insert->reset();
        insert->clearBindings();
        if (rc == SQLITE_DONE) {
            (void)held->clear->step();
            held->clear->reset();
        }
        // On an empty table with no triggers and no foreign keys checked, only the row's own values
        // can break a constraint: its CHECK, its NOT NULL columns, a STRICT table's types.
        return (rc & 0xff) != SQLITE_CONSTRAINT;
    };
}

}  // namespace ostrell::recovery
