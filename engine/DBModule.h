// The program's SQL text helpers, the schema and row id probes, and the INSERT text of a row.
// Every statement is built as text: table names in the quoted form of SQLiteEscape, column names
// as double-quoted identifiers, values as SQL literals chosen by the class of their kind code.
// The recovery run binds its rows' values to statements of its own; it builds INSERT text only to
// log a row the output refused (BuildInsertSQL).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Database.h"

namespace ostrell::DBModule {

// Class codes of DatabaseIntTypeToSQLite.
inline constexpr std::int64_t ClassNull = 100;
inline constexpr std::int64_t ClassInteger = 90;
inline constexpr std::int64_t ClassReal = 93;
inline constexpr std::int64_t ClassBlob = 91;
inline constexpr std::int64_t ClassText = 92;

// The text as a quoted SQL string: single quotes around, inner single quotes doubled. Every other
// byte passes unchanged. Also used for table names (SQLite reads a quoted token where only a table
// name can stand as that name).
std::string SQLiteEscape(std::string_view text);
// The statement that keys a connection: `PRAGMA key='...';`, or with `hex` `PRAGMA hexkey='...';`,
// the key (with its cipher prefix) quoted as a literal; "" for an empty key.
std::string KeyPragma(const std::string& key, bool hex);

// Sorts a kind code into its class: 0 -> 100 (null); 1, 2, 3, 19 -> 90 (integer);
// 6, 7, 11, 13 -> 93 (real); 14, 15, 16, 17 -> 91 (blob); every other code -> 92 (text).
std::int64_t DatabaseIntTypeToSQLite(std::int64_t kindCode);

// The text with its ASCII capitals made small, every other byte as it is: names of tables and
// columns compare so in SQLite.
std::string AsciiLower(std::string text);

// A column name as an SQL identifier: double quotes around, inner double quotes doubled.
std::string QuoteIdentifier(std::string_view name);

// Appends the SQL literal of one field of the cursor's current row, by the class of its kind:
// NULL; integers in decimal; reals in a form that reads back as the identical double (see
// ostrell::realText); blobs as X'hex' (upper-case digits); texts quoted with SQLiteEscape, or as
// CAST(X'hex' AS TEXT) when the text holds a NUL byte, so that it comes back whole.
void AppendLiteral(const ostrell::Cursor& cursor, int index, std::string& out);

// The user tables (views, indexes, triggers, tables named starting "sqlite_" in any letter case and
// the shadow tables of virtual tables are left out; virtual tables are listed): one row per table,
// field 1 its name, ordered by name. nullptr when the query fails (the connection's error state
// says why).
std::unique_ptr<ostrell::Cursor> GetTables(ostrell::Database& db);

// The table's CREATE statement as stored in the schema (a trigger of the same name is not it); "" when there is none or
// the query fails.
std::string GetSQL(ostrell::Database& db, const std::string& table);

// An upper bound of the table's row ids, from the first probe that answers, in this order:
//   1 the AUTOINCREMENT counter (sqlite_sequence), 2 the row count of the last ANALYZE
//   (sqlite_stat1), 3 max(rowid), 4 a full scan of the row ids, 5 count(*).
// When probe 1 or 2 answers, probe 3 is asked too and the higher of the two numbers is the bound,
// so rows added after the counter or the statistics were written are not left out. Probe 4
// answers the highest row id the scan meets (in a healthy table, that of its last row; a damaged
// one can hand rows out of order), also when the scan breaks off after its first row; a scan that
// cannot read even one row hands over to probe 5.
// -1 when no probe answers. Failing probes are passed over in silence.
// `stores` says which of probes 1 and 2 can answer at all: asking a table the file lacks costs
// SQLite a search of the whole schema, for every table of the file.
struct BoundStores {
    bool sequence = true;    // sqlite_sequence exists
    bool statistics = true;  // sqlite_stat1 exists
};
std::int64_t GetMaxRowID(ostrell::Database& db, const std::string& table, BoundStores stores = {});

// Reads the row with this row id from the table and builds the INSERT statement that writes it.
// One row id at a time, so only the tests use it (of the literals, of protected and keyed opening);
// the recovery run reads ranges of row ids with statements of its own.
//   1: read. statement = "INSERT INTO 'table' ("col",...) VALUES (literal,...);"
//      A row id WITHOUT a row also gives 1, with statement = "" (empty): there is nothing to write
//      (the cursor of such a row id reports no fields).
//  -1: the select could not be prepared or run (e.g. a table without row ids, a malformed page);
//      statement unchanged, the connection's error state says why.
// Uses only the connection given; one statement is prepared, run and released per call.
std::int64_t GetInsertSQLVM(ostrell::Database& db, const std::string& table, std::int64_t rowid,
                            std::string& statement);

// One row as read, with its column names. The recovery run fills it on its reading thread and
// hands it to the writing one, which builds the INSERT text of a refused row with BuildInsertSQL.
// GetInsertSQLVM(db, t, id, s) is ReadRowVM(db, t, id, row) followed, when a row was read, by
// BuildInsertSQL(t, row, s), and gives the very same text.
struct RowImage {
    struct Field {
        std::int64_t valueClass = ClassNull;  // DatabaseIntTypeToSQLite of the column's kind
        std::int64_t integer = 0;             // ClassInteger
        double real = 0.0;                    // ClassReal
        std::string bytes;                    // ClassBlob, ClassText
    };
    // The select's column names. Rows read one after another share one list while the names stay
    // the same: pass the previous row's list in `names` and it is kept when it still matches.
    std::shared_ptr<const std::vector<std::string>> names;
    std::vector<Field> fields;  // empty: a row id without a row
};
// 1: read (row.fields empty for a row id without a row); -1 as GetInsertSQLVM, row unchanged.
// One statement is prepared, run and released; touches only the connection given. The fields of
// `row` are overwritten in place, so a row image filled again and again keeps its buffers.
std::int64_t ReadRowVM(ostrell::Database& db, const std::string& table, std::int64_t rowid, RowImage& row);
// The INSERT statement of a row that has fields (uses no connection).
void BuildInsertSQL(const std::string& table, const RowImage& row, std::string& statement);

}  // namespace ostrell::DBModule
