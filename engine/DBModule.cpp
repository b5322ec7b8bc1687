#include "engine/DBModule.h"

#include "engine/RealLiteral.h"

#include <algorithm>
#include <charconv>

namespace ostrell::DBModule {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void appendHex(std::string_view bytes, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + 2 * bytes.size());
    char* p = out.data() + start;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *p++ = kHexDigits[byte >> 4];
        *p++ = kHexDigits[byte & 0x0F];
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

std::string KeyPragma(const std::string& key, bool hex)
{
    if (key.empty())
        return {};
    return std::string(hex ? "PRAGMA hexkey=" : "PRAGMA key=") + SQLiteEscape(key) + ";";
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

std::string AsciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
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

namespace {

void appendLiteral(const RowImage::Field& field, std::string& out);

// One field of the cursor's current row, detached from it.
void readField(const ostrell::Cursor& cursor, int index, RowImage::Field& field)
{
    // A field may be filled again and again: assigning keeps the buffer of its bytes.
    field.valueClass = DatabaseIntTypeToSQLite(cursor.columnKind(index));
    switch (field.valueClass) {
    case ClassNull: field.bytes.clear(); break;
    case ClassInteger:
        field.integer = cursor.columnInteger(index);
        field.bytes.clear();
        break;
    case ClassReal:
        field.real = cursor.columnReal(index);
        field.bytes.clear();
        break;
    default: field.bytes.assign(cursor.columnBytes(index)); break;
    }
}

}  // namespace

void AppendLiteral(const ostrell::Cursor& cursor, int index, std::string& out)
{
    RowImage::Field field;
    readField(cursor, index, field);
    appendLiteral(field, out);
}

std::unique_ptr<ostrell::Cursor> GetTables(ostrell::Database& db)
{
    // Internal tables by their exact prefix (LIKE would take "_" for any character); a virtual
    // table's shadow tables come back with it, so they are not tables of their own here.
    if (auto tables =
            db.select("SELECT name FROM sqlite_master WHERE type='table' AND lower(substr(name, 1, 7)) <> 'sqlite_' "
                      "AND name NOT IN (SELECT name FROM pragma_table_list WHERE schema='main' AND type='shadow') "
                      "ORDER BY name;"))
        return tables;
    // A schema the table list pragma cannot go through still lists its tables.
    return db.select(
        "SELECT name FROM sqlite_master WHERE type='table' AND lower(substr(name, 1, 7)) <> 'sqlite_' ORDER BY name;");
}

std::string GetSQL(ostrell::Database& db, const std::string& table)
{
    const std::unique_ptr<ostrell::Cursor> cursor =
        db.select("SELECT sql FROM sqlite_master WHERE type='table' AND name=" + SQLiteEscape(table) + ";");
    if (!cursor || cursor->atEnd())
        return {};
    return cursor->field(1).textValue();
}

std::int64_t GetMaxRowID(ostrell::Database& db, const std::string& table, BoundStores stores)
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

    if (stores.sequence) {
        if (const auto cursor = db.select("SELECT seq FROM sqlite_sequence WHERE name=" + q + ";");
            accepted(db, cursor))
            return atLeastHighestRowid(cursor->field(1).integerValue());
    }
    if (stores.statistics) {
        if (const auto cursor = db.select("SELECT stat FROM sqlite_stat1 WHERE tbl=" + q + ";"); accepted(db, cursor))
            return atLeastHighestRowid(cursor->field(1).integerValue());
    }
    if (std::int64_t bound = 0; highestRowid(bound))
        return bound;
    if (const auto cursor = db.select("SELECT rowid FROM " + q + ";"); accepted(db, cursor)) {
        // The highest row id met on the way: a damaged b-tree can hand rows out of order, and the
        // last one may then lie far below rows that exist. A scan that breaks off at a damaged page
        // still tells the highest row id before it.
        std::int64_t highest = cursor->columnInteger(0);
        for (cursor->next(); !cursor->atEnd(); cursor->next())
            highest = std::max(highest, cursor->columnInteger(0));
        return highest;
    }
    if (const auto cursor = db.select("SELECT count(*) FROM " + q + ";"); accepted(db, cursor))
        return cursor->field(1).integerValue();
    return -1;
}

namespace {

// Prepares and runs the row's select; -1 when it fails (the connection's error state says why).
std::int64_t selectRow(ostrell::Database& db, const std::string& q, std::int64_t rowid,
                       std::unique_ptr<ostrell::Cursor>& cursor)
{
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
    try {
        cursor = prepared->query();
    } catch (const ostrell::DatabaseError&) {
        return -1;
    }
    return 1;
}

void appendLiteral(const RowImage::Field& field, std::string& out)
{
    switch (field.valueClass) {
    case ClassNull: out += "NULL"; break;
    case ClassInteger: {
        char digits[24];
        out.append(digits,
                   static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, field.integer).ptr - digits));
        break;
    }
    case ClassReal: ostrell::appendRealLiteral(field.real, out); break;
    case ClassBlob:
        out += "X'";
        appendHex(field.bytes, out);
        out += '\'';
        break;
    default:
        if (field.bytes.find('\0') != std::string::npos) {
            // A quoted string would end at the NUL byte.
            out += "CAST(X'";
            appendHex(field.bytes, out);
            out += "' AS TEXT)";
        } else {
            appendEscaped(field.bytes, out);
        }
        break;
    }
}

