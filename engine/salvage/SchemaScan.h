// The schema and the shape of a file that SQLite refuses to read: what the page-level salvage
// makes of it on its own.
//
// The schema comes from page 1's b-tree when that reads whole. When it does not (page 1 damaged,
// a schema page lost), the schema-shaped records of every table leaf page of the file are
// gathered too: five fields (type, name, table name, root page, CREATE text), a type of "table",
// "index", "view" or "trigger". Old versions of the schema survive on freed pages, so one entry
// per name is kept: the newest (highest row id in the schema table), and of two entries that
// claim the same root page only the newest.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/salvage/TableRows.h"

namespace ostrell::salvage {

class PageSource;

struct FoundSchema {
    std::vector<SchemaEntry> entries;  // one per name, in the order of their row ids
    bool fromTree = false;             // page 1's tree read whole; the file was not scanned
    std::uint64_t scannedRecords = 0;  // schema-shaped records found outside page 1's tree
};

// The schema of `source`, as described above. `stats` counts what page 1's tree lost.
FoundSchema FindSchema(PageSource& source, WalkStats& stats);

// The number of well-formed b-tree pages in the file, counting no further than `enough`:
// 0 means the file holds no database pages at all (random bytes, text, zeros, an empty file).
std::uint32_t CountBtreePages(PageSource& source, std::uint32_t enough);

}  // namespace ostrell::salvage
