#include "engine/DBModule.h"

#include "engine/RealLiteral.h"

#include <algorithm>
#include "reporting/TestHooks.h"

namespace DBModule {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void appendHex(std::string_view bytes, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + 2 * bytes.size());
    char* p = out.data() + start;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *p++ = HexDigits[byte >> 4];
        *p++ = HexDigits[byte & 0x0F];
    }
}

void appendEscaped(std::string_view text, std::string& out)
{
    out += '\'';
    for (const char c : text) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    out += '\'';
}

// A probe is accepted only with a cursor on a row and a clean error state.
bool accepted(const ostrell::Database& db, const std::unique_ptr<ostrell::Cursor>& cursor)
{
    return cursor && !cursor->atEnd() && db.errorCode() == 0;
}

}  // namespace

std::string SQLiteEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    appendEscaped(text, out);
    return out;
}

std::int64_t DatabaseIntTypeToSQLite(std::int64_t kindCode)
{
    switch (kindCode) {
    case 0: return ClassNull;
    case 1:
    case 2:
    case 3:
    case 19: return ClassInteger;
    case 6:
    case 7:
    case 11:
    case 13: return ClassReal;
    case 14:
    case 15:
    case 16:
    case 17: return ClassBlob;
    default: return ClassText;
    }
}

std::string QuoteIdentifier(std::string_view name)
{
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (const char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

void AppendLiteral(const ostrell::Cursor& cursor, int index, std::string& out)
{
    switch (DatabaseIntTypeToSQLite(cursor.columnKind(index))) {
    case ClassNull: out += "NULL"; break;
    case ClassInteger: out += ostrell::integerText(cursor.columnInteger(index)); break;
    case ClassReal: out += ostrell::realLiteral(cursor.columnReal(index)); break;
    case ClassBlob:
        out += "X'";
        appendHex(cursor.columnBytes(index), out);
        out += '\'';
        break;
    default: {
        const std::string_view text = cursor.columnBytes(index);
        if (text.find('\0') != std::string_view::npos) {
            // A quoted string would end at the NUL byte.
            out += "CAST(X'";
            appendHex(text, out);
            out += "' AS TEXT)";
        } else {
            appendEscaped(text, out);
        }
        break;
    }
    }
}

std::unique_ptr<ostrell::Cursor> GetTables(ostrell::Database& db)
{
    return db.select("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name;");
}

std::string GetSQL(ostrell::Database& db, const std::string& table)
{
    const std::unique_ptr<ostrell::Cursor> cursor = db.select("SELECT sql FROM sqlite_master WHERE name=" + SQLiteEscape(table) + ";");
    if (!cursor || cursor->atEnd())
        return {};
    return cursor->field(1).textValue();
}

std::int64_t GetMaxRowID(ostrell::Database& db, const std::string& table)
{
    const std::string q = SQLiteEscape(table);

    // Probe 3, also asked after probes 1 and 2 answer: their numbers can lie below rows that exist.
    const auto highestRowid = [&](std::int64_t& bound) {
        const auto cursor = db.select("SELECT max(rowid) FROM " + q + ";");
        if (!accepted(db, cursor))
            return false;
        bound = cursor->field(1).integerValue();
        return true;
    };
    const auto atLeastHighestRowid = [&](std::int64_t bound) {
        std::int64_t highest = 0;
        if (highestRowid(highest) && highest > bound)
            return highest;
        return bound;
    };

    if (const auto cursor = db.select("SELECT seq FROM sqlite_sequence WHERE name=" + q + ";"); accepted(db, cursor))
        return atLeastHighestRowid(cursor->field(1).integerValue());
    if (const auto cursor = db.select("SELECT stat FROM sqlite_stat1 WHERE tbl=" + q + ";"); accepted(db, cursor))
        return atLeastHighestRowid(cursor->field(1).integerValue());
    if (std::int64_t bound = 0; highestRowid(bound))
        return bound;
    if (const auto cursor = db.select("SELECT rowid FROM " + q + ";"); accepted(db, cursor)) {
        // The highest row id met on the way to the last row: a damaged b-tree can hand rows out
        // of order, and the last one may then lie far below rows that exist.
        std::int64_t highest = cursor->columnInteger(0);
        for (cursor->next(); !cursor->atEnd(); cursor->next())
            highest = std::max(highest, cursor->columnInteger(0));
        if (db.errorCode() == 0)
            return highest;
    }
    if (const auto cursor = db.select("SELECT count(*) FROM " + q + ";"); accepted(db, cursor))
        return cursor->field(1).integerValue();
    return -1;
}

std::int64_t GetInsertSQLVM(ostrell::Database& db, const std::string& table, std::int64_t rowid, std::string& statement)
{
    const std::string q = SQLiteEscape(table);
    std::string select;
    select.reserve(q.size() + 48);
    select += "SELECT * FROM ";
    select += q;
    select += " WHERE rowid = ";
    select += ostrell::integerText(rowid);
    select += ';';

    const std::unique_ptr<ostrell::PreparedStatement> prepared = db.prepare(select);
    if (db.errorCode() != 0)
        return -1;
    std::unique_ptr<ostrell::Cursor> cursor;
    try {
        cursor = prepared->query();
    } catch (const ostrell::DatabaseError&) {
        return -1;
    }

    // A row id without a row: the cursor reports no fields, and there is nothing to write.
    const int n = cursor->fieldCount();
    if (n == 0) {
        statement.clear();
        return 1;
    }

    OSTRELL_CRASH_POINT("GetInsertSQLVM");

    std::string columns;
    std::string values;
    columns.reserve(q.size() + 16 + 16 * static_cast<std::size_t>(n));
    values.reserve(16 + 24 * static_cast<std::size_t>(n));
    columns += "INSERT INTO ";
    columns += q;
    columns += " (";
    values += " VALUES (";
    for (int i = 0; i < n; ++i) {
        columns += QuoteIdentifier(cursor->columnName(i));
        AppendLiteral(*cursor, i, values);
        if (i != n - 1) {
            columns += ',';
            values += ',';
        }
    }
    cursor->close();

    statement.reserve(columns.size() + values.size() + 3);
    statement.assign(columns);
    statement += ')';
    statement += values;
    statement += ");";
    return 1;
}

}  // namespace DBModule
