// Where SchemaCopy reads what it brings to the output besides the rows: the input connection, or,
// for a file whose schema SQLite cannot read, the schema entries found on its pages and the
// settings its header holds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/salvage/TableRows.h"

struct sqlite3;

namespace ostrell {
class Database;
class PreparedStatement;
}  // namespace ostrell
namespace ostrell::salvage {
class PageSource;
}

namespace ostrell::recovery {

// The settings of a file that apply to its copy.
struct FileSettings {
    std::string encoding;  // "UTF-8", "UTF-16le", "UTF-16be"; "" when not known
    std::int64_t pageSize = 0;
    std::int64_t autoVacuum = 0;  // 0 none, 1 full, 2 incremental
    std::int64_t userVersion = 0;
    std::int64_t applicationId = 0;
    bool wal = false;
};

class SchemaSource {
public:
    // One object of the schema as stored.
    struct Object {
        std::string type;  // "table", "index", "view", "trigger"
        std::string name;
        std::string table;  // the table it belongs to
        std::string sql;
    };
    // The virtual tables that keep their data in shadow tables.
    struct Virtuals {
        std::map<std::string, std::vector<std::string>> shadows;  // virtual table (lower case) -> its shadow tables
        std::set<std::string> withoutRowid;                       // lower-case names of tables without row ids
    };

    // The input connection, which must outlive the source.
    static std::unique_ptr<SchemaSource> FromInput(Database& input);
    // The pages, which must outlive the source, with the schema entries found on them and the
    // settings of their header.
    static std::unique_ptr<SchemaSource> FromPages(salvage::PageSource& pages, std::vector<salvage::SchemaEntry> schema,
                                                   FileSettings settings);
    virtual ~SchemaSource() = default;

    // False: there is nothing to read (the input connection is closed).
    virtual bool readable() const = 0;
    // The input connection, for the virtual tables' shadow tables; nullptr for the pages.
    virtual Database* input() const = 0;
    virtual Virtuals virtuals() const = 0;
    // `keyed`: the output is keyed (the file's own header is then not read for the journal mode).
    virtual FileSettings settings(bool keyed) const = 0;
    // The tables and indexes that have a stored declaration, in the order they were made.
    virtual std::vector<Object> tablesAndIndexes() const = 0;
    // Indexes, then views in the order they were made (one may read another), then triggers. False
    // with `why` when they cannot be read.
    virtual bool indexesViewsTriggers(std::vector<Object>& objects, std::string& why) const = 0;
    // Whether the source holds AUTOINCREMENT counters (sqlite_sequence) it can read.
    virtual bool hasSequence() const = 0;
    // Runs `insert` (?1 name, ?2 counter) once per counter. False: an insert failed (`why` left
    // empty) or the counters could not be read (`why` says why).
    virtual bool writeSequence(PreparedStatement& insert, std::string& why) const = 0;
};

// The first column of the first row of a pragma or query; `fallback` when it does not answer.
std::int64_t FirstInteger(sqlite3* db, const std::string& sql, std::int64_t fallback);
std::string FirstText(sqlite3* db, const std::string& sql);

}  // namespace ostrell::recovery
