#include "engine/recovery/KeyOrder.h"

#include <sqlite3.h>

#include <algorithm>

namespace ostrell::recovery {

namespace {

struct Query {
    Query(sqlite3* db, const char* sql, const std::string& argument)
    {
        // When preparing fails, stmt stays null, which callers test before stepping.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
            sqlite3_bind_text64(stmt, 1, argument.data(), argument.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    ~Query() { sqlite3_finalize(stmt); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    sqlite3_stmt* stmt = nullptr;
};

}  // namespace

bool ReadKeyOrder(sqlite3* db, const std::string& table, const std::vector<std::string>& storedColumns,
                  std::vector<KeyOrderField>& order)
{
    std::string index;
    {
        Query list(db, "SELECT name FROM pragma_index_list(?1) WHERE origin='pk'", table);
        if (!list.stmt || sqlite3_step(list.stmt) != SQLITE_ROW)
            return false;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list.stmt, 0));
        if (!name)
            return false;
        // Copied because SQLite's text pointer dies with the statement at the end of this block.
        index = name;
    }
    Query info(db, "SELECT name, key FROM pragma_index_xinfo(?1) ORDER BY seqno", index);
    if (!info.stmt)
        return false;
    // For stored columns a, b, c and PRIMARY KEY (c, a), this becomes {2, true}, {0, true}, {1,
    // false}.
    std::vector<KeyOrderField> fields;
    std::vector<bool> used(storedColumns.size(), false);
    int rc;
    while ((rc = sqlite3_step(info.stmt)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 0));
        if (!name)
            return false;
        const auto column = std::find(storedColumns.begin(), storedColumns.end(), name);
        if (column == storedColumns.end() || used[std::size_t(column - storedColumns.begin())])
            return false;
        used[std::size_t(column - storedColumns.begin())] = true;
        fields.push_back({std::size_t(column - storedColumns.begin()), sqlite3_column_int(info.stmt, 1) != 0});
    }
    // The loop also ends on an error, so a partial list must not pass. With repeats refused above,
    // equal sizes mean every stored column appears exactly once.
    if (rc != SQLITE_DONE || fields.size() != storedColumns.size())
        return false;
    order = std::move(fields);
    return true;
}

}  // namespace ostrell::recovery
