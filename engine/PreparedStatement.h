// A compiled statement of the access layer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Cursor.h"
#include "engine/DatabaseError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ostrell {

namespace detail {
struct Connection;  // shared by a Database and the cursors/statements made from it
struct Statement;   // one compiled statement
}  // namespace detail

// A compiled statement, made by Database::prepare() or on a raw handle of the engine's own (the
// run's reader thread, scratch databases, the output). It is bound, stepped and reset any number
// of times: the recovery writes millions of rows through one INSERT, so none of these calls
// allocates or copies a value.
//
// The failure of a compile or a step is kept here (errorCode(), errorMessage()); a statement made
// by Database::prepare() also leaves its compile failure in the connection's error state.
class PreparedStatement {
public:
    // How long the statement lives: Persistent tells SQLite it is stepped many times (it then
    // keeps it out of its short-lived memory).
    enum class Use { Once, Persistent };

    // Compiles the first statement of `sql` on `db`, which must stay open while this object lives.
    // Failure: ok() false, the code and message kept.
    PreparedStatement(sqlite3* db, const std::string& sql, Use use = Use::Once);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // False: the text did not compile (or held no statement), or query() took the statement.
    [[nodiscard]] bool ok() const { return mStmt != nullptr; }
    // SQLite's primary result code of the last failed compile or step; 0 when none failed.
    [[nodiscard]] int errorCode() const { return mCode & 0xff; }
    [[nodiscard]] const std::string& errorMessage() const { return mMessage; }

    // Parameters count from 1. Text and blobs are not copied: their bytes must stay put until the
    // statement is stepped. An empty text or blob is bound as that value, never as NULL. Each
    // returns SQLite's result code.
    [[nodiscard]] int bindInt64(int index, std::int64_t value);
    [[nodiscard]] int bindDouble(int index, double value);
    // `encoding`: SQLite's code of the bytes' encoding (1 UTF-8, 2 UTF-16LE, 3 UTF-16BE).
    [[nodiscard]] int bindText(int index, std::string_view text, int encoding = 1);
    [[nodiscard]] int bindBlob(int index, std::string_view bytes);
    [[nodiscard]] int bindNull(int index);
    // The value of `column` of `from`'s current row, exactly as it is (type and bytes).
    [[nodiscard]] int bindColumnOf(int index, const PreparedStatement& from, int column);

    // Steps once; returns SQLite's code (SQLITE_ROW, SQLITE_DONE or a failure, which is kept).
    [[nodiscard]] int step();
    // Makes the statement ready to run again; the bound values stay.
    void reset();
    void clearBindings();

    // The current row; columns count from 0. Text and blob bytes are valid until the statement
    // steps, resets or is read as another type. A NULL reads as 0, 0.0 or empty bytes.
    [[nodiscard]] int columnCount() const;
    [[nodiscard]] int columnType(int column) const;  // SQLITE_INTEGER, _FLOAT, _TEXT, _BLOB or _NULL
    [[nodiscard]] std::int64_t columnInt64(int column) const;
    [[nodiscard]] double columnDouble(int column) const;
    [[nodiscard]] std::string_view columnText(int column) const;
    [[nodiscard]] std::string_view columnBlob(int column) const;
    [[nodiscard]] std::string columnName(int column) const;

    // Runs the statement (no parameters) and returns its cursor, on the first row.
    // Throws DatabaseError on failure; its code is also left in the connection's error state.
    // Each call runs the statement anew; a cursor from an earlier call keeps its own copy.
    // Only for a statement of Database::prepare().
    std::unique_ptr<Cursor> query();

private:
    friend class Database;
    PreparedStatement(std::shared_ptr<detail::Connection> connection, std::shared_ptr<detail::Statement> statement,
                      std::string sql);

    std::shared_ptr<detail::Connection> mConnection;  // null on a raw handle
    std::shared_ptr<detail::Statement> mStatement;    // null once handed to a cursor
    std::string mSql;
    sqlite3* mDb = nullptr;
    sqlite3_stmt* mStmt = nullptr;  // mStatement's, read on every call
    int mCode = 0;
    std::string mMessage;
};

}  // namespace ostrell
