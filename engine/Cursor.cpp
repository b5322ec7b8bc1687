/*
 * Walks the rows of one compiled SQLite statement and reads the current row's columns. After
 * construction, start() must step onto the first row; next() and moveToLast() then move forward
 * and record their outcome in the shared Connection. Reads come from the live statement until
 * moveToLast() has stepped past the last row, and from copies in mCache after that. Value reads
 * check for a current row first, so at the end they give null, zero or empty results without
 * touching the statement.
 */
#include "engine/Cursor.h"

#include "engine/ConnectionState.h"

#include <utility>

namespace ostrell {

Cursor::Cursor(std::shared_ptr<detail::Connection> connection, std::shared_ptr<detail::Statement> statement)
    : mConnection(std::move(connection)), mStatement(std::move(statement))
{
    // SQLite compiles blank or comment-only text to a null statement; such a cursor keeps zero
    // columns and stays at its end.
    if (!mStatement || !mStatement->stmt)
        return;
    mColumnCount = sqlite3_column_count(mStatement->stmt);
    mNames.reserve(static_cast<std::size_t>(mColumnCount));
    for (int i = 0; i < mColumnCount; ++i) {
        const char* name = sqlite3_column_name(mStatement->stmt, i);
        // Copied because SQLite's name pointer can die when the statement is prepared again or
        // finalized. It is null when memory runs out, which std::string must not be given.
        mNames.emplace_back(name ? name : "");
    }
}

// The vector holds raw pointers, so the copies need freeing by hand. The shared pointers release
// themselves, mStatement before mConnection.
Cursor::~Cursor() { clearCache(); }

// Leaves the connection's error state alone: a failure shows only in the returned code, and the
// cursor is then at its end.
int Cursor::start()
{
    if (!mStatement || !mStatement->stmt) {
        mAtEnd = true;
        return SQLITE_DONE;
    }
    const int rc = sqlite3_step(mStatement->stmt);
    mAtEnd = rc != SQLITE_ROW;
    return rc;
}

void Cursor::clearCache()
{
    for (sqlite3_value* value : mCache)
        sqlite3_value_free(value);
    mCache.clear();
    mOnCache = false;
}

bool Cursor::atEnd() const { return mAtEnd || !mConnection || !mConnection->db || !mStatement; }

void Cursor::next()
{
    if (atEnd())
        return;
    if (onCachedRow()) {
        // The statement already ran to its end while moving to the last row.
        clearCache();
        // Needed once the cache is gone: otherwise reads would turn to a statement that has no
        // current row, and another step would run the query again from its start.
        mAtEnd = true;
        mConnection->setOk();
        return;
    }
    const int rc = sqlite3_step(mStatement->stmt);
    if (rc == SQLITE_ROW) {
        mConnection->setOk();
        return;
    }
    mAtEnd = true;
    if (rc == SQLITE_DONE)
        mConnection->setOk();
    else
        mConnection->setFromHandle(rc);
}

// With rows 5, 6 and 7, start() has already reached 5; the loop copies 5, 6 and 7 in turn, and the
// step after 7 returns SQLITE_DONE, leaving the copy of 7.
void Cursor::moveToLast()
{
    if (atEnd() || onCachedRow())
        return;
    sqlite3_stmt* stmt = mStatement->stmt;
    std::vector<sqlite3_value*> row(static_cast<std::size_t>(mColumnCount), nullptr);
    for (;;) {
        // SQLite cannot step back: keep a copy of each row before stepping past it.
        for (int i = 0; i < mColumnCount; ++i) {
            // Frees the previous row's copy; on the first pass the slots are null, which
            // sqlite3_value_free ignores.
            sqlite3_value_free(row[static_cast<std::size_t>(i)]);
            row[static_cast<std::size_t>(i)] = sqlite3_value_dup(sqlite3_column_value(stmt, i));
        }
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            continue;
        // mAtEnd stays false, also after a failed step, so the copied row still counts as current.
        mCache = std::move(row);
        mOnCache = true;
        if (rc == SQLITE_DONE)
            mConnection->setOk();
        else
            mConnection->setFromHandle(rc);
        return;
    }
}

int Cursor::fieldCount() const { return atEnd() ? 0 : mColumnCount; }

int Cursor::columnKind(int index) const
{
    if (atEnd() || index < 0 || index >= mColumnCount)
        return KindNull;
    if (onCachedRow())
        return kindOfSqliteType(sqlite3_value_type(mCache[static_cast<std::size_t>(index)]));
    return kindOfSqliteType(sqlite3_column_type(mStatement->stmt, index));
}

Value Cursor::field(int position) const
{
    const int index = position - 1;
    if (atEnd() || index < 0 || index >= mColumnCount)
        return Value();
    // Duplicated in both cases, so the Value depends neither on the statement's next step nor on
    // clearCache().
    sqlite3_value* copy = onCachedRow() ? sqlite3_value_dup(mCache[static_cast<std::size_t>(index)])
                                        : sqlite3_value_dup(sqlite3_column_value(mStatement->stmt, index));
    return Value(mNames[static_cast<std::size_t>(index)], copy);
}

// The comparison is exact, letter case included, unlike SQLite's own matching of column names.
Value Cursor::field(std::string_view name) const
{
    for (int i = 0; i < mColumnCount; ++i) {
        if (mNames[static_cast<std::size_t>(i)] == name)
            return field(i + 1);
    }
    return Value();
}

// Needs no current row: the names remain readable at the end and after close().
std::string Cursor::columnName(int index) const
{
    if (index < 0 || index >= mColumnCount)
        return {};
    return mNames[static_cast<std::size_t>(index)];
}

std::string Cursor::columnText(int index) const
{
    switch (columnKind(index)) {
    case KindInteger: return integerText(columnInteger(index));
    case KindReal:
        // Index and row need no check here, as columnKind() gives KindNull for a bad index or a
        // missing row.
        return realText(onCachedRow() ? sqlite3_value_double(mCache[static_cast<std::size_t>(index)])
                                      : sqlite3_column_double(mStatement->stmt, index));
    case KindText:
    case KindBlob: return std::string(columnBytes(index));
    default: return {};
    }
}

// SQLite converts other kinds: a real 2.9 reads as 2, the text '12abc' as 12, NULL as 0.
std::int64_t Cursor::columnInteger(int index) const
{
    if (atEnd() || index < 0 || index >= mColumnCount)
        return 0;
    if (onCachedRow())
        return sqlite3_value_int64(mCache[static_cast<std::size_t>(index)]);
    return sqlite3_column_int64(mStatement->stmt, index);
}

double Cursor::columnReal(int index) const
{
    if (atEnd() || index < 0 || index >= mColumnCount)
        return 0.0;
    if (onCachedRow())
        return sqlite3_value_double(mCache[static_cast<std::size_t>(index)]);
    return sqlite3_column_double(mStatement->stmt, index);
}

std::string_view Cursor::columnBytes(int index) const
{
    const int kind = columnKind(index);
    if (kind != KindText && kind != KindBlob)
        return {};
    const void* bytes = nullptr;
    int size = 0;
    if (onCachedRow()) {
        sqlite3_value* value = mCache[static_cast<std::size_t>(index)];
        bytes = kind == KindText ? static_cast<const void*>(sqlite3_value_text(value)) : sqlite3_value_blob(value);
        size = sqlite3_value_bytes(value);
    } else {
        bytes = kind == KindText ? static_cast<const void*>(sqlite3_column_text(mStatement->stmt, index))
                                 : sqlite3_column_blob(mStatement->stmt, index);
        // The size must be asked after the pointer: fetching text may convert it to UTF-8, and
        // "abc" stored as UTF-16 shrinks from 6 bytes to 3.
        size = sqlite3_column_bytes(mStatement->stmt, index);
    }
    if (!bytes || size <= 0)
        return {};
    return std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

void Cursor::close()
{
    clearCache();
    mStatement.reset();
    mAtEnd = true;
}

}  // namespace ostrell
