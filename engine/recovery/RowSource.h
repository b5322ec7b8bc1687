// Where a run's rows come from: through SQLite, from the input connection with the page pass
// behind it, or from the pages alone, for a file whose schema SQLite cannot read. The run is the
// same sequence for both (see RecoveryRun.cpp); what differs on purpose is a property of the
// source: what it logs first, how a table's rows are copied, when the run is given up and when
// the pages no tree reaches are searched.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/recovery/NameClash.h"
#include "engine/recovery/SchemaCopy.h"

struct sqlite3;

namespace ostrell::salvage {
class PageSource;
struct PageVerdicts;
}  // namespace ostrell::salvage

namespace ostrell::recovery {

struct RecoveryPlan;
struct RunState;
struct TableAccount;
struct TablePlan;
class TableCopy;

// What the search of the pages no tree reaches needs to know of the file.
// An index of the file: its rows list each row of its table by its indexed values and row id.
struct IndexOnFile {
    std::string name;
    std::string table;
    std::uint32_t root = 0;
};

struct OrphanMap {
    std::map<std::string, std::uint32_t> rootPages;  // tables (lower case) -> their root page
    std::set<std::string> withoutRowid;              // tables (lower case) without row ids
    // Every table of the file's schema, SQLite's own ones included, with its root page.
    std::vector<std::pair<std::string, std::int64_t>> tablesOnFile;
    std::vector<std::uint32_t> indexRoots;            // the index b-trees of the file
    std::vector<IndexOnFile> indexes;                 // the same, with their names and tables
    sqlite3* declarations = nullptr;                  // the connection whose schema declares the tables
    const salvage::PageVerdicts* verdicts = nullptr;  // how the audit of the file reads its pages
    std::vector<std::uint32_t> lostRoots;             // trees whose root no schema row names
    std::set<std::string> withoutTree;                // tables (lower case) with a tree of their own nowhere known
    // Trees whose rows were kept in lost_and_found already, under a name another table holds.
    std::set<std::uint32_t> keptApart;
};

class RowSource {
public:
    // The source of `plan`: its pages alone when it has them, else the input connection.
    static std::unique_ptr<RowSource> ForPlan(const RecoveryPlan& plan, RunState& state);
    virtual ~RowSource() = default;

    // Before the first table and before any read transaction of the run: what the source must
    // know of the file, and what it says first in the log.
    virtual void open() = 0;
    // What the run copies besides the rows, read from this source.
    virtual std::unique_ptr<SchemaCopy> schemaCopy(SchemaCopy::LogFn log, SchemaCopy::ErrorFn error) = 0;
    // Whether the output gets settings, foreign keys, indexes, views, triggers and a sync at all.
    virtual bool writesOutput() const = 0;
    // After the output was prepared, before the first table.
    virtual void beforeTables() {}

    virtual sqlite3* input() const = 0;  // nullptr when there is none
    // Whether the table has no row ids, when that is known before its declaration ran; nullopt:
    // the source asks the output's declaration while it copies the rows.
    virtual std::optional<bool> withoutRowidBeforeDeclaring(const TablePlan& table) const = 0;
    // The declaration to run on the output for the table's rows.
    virtual const std::string& declaration(const TablePlan& table, const SchemaCopy& schema) const = 0;
    // The table's rows into the output, inside its transaction. False: the run cannot go on.
    virtual bool copyRows(const TablePlan& table, TableAccount& account, TableCopy& copy, SchemaCopy& schema) = 0;
    // The table is committed on the output.
    virtual void tableKept(const TablePlan& table) { (void)table; }
    // Set when the table's name clashes with another schema row's in other letter case.
    virtual const NameClash* nameClash(const TablePlan& table) const
    {
        (void)table;
        return nullptr;
    }
    // The rows of the tree at `root` into the run's rows for lost_and_found, with `reason`.
    virtual void setAsideTree(const TablePlan& table, std::uint32_t root, const std::string& reason)
    {
        (void)table, (void)root, (void)reason;
    }

    // No table gave its rows back through its own tree: the pages no tree reaches are the last
    // place to look before the run is given up.
    virtual bool everyTreeLost() const = 0;
    // Whether the run ends with a search of the pages no tree reaches.
    virtual bool searchesOrphans() const = 0;
    virtual salvage::PageSource* pages() const = 0;  // nullptr: no page-level step at all
    virtual OrphanMap orphanMap() const = 0;
    // The end of the run, after the output: the input connection is closed.
    virtual void closeInput() = 0;
};

}  // namespace ostrell::recovery
