// The shape of one table as the run reads and writes its rows: its stored columns, a name for its
// row id that no column has, and the order in which its records hold the columns on its pages (key
// columns first for a table without row ids). The copy through SQLite, the page pass and the
// orphan search all take it from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/salvage/OrphanPlacer.h"

struct sqlite3;

namespace ostrell {
class PreparedStatement;
}

namespace ostrell::recovery {

struct TableLayout {
    // The columns rows are read from and written to: stored columns only (generated columns are
    // computed by the output, hidden columns of virtual tables are not the table's data).
    std::vector<std::string> names;
    std::string rowidName;  // "" when every name for the row id is taken by a column
    std::string why;        // when the columns could not be read
    // How the table's records on its pages are laid out: one entry per stored field, in record
    // order, with the column it holds and whether the output takes a value for it (a stored
    // generated column is computed there instead).
    struct Stored {
        std::string name;
        std::string type;  // as declared
        bool written = true;
        bool key = false;  // part of the primary key of a table without row ids
    };
    std::vector<Stored> record;
    int integerKey = -1;  // the record field of an INTEGER PRIMARY KEY (stored as NULL), or -1
};

// The layout of `table` as `db` declares it, in declaration order. `why` says when it cannot be read.
TableLayout ReadTableLayout(sqlite3* db, const std::string& table);

// A table without row ids stores its primary key columns first: puts `layout.record` in that order,
// from the primary key's index. False: the order could not be read, or does not cover exactly the
// stored columns; `layout` is then left as it was.
bool ApplyKeyOrder(sqlite3* db, const std::string& table, TableLayout& layout);

// Whether `table` of `db` stores its rows without row ids. The pragma is given the name: unfiltered
// it makes a row of every table, and a run over many tables would pay the square of their number.
bool IsWithoutRowid(sqlite3* db, const std::string& table);

// What a value is, as far as a column's affinity cares.
enum class ValueClass { Integer, Real, Text, Other };

// Whether SQLite, writing the value into a column of `affinity`, would store something else than
// it is given: integers and reals become text in a TEXT column, an integral real becomes an integer
// in an INTEGER or NUMERIC one, a text that reads as a number becomes one in any numeric column.
// `text` is in `textEncoding` (1 UTF-8, 2 UTF-16le, 3 UTF-16be). Cheap for the values that stay.
bool AffinityChanges(salvage::Affinity affinity, ValueClass value, double real, std::string_view text,
                     int textEncoding);

// `"a","b",...`: the names as a column list of a statement.
std::string ColumnList(const std::vector<std::string>& names);
// `?,?,...`: `count` parameters.
std::string Placeholders(std::size_t count);

// Binds a row read from the pages to a statement whose parameters are its row id (when `withRowid`)
// and then the fields `written` marks, in record order: the NULL an INTEGER PRIMARY KEY's field
// (`integerKey`) stores stands for the row id. `textEncoding` as for AffinityChanges().
void BindPageRow(PreparedStatement& statement, bool withRowid, std::int64_t rowid,
                 const std::vector<salvage::Field>& fields, const std::vector<bool>& written, int integerKey,
                 int textEncoding);

}  // namespace ostrell::recovery
