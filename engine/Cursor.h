// The rows of one query.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Value.h"

struct sqlite3_value;

namespace ostrell {

namespace detail {
struct Connection;  // shared by a Database and the cursors/statements made from it
struct Statement;   // one compiled statement
}  // namespace detail

// The rows of one query. A cursor is on its first row when made, or at its end when the query
// gave no row. The program reads small queries through cursors (preferences, the table list and
// schema, the row id probes); the recovery run reads the rows it copies with its own statements.
//
// A cursor without a current row (no row at all, or moved past the last one) reports
// fieldCount() == 0, columnKind() == KindNull and NULL values from field(). None of these calls
// fails. DBModule's one-row copier relies on this: a row id without a row gives a cursor with no
// fields, which it reads as a row without fields and writes as an empty statement.
//
// A cursor keeps its connection's internals alive, but must not be used after the Database it
// came from was closed or destroyed (it then only reports "at end").
class Cursor {
public:
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    bool atEnd() const;
    // Steps to the next row; a failure ends the cursor and sets the connection's error state.
    void next();
    // Steps to the last row and stays on it (its values are kept, as SQLite cannot step back).
    // A failure on the way sets the connection's error state; the cursor then stays on the last
    // row it could read. On an empty cursor it does nothing.
    void moveToLast();

    int fieldCount() const;                    // == column count; 0 without a current row
    Value field(int position) const;           // position from 1; out of range: NULL value
    Value field(std::string_view name) const;  // first column of that name; none: NULL value
    std::string columnName(int index) const;   // index from 0; out of range: ""
    int columnKind(int index) const;           // kind code of the value in the current row

    // Direct access to the current row without copying a Value (used by DBModule's one-row copier).
    // columnText/columnInteger/columnReal as Value's textValue/integerValue/realValue.
    // columnBytes: the bytes of a TEXT or BLOB value (empty for other kinds), valid until the
    // cursor moves or closes. Without a current row: "", 0, 0.0, empty view.
    std::string columnText(int index) const;
    std::int64_t columnInteger(int index) const;
    double columnReal(int index) const;
    std::string_view columnBytes(int index) const;

    // Releases the statement; the cursor is then at its end.
    void close();

private:
    friend class Database;
    friend class PreparedStatement;
    Cursor(std::shared_ptr<detail::Connection> connection, std::shared_ptr<detail::Statement> statement);
    // Steps onto the first row; returns SQLite's result code (SQLITE_ROW/SQLITE_DONE on success).
    int start();
    bool onCachedRow() const { return mOnCache; }
    void clearCache();

    std::shared_ptr<detail::Connection> mConnection;
    std::shared_ptr<detail::Statement> mStatement;
    std::vector<std::string> mNames;
    std::vector<sqlite3_value*> mCache;  // the last row after moveToLast() stepped past it
    int mColumnCount = 0;
    bool mAtEnd = true;
    bool mOnCache = false;
};

}  // namespace ostrell
