// The run's last page-level step: rows of orphan pages put back into their tables where the file
// proves where they belong, and everything else that was read but has no proven table (rows of
// unplaced orphan pages, partly readable records) kept in a lost_and_found table of the output.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/salvage/OrphanPlacer.h"

struct sqlite3;

namespace ostrell::salvage {
class PageSource;
struct PageVerdicts;
}  // namespace ostrell::salvage

namespace ostrell::recovery {

// A table of the output that orphan rows may go to.
struct OrphanTarget {
    std::string name;
    std::uint32_t root = 0;
    bool withoutRowid = false;
    bool damaged = false;  // its copy met damage: its partly readable records are kept
    // false: its tree only marks its pages as known and its shape competes for orphan rows, which
    // it never takes (SQLite's own tables, shadow tables of virtual tables, tables not copied)
    bool takesRows = true;
    std::int64_t* placed = nullptr;                           // the table's account of rows placed from orphan pages
    std::map<std::string, std::int64_t>* placedBy = nullptr;  // the same by the evidence that placed them
    std::int64_t* refused = nullptr;
    // A tree no schema row names, at `root`: its rows are kept in lost_and_found, said to be of it.
    bool lostDeclaration = false;
    // Its indexes on the file, by name (declared on the schema connection) and root page.
    std::vector<std::pair<std::string, std::uint32_t>> indexes;
};

// A row read from a table's own tree that the table cannot take whole, kept in lost_and_found.
struct SetAsideRow {
    std::string table;
    salvage::LostRow row;
};

struct OrphanOutcome {
    std::int64_t lostAndFoundRows = 0;
    std::string lostAndFoundName;     // "" when the table was not needed
    std::int64_t emptyPages = 0;      // orphan pages that held nothing readable
    std::int64_t fragmentRows = 0;    // of lostAndFoundRows, the partly readable records
    std::int64_t orphanRowsKept = 0;  // of lostAndFoundRows, rows of orphan pages no table took
    std::int64_t rowsNotKept = 0;     // rows for lost_and_found that the output refused
    // Of lostAndFoundRows, per table: rows set aside from its own tree, and rows of orphan pages the
    // evidence gives to it while it takes none (it was not created).
    std::map<std::string, std::int64_t> setAsideKept;
    std::vector<std::uint32_t> unexplainedPages;  // see salvage::OrphanFindings
    // Rows kept there whose shape fits one target only, per such target, most first.
    std::vector<std::pair<std::string, std::int64_t>> fits;
    bool outputFailed = false;
    std::map<std::uint32_t, std::int64_t> lostDeclarationRows;  // root -> rows kept of that tree

    std::int64_t keptFor(const std::string& table) const
    {
        const auto found = setAsideKept.find(table);
        return found == setAsideKept.end() ? 0 : found->second;
    }
};

// Finds the orphan pages of `source`, places their rows into `targets` of `output` (declarations
// read from `input`), and writes lost_and_found. `indexRoots`: the index b-trees of the file.
// `onError` hears every row the output refused. `setAside`: rows of the tables' own trees that go to
// lost_and_found too. `verdicts`: the audit's reading of the pages, or nullptr.
OrphanOutcome RecoverOrphans(sqlite3* input, sqlite3* output, salvage::PageSource& source,
                             const std::vector<OrphanTarget>& targets, const std::vector<std::uint32_t>& indexRoots,
                             const std::vector<SetAsideRow>& setAside,
                             const std::function<void(const std::string& message)>& onError,
                             const salvage::PageVerdicts* verdicts = nullptr);

// The first of `base`, `base`_1, ... that no name of `taken` has (compared without regard to ASCII
// case).
std::string FreeTableName(const std::string& base, const std::vector<std::string>& taken);

// FreeTableName("lost_and_found", taken).
std::string LostAndFoundName(const std::vector<std::string>& taken);

}  // namespace ostrell::recovery