// "INSERT INTO q (names) VALUES (" for the last table and name list seen on this thread.
const std::string& insertPrefix(const std::string& table, const std::shared_ptr<const std::vector<std::string>>& names)
{
    thread_local std::string cachedTable;
    thread_local std::shared_ptr<const std::vector<std::string>> cachedNames;  // held, so never a reused address
    thread_local std::string prefix;
    // Rows read one after another carry equal name lists, not always the same object.
    if ((names != cachedNames && (!cachedNames || *names != *cachedNames)) || table != cachedTable) {
        prefix = "INSERT INTO ";
        prefix += SQLiteEscape(table);
        prefix += " (";
        for (std::size_t i = 0; i < names->size(); ++i) {
            if (i)
                prefix += ',';
            prefix += QuoteIdentifier((*names)[i]);
        }
        prefix += ") VALUES (";
        cachedTable = table;
        cachedNames = names;
    }
    return prefix;
}

}  // namespace

std::int64_t ReadRowVM(ostrell::Database& db, const std::string& table, std::int64_t rowid, RowImage& row)
{
    std::unique_ptr<ostrell::Cursor> cursor;
    if (selectRow(db, SQLiteEscape(table), rowid, cursor) == -1)
        return -1;

    // A row id without a row: the cursor reports no fields, and there is nothing to write.
    const int n = cursor->fieldCount();
    if (n == 0) {
        row.fields.clear();
        return 1;
    }

    bool sameNames = row.names && row.names->size() == static_cast<std::size_t>(n);
    for (int i = 0; sameNames && i < n; ++i)
        sameNames = (*row.names)[static_cast<std::size_t>(i)] == cursor->columnName(i);
    if (!sameNames) {
        auto names = std::make_shared<std::vector<std::string>>();
        names->reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            names->push_back(cursor->columnName(i));
        row.names = std::move(names);
    }
    row.fields.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        readField(*cursor, i, row.fields[static_cast<std::size_t>(i)]);
    cursor->close();
    return 1;
}

void BuildInsertSQL(const std::string& table, const RowImage& row, std::string& statement)
{
    statement = insertPrefix(table, row.names);
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        if (i)
            statement += ',';
        appendLiteral(row.fields[i], statement);
    }
    statement += ");";
}

std::int64_t GetInsertSQLVM(ostrell::Database& db, const std::string& table, std::int64_t rowid, std::string& statement)
{
    RowImage row;
    if (ReadRowVM(db, table, rowid, row) == -1)
        return -1;
    if (row.fields.empty()) {
        statement.clear();
        return 1;
    }
    BuildInsertSQL(table, row, statement);
    return 1;
}

}  // namespace ostrell::DBModule
