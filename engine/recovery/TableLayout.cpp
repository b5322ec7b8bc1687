#include "engine/recovery/TableLayout.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/DBModule.h"
#include "engine/PreparedStatement.h"

namespace ostrell::recovery {

namespace {

// As SQLite reads a text for numeric affinity: optional spaces, a sign, digits with at most one
// point (one digit at least), an exponent with digits, optional spaces, and nothing else.
bool readsAsNumber(std::string_view text, int textEncoding)
{
    const bool wide = textEncoding == 2 || textEncoding == 3;
    const std::size_t step = wide ? 2 : 1;
    // An odd last byte of UTF-16 text is left out, so unit() can read two bytes at every position
    // below `end`.
    const std::size_t end = text.size() - (wide ? text.size() % 2 : 0);
    const auto unit = [&](std::size_t i) -> unsigned {
        const auto a = static_cast<unsigned char>(text[i]);
        if (!wide)
            return a;
        const auto b = static_cast<unsigned char>(text[i + 1]);
        return textEncoding == 2 ? (unsigned(b) << 8 | a) : (unsigned(a) << 8 | b);
    };
    const auto isSpace = [](unsigned c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const auto isDigit = [](unsigned c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < end && isSpace(unit(i)))
        i += step;
    if (i < end && (unit(i) == '+' || unit(i) == '-'))
        i += step;
    // Digits on both sides of the point count together: "5." and ".5" pass, while "." and "+" end
    // with none and fail.
    int digits = 0;
    while (i < end && isDigit(unit(i))) {
        i += step;
        ++digits;
    }
    if (i < end && unit(i) == '.') {
        i += step;
        while (i < end && isDigit(unit(i))) {
            i += step;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    // An exponent mark must be followed by a digit: "1e+5" reads as a number, "1e" and "1e+" do
    // not.
    if (i < end && (unit(i) == 'e' || unit(i) == 'E')) {
        i += step;
        if (i < end && (unit(i) == '+' || unit(i) == '-'))
            i += step;
        if (i >= end || !isDigit(unit(i)))
            return false;
        while (i < end && isDigit(unit(i)))
            i += step;
    }
    while (i < end && isSpace(unit(i)))
        i += step;
    // Anything left over means the text stays text: "12abc" stops at the 'a', short of `end`.
    return i == end;
}

}  // namespace

bool AffinityChanges(salvage::Affinity affinity, ValueClass value, double real, std::string_view text, int textEncoding)
{
    using salvage::Affinity;
    switch (affinity) {
    case Affinity::Blob: return false;
    case Affinity::Text: return value == ValueClass::Integer || value == ValueClass::Real;
    // The range is tested before the cast because converting a double outside the 64-bit range is
    // undefined. 3.0 survives the round trip and counts as changed, 3.5 comes back as 3 and does
    // not; a NaN fails the first comparison.
    case Affinity::Integer:
    case Affinity::Numeric:
        // A real with no fraction that fits an integer is stored as that integer.
        if (value == ValueClass::Real)
            return real > -9.2e18 && real < 9.2e18 && real == static_cast<double>(static_cast<std::int64_t>(real));
        return value == ValueClass::Text && readsAsNumber(text, textEncoding);
    case Affinity::Real: return value == ValueClass::Text && readsAsNumber(text, textEncoding);
    }
    return false;
}

TableLayout ReadTableLayout(sqlite3* db, const std::string& table)
{
    TableLayout layout;
    // The pragma itself rather than its table-valued function: SQLite looks that function's name up
    // among the tables first, a search of the whole schema that fails, for every table of a run.
    // Columns: cid, name, type, notnull, dflt_value, pk, hidden.
    PreparedStatement info(db, "PRAGMA table_xinfo(" + DBModule::SQLiteEscape(table) + ")");
    if (!info.ok()) {
        layout.why = info.errorMessage();
        return layout;
    }
    // Every column's name goes in, hidden and generated ones too, in lower case: a column named
    // like the row id hides it whatever its kind.
    std::set<std::string> taken;
    int keyColumns = 0;
    int rc;
    while ((rc = info.step()) == SQLITE_ROW) {
        const std::string name(info.columnText(1));
        const std::string type(info.columnText(2));
        const auto hidden = info.columnInt64(6);
        taken.insert(DBModule::AsciiLower(name));
        if (hidden == 0)
            layout.names.push_back(name);
        // A virtual generated column is not stored; hidden columns of virtual tables have no pages.
        if (hidden == 0 || hidden == 3)
            layout.record.push_back({name, type, hidden == 0, false});
        // `pk` is the column's place in the key, from 1, or 0 outside it. The index kept is the
        // one in `record`, not the cid: with columns a, a virtual v and id INTEGER PRIMARY KEY, id
        // has cid 2 but record field 1.
        if (info.columnInt64(5) > 0) {
            ++keyColumns;
            if (DBModule::AsciiLower(type) == "integer" && hidden == 0)
                layout.integerKey = static_cast<int>(layout.record.size()) - 1;
        }
    }
    // An INTEGER column stands for the row id only when it is the whole key; as part of a
    // composite key it is stored like any other.
    if (keyColumns != 1)
        layout.integerKey = -1;
    // A read that broke off leaves no names, so a partial list cannot pass for the whole table;
    // `record` keeps what was read.
    if (rc != SQLITE_DONE) {
        layout.why = info.errorMessage();
        layout.names.clear();
        return layout;
    }
    if (layout.names.empty())
        layout.why = "the table has no columns that can be read";
    for (const char* candidate : {"rowid", "_rowid_", "oid"}) {
        if (!taken.count(candidate)) {
            layout.rowidName = candidate;
            break;
        }
    }
    return layout;
}

bool ApplyKeyOrder(sqlite3* db, const std::string& table, TableLayout& layout)
{
    std::string index;
    {
        PreparedStatement list(db, "SELECT name FROM pragma_index_list(?1) WHERE origin='pk'");
        if (!list.ok() || list.bindText(1, table) != SQLITE_OK || list.step() != SQLITE_ROW
            || list.columnType(0) == SQLITE_NULL)
            return false;
        index = list.columnText(0);
    }
    // For a table without row ids this index is the table itself: its key columns come first, then
    // the remaining stored columns with `key` 0.
    PreparedStatement info(db, "SELECT name, key FROM pragma_index_xinfo(?1) ORDER BY seqno");
    if (!info.ok() || info.bindText(1, index) != SQLITE_OK)
        return false;
    // The new order is built aside and moved in only after the last check, which is what leaves
    // `layout` untouched on failure.
    std::vector<TableLayout::Stored> record;
    std::vector<bool> used(layout.record.size(), false);
    int rc;
    while ((rc = info.step()) == SQLITE_ROW) {
        // A NULL name is a row id or an expression, not a column of the table.
        if (info.columnType(0) == SQLITE_NULL)
            return false;
        const std::string_view name = info.columnText(0);
        const auto column = std::find_if(layout.record.begin(), layout.record.end(),
                                         [&](const TableLayout::Stored& stored) { return stored.name == name; });
        if (column == layout.record.end() || used[std::size_t(column - layout.record.begin())])
            return false;
        used[std::size_t(column - layout.record.begin())] = true;
        record.push_back(*column);
        record.back().key = info.columnInt64(1) != 0;
    }
    // With unknown and repeated names already refused, equal sizes prove that each stored column
    // appears exactly once.
    if (rc != SQLITE_DONE || record.size() != layout.record.size())
        return false;
    layout.record = std::move(record);
    // Without row ids no field is stored as NULL in place of one, and the old index would point
    // into the former order.
    layout.integerKey = -1;
    return true;
}

// A failed query and a table that is not found both give false, the same answer as for a table
// with row ids.
bool IsWithoutRowid(sqlite3* db, const std::string& table)
{
    PreparedStatement ask(db, "SELECT wr FROM pragma_table_list(?1) WHERE schema='main'");
    if (!ask.ok() || ask.bindText(1, table) != SQLITE_OK)
        return false;
    return ask.step() == SQLITE_ROW && ask.columnInt64(0) != 0;
}

std::string ColumnList(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i)
            list += ',';
        list += DBModule::QuoteIdentifier(names[i]);
    }
    return list;
}

std::string Placeholders(std::size_t count)
{
    std::string list;
    for (std::size_t i = 0; i < count; ++i)
        list += i ? ",?" : "?";
    return list;
}

void BindPageRow(PreparedStatement& statement, bool withRowid, std::int64_t rowid,
                 const std::vector<salvage::Field>& fields, const std::vector<bool>& written, int integerKey,
                 int textEncoding)
{
    // Parameters are numbered by what is bound, not by field: with a row id and `written` {true,
    // false, true}, the row id takes 1, field 0 takes 2 and field 2 takes 3.
    int parameter = 1;
    if (withRowid)
        (void)statement.bindInt64(parameter++, rowid);
    // A record may hold fewer fields than the table has columns, as after ALTER TABLE ADD COLUMN;
    // the parameters of the missing ones are not touched here.
    for (std::size_t i = 0; i < fields.size() && i < written.size(); ++i) {
        if (!written[i])
            continue;
        if (static_cast<int>(i) == integerKey && fields[i].kind == KindNull)
            (void)statement.bindInt64(parameter++, rowid);
        else
            (void)salvage::bindField(statement, parameter++, fields[i], textEncoding);
    }
}

}  // namespace ostrell::recovery
