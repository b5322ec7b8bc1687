// The CHECK constraints of the tables' declarations, evaluated by SQLite itself for rows read from
// pages: each table is declared again on a private in-memory database, and a row is tried by an
// INSERT with bound values (never values pasted into SQL) that is undone at once. A row that fails
// a CHECK there cannot have been stored in that table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/salvage/RecordDecoder.h"

struct sqlite3;

namespace ostrell::recovery {

// Whether the row (its row id, its fields in record order) passes the table's CHECK constraints.
using RowAdmits = std::function<bool(std::int64_t rowid, const std::vector<salvage::Field>& fields)>;

class DeclaredChecks {
public:
    explicit DeclaredChecks(int textEncoding);
    ~DeclaredChecks();
    DeclaredChecks(const DeclaredChecks&) = delete;
    DeclaredChecks& operator=(const DeclaredChecks&) = delete;

    // The check of `table`'s rows as `declarations` declares it, its record fields stored in
    // `columns` (`written[i]` false: a generated column, computed), `integerKey` the field of its
    // INTEGER PRIMARY KEY or -1, `rowidName` a name for its row id. Empty when the declaration has no
    // CHECK constraint, or cannot be declared again alone (a collation or function it needs is
    // unknown here): nothing can be told of its rows then. Valid while this object lives.
    RowAdmits forTable(sqlite3* declarations, const std::string& table, const std::vector<std::string>& columns,
                       const std::vector<bool>& written, int integerKey, const std::string& rowidName);

private:
    struct Table;
    sqlite3* mDb = nullptr;
    int mEncoding = 1;
    std::vector<std::unique_ptr<Table>> mTables;
};

}  // namespace ostrell::recovery
