// Declares many tables on the output at a cost per table that does not grow with the tables it
// already has.
//
// SQLite pays for every CREATE TABLE with a scan of the whole schema table (to read the new rows
// back) and a visit of every table it knows (to clear foreign-key caches), so declaring tables one
// by one costs the square of their number. Here the schema rows already there are taken out of the
// schema table for the time of the declarations, which then run against a schema of a few tables;
// the rows each group of declarations adds are taken out in turn, and at the end every row goes back
// in its order and SQLite reads the schema once. All of it is one transaction of its own: a
// failure anywhere leaves the output as it was. The indexes of those tables are made the same way,
// each group with the rows of its own tables lent back for the time of its statements.
#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace ostrell::recovery {

struct AheadTable {
    std::string name;         // the table's name, as the plan knows it
    std::string declaration;  // the CREATE TABLE statement to run
};

// Runs the declarations on `output`, which has no transaction open, and commits them. The result
// holds, per table, whether it was declared; a declaration that failed (or whose name another
// schema row holds) is left out, and the caller runs it on its own later, where SQLite reports its
// error as usual. All false when the output was left as it was.
std::vector<bool> DeclareTablesAhead(sqlite3* output, const std::vector<AheadTable>& tables);

struct AheadIndex {
    std::string name;       // the index's name
    std::string table;      // the table it indexes
    std::string statement;  // its CREATE INDEX statement
};

// The same for indexes of tables already on the output: each group runs against its own tables
// only (with the indexes their constraints made), as SQLite pays for every CREATE INDEX with the
// same walks of the whole schema. Only for plain CREATE INDEX statements on ordinary tables of
// the output; an index that is not made is left for the caller to run on its own.
std::vector<bool> CreateIndexesAhead(sqlite3* output, const std::vector<AheadIndex>& indexes);

// Drops `tables` from `output` (no transaction open) in one transaction. False: the output is as
// it was, and `why` says why.
bool DropTables(sqlite3* output, const std::vector<std::string>& tables, std::string& why);

}  // namespace ostrell::recovery
