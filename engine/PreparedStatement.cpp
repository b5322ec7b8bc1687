/*
 * Runs SQLite statements in two ways: bound, stepped and read in place, or handed whole to a
 * Cursor by query(). After a successful compile mStatement owns the statement and mStmt is a bare
 * copy of its pointer for the calls made per row. A caller binds, steps, reads columns while
 * step() gives SQLITE_ROW, and resets before binding again. Failed compiles and steps stay in
 * mCode and mMessage, while query() throws.
 */
#include "engine/PreparedStatement.h"

#include "engine/ConnectionState.h"
#include "engine/StatementText.h"

#include <climits>
#include <utility>

namespace ostrell {

PreparedStatement::PreparedStatement(std::shared_ptr<detail::Connection> connection,
                                     std::shared_ptr<detail::Statement> statement, std::string sql)
    : mConnection(std::move(connection)), mStatement(std::move(statement)), mSql(std::move(sql))
{
    mDb = mConnection ? mConnection->db : nullptr;
    mStmt = mStatement ? mStatement->stmt : nullptr;
    if (!mStatement && mConnection) {
        mCode = mConnection->code;
        mMessage = mConnection->message;
    }
}

PreparedStatement::PreparedStatement(sqlite3* db, const std::string& sql, Use use) : mDb(db)
{
    if (!db) {
        mCode = SQLITE_MISUSE;
        mMessage = "the database is not open";
        return;
    }
    // One byte is added for the NUL below, so INT_MAX - 1 bytes is the longest text whose length
    // still fits an int.
    if (sql.size() >= static_cast<std::size_t>(INT_MAX)) {
        mCode = SQLITE_TOOBIG;
        mMessage = "string or blob too big";
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    // With the terminating NUL in the length SQLite parses the text in place instead of copying it.
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()) + 1,
                                      use == Use::Persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        mCode = rc;
        mMessage = sqlite3_errmsg(db);
        return;
    }
    // Blank or comment-only text compiles to a null stmt with SQLITE_OK: ok() is then false while
    // errorCode() stays 0.
    mStatement = std::make_shared<detail::Statement>(stmt);
    mStmt = stmt;
}

PreparedStatement::~PreparedStatement() = default;

int PreparedStatement::bindInt64(int index, std::int64_t value) { return sqlite3_bind_int64(mStmt, index, value); }

int PreparedStatement::bindDouble(int index, double value) { return sqlite3_bind_double(mStmt, index, value); }

// A null pointer would bind NULL: empty bytes point here instead.
static const char kEmpty[] = "";

int PreparedStatement::bindText(int index, std::string_view text, int encoding)
{
    return sqlite3_bind_text64(mStmt, index, text.data() ? text.data() : kEmpty, text.size(), SQLITE_STATIC,
                               static_cast<unsigned char>(encoding));
}

int PreparedStatement::bindBlob(int index, std::string_view bytes)
{
    return sqlite3_bind_blob64(mStmt, index, bytes.data() ? bytes.data() : kEmpty, bytes.size(), SQLITE_STATIC);
}

int PreparedStatement::bindNull(int index) { return sqlite3_bind_null(mStmt, index); }

int PreparedStatement::bindColumnOf(int index, const PreparedStatement& from, int column)
{
    return sqlite3_bind_value(mStmt, index, sqlite3_column_value(from.mStmt, column));
}

int PreparedStatement::step()
{
    const int rc = sqlite3_step(mStmt);
    // Only a failure is recorded, and a later good step does not clear it. The code is kept whole
    // and errorCode() cuts it to the low byte: 2067, a unique constraint, reads as 19.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        mCode = rc;
        // The connection's handle is read afresh because Database::close() sets it to null, while
        // mDb would still hold the old pointer; the generic text for rc is used then.
        sqlite3* db = mConnection ? mConnection->db : mDb;
        const char* text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        mMessage = text ? text : "";
    }
    return rc;
}

// sqlite3_reset returns the failure of the last step again; step() has already kept it, so the
// result is dropped.
void PreparedStatement::reset() { sqlite3_reset(mStmt); }

void PreparedStatement::clearBindings() { sqlite3_clear_bindings(mStmt); }

int PreparedStatement::columnCount() const { return sqlite3_column_count(mStmt); }

int PreparedStatement::columnType(int column) const { return sqlite3_column_type(mStmt, column); }

std::int64_t PreparedStatement::columnInt64(int column) const { return sqlite3_column_int64(mStmt, column); }

double PreparedStatement::columnDouble(int column) const { return sqlite3_column_double(mStmt, column); }

std::string_view PreparedStatement::columnText(int column) const
{
    // The pointer first, then the size: SQLite's order for a value it may have to convert.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
    if (!data)
        return {};
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(mStmt, column))};
}

std::string_view PreparedStatement::columnBlob(int column) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(mStmt, column));
    // SQLite also gives a null pointer for a zero-length blob, so empty bytes do not tell it from
    // NULL; columnType() does.
    if (!data)
        return {};
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(mStmt, column))};
}

std::string PreparedStatement::columnName(int column) const
{
    const char* name = sqlite3_column_name(mStmt, column);
    return name ? name : "";
}

std::unique_ptr<Cursor> PreparedStatement::query()
{
    if (!mConnection) {
        mCode = SQLITE_MISUSE;
        mMessage = "query() needs a statement of Database::prepare()";
        throw DatabaseError(mCode, mMessage);
    }
    // The compiled statement goes to the cursor; a second query compiles the text again, so that
    // earlier cursors keep their rows.
    std::shared_ptr<detail::Statement> statement = std::exchange(mStatement, nullptr);
    // Ownership has left this object, so the bare pointer goes too; from here ok() is false, even
    // when a check below throws.
    mStmt = nullptr;
    if (!mConnection->db) {
        mConnection->setError(SQLITE_MISUSE, "the database is not open");
        throw DatabaseError(mConnection->code, mConnection->message);
    }
    // Nothing is left after an earlier query() or a failed prepare(). The kept text is compiled
    // again, so a prepare() that failed on a missing table can succeed once the table exists.
    if (!statement) {
        statement = detail::compileOne(*mConnection, mSql);
        if (!statement)
            throw DatabaseError(mConnection->code, mConnection->message);
    }
    std::unique_ptr<Cursor> cursor(new Cursor(mConnection, std::move(statement)));
    const int rc = cursor->start();
    // SQLITE_DONE is a success too: a query without rows still yields a cursor.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        mConnection->setFromHandle(rc);
        throw DatabaseError(mConnection->code, mConnection->message);
    }
    mConnection->setOk();
    return cursor;
}

}  // namespace ostrell
