// Virtual tables that keep their data in shadow tables (full-text, R*Tree): their shadow tables
// are ordinary tables and come back like any table, from their pages where SQLite cannot read them
// whole; a declaration found only on the pages is put back over them; and after the copy each
// index is rebuilt or checked, so that the new file's own checks pass or the log says what to do.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/salvage/TableRows.h"

struct sqlite3;

namespace ostrell {
class Database;
}
namespace ostrell::salvage {
class PageSource;
}

namespace ostrell::recovery {

struct RunAccount;
struct RunState;
struct TableAccount;
struct TablePlan;
class SchemaCopy;

// What a CREATE VIRTUAL TABLE says about where the table keeps its data.
struct VirtualDeclaration {
    enum class Kind { Other, FullText, RTree };
    enum class Content { Own, External, None };
    Kind kind = Kind::Other;
    std::string module;  // lower case, "" when the statement names none
    Content content = Content::Own;
    std::string contentTable;  // for Content::External
    // The suffixes of the shadow tables the module makes (with "_"); empty for other modules.
    std::vector<std::string> shadowSuffixes;
};
VirtualDeclaration ParseVirtualDeclaration(const std::string& sql);

// The names of `table`'s columns on `db`, in order.
std::vector<std::string> ColumnNames(sqlite3* db, const std::string& table);

// Runs `sql` (one statement or more) on `db`; false with SQLite's message in `why`.
bool ExecSql(sqlite3* db, const std::string& sql, std::string& why);

// What the shadow copy of one virtual table came to.
enum class ShadowCopy { Done, Stop, OutputCorrupt };

// Inside the virtual table's transaction, after its declaration made the shadow tables empty on
// `out`: each of `shadows` gets the input's rows with their row ids, through SQLite and then, with
// `pages`, from its own pages for what SQLite could not read. The losses go to `account`, whose
// `copied`/`addedFromPages` become the rows of the table's content (its content or row id shadow
// table), or the input's count when it has none.
ShadowCopy CopyShadowTables(RunState& state, sqlite3* in, sqlite3* out, const std::string& table,
                            const std::vector<std::string>& shadows, salvage::TableRows* pages, int textEncoding,
                            TableAccount& account);

// The virtual table whose shadow table `shadow` is, when the output holds it: its account, and
// whether the shadow table's rows are the virtual table's rows (its content or row id table).
struct ShadowOwner {
    TableAccount* account = nullptr;
    bool holdsRows = false;
};
ShadowOwner FindShadowOwner(RunAccount& account, const std::vector<TablePlan>& tables, const SchemaCopy& schema,
                            const std::string& shadow);

// After the last table: tables of the output that are the shadow tables of a virtual table the
// output lacks (its declaration was damaged or lost, so they came back as ordinary tables) get it
// declared again over them from the first surviving copy in `schema` or, with `pages`, on the
// file's pages; where none survives the log says how to make it again.
void RestoreVirtualTables(RunState& state, Database& output, salvage::PageSource* pages,
                          const std::vector<salvage::SchemaEntry>& schema);

// After the last table: every full-text table whose copy met damage (any, with `fromPages`) or
// that fails its own check is rebuilt from its content and checked again, every R*Tree checked;
// what cannot be made whole is reported with what to do.
void RebuildVirtualIndexes(RunState& state, sqlite3* out, bool fromPages);

}  // namespace ostrell::recovery
