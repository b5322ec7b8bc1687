// The run's last page-level step: rows of orphan pages put back into their tables where the file
// proves where they belong, and everything else that was read but has no proven table (rows of
// unplaced orphan pages, partly readable records) kept in a lost_and_found table of the output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace ostrell::salvage {
class PageSource;
}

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
    std::int64_t* placed = nullptr;  // the table's account of rows placed from orphan pages
    std::int64_t* refused = nullptr;
};

struct OrphanOutcome {
    std::int64_t lostAndFoundRows = 0;
    std::string lostAndFoundName;  // "" when the table was not needed
    // Rows kept there whose shape fits one target only, per such target, most first.
    std::vector<std::pair<std::string, std::int64_t>> fits;
    std::int64_t emptyPages = 0;  // orphan pages that held nothing readable
    bool outputFailed = false;
};

// Finds the orphan pages of `source`, places their rows into `targets` of `output` (declarations
// read from `input`), and writes lost_and_found. `indexRoots`: the index b-trees of the file.
// `onError` hears every row the output refused.
OrphanOutcome RecoverOrphans(sqlite3* input, sqlite3* output, salvage::PageSource& source,
                             const std::vector<OrphanTarget>& targets, const std::vector<std::uint32_t>& indexRoots,
                             const std::function<void(const std::string& message)>& onError);

// The first of lost_and_found, lost_and_found_1, ... that no name of `taken` has (compared
// without regard to ASCII case).
std::string LostAndFoundName(const std::vector<std::string>& taken);

}  // namespace ostrell::recovery
