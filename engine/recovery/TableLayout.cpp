#include "engine/recovery/TableLayout.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>

#include "engine/DBModule.h"
#include "engine/PreparedStatement.h"

namespace ostrell::recovery {

TableLayout ReadTableLayout(sqlite3* db, const std::string& table)
{
    TableLayout layout;
    PreparedStatement info(db, "SELECT name, hidden, type, pk FROM pragma_table_xinfo(?1)");
    if (!info.ok()) {
        layout.why = info.errorMessage();
        return layout;
    }
    (void)info.bindText(1, table);
    std::set<std::string> taken;
    int keyColumns = 0;
    int rc;
    while ((rc = info.step()) == SQLITE_ROW) {
        const std::string name(info.columnText(0));
        const std::string type(info.columnText(2));
        const auto hidden = info.columnInt64(1);
        taken.insert(DBModule::AsciiLower(name));
        if (hidden == 0)
            layout.names.push_back(name);
        // A virtual generated column is not stored; hidden columns of virtual tables have no pages.
        if (hidden == 0 || hidden == 3)
            layout.record.push_back({name, type, hidden == 0, false});
        if (info.columnInt64(3) > 0) {
            ++keyColumns;
            if (DBModule::AsciiLower(type) == "integer" && hidden == 0)
                layout.integerKey = static_cast<int>(layout.record.size()) - 1;
        }
    }
    if (keyColumns != 1)
        layout.integerKey = -1;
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
    PreparedStatement info(db, "SELECT name, key FROM pragma_index_xinfo(?1) ORDER BY seqno");
    if (!info.ok() || info.bindText(1, index) != SQLITE_OK)
        return false;
    std::vector<TableLayout::Stored> record;
    std::vector<bool> used(layout.record.size(), false);
    int rc;
    while ((rc = info.step()) == SQLITE_ROW) {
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
    if (rc != SQLITE_DONE || record.size() != layout.record.size())
        return false;
    layout.record = std::move(record);
    layout.integerKey = -1;
    return true;
}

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

}  // namespace ostrell::recovery
