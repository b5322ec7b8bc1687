// The schema and the shape of a file that SQLite refuses to read: what the page-level salvage
// makes of it on its own.
//
// The schema comes from page 1's b-tree when that reads whole. When it does not (page 1 damaged,
// a schema page lost), the schema-shaped records of every table leaf page of the file are
// gathered too: five fields (type, name, table name, root page, CREATE text), a type of "table",
// "index", "view" or "trigger"; and when page 1's own b-tree header is damaged, the records that
// survive on page 1 itself. Old versions of the schema survive on freed pages, so of all that is
// found only the newest consistent set is kept (see FindSchema()).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/salvage/TableRows.h"

namespace ostrell::salvage {

class PageSource;

struct FoundSchema {
    std::vector<SchemaEntry> entries;  // in the order of their row ids
    bool fromTree = false;             // page 1's tree read whole; the file was not scanned
    std::uint64_t scannedRecords = 0;  // schema-shaped records found outside page 1's tree
};

// The schema of `source`. `stats` counts what page 1's tree lost.
//
// When page 1's tree reads whole, its rows as they are (any CREATE text, or none, is kept: the
// caller decides which it can run). Otherwise the newest consistent set of everything found:
//   - an entry whose root page lies beyond the file, is page 1 or is negative is dropped;
//   - a record found outside page 1's tree whose root page is free, or a child of a well-formed
//     interior page, is an old version (its root page was freed or reused);
//   - a record of a page on the freelist is an old version too: it stands only for a table or
//     index whose root page is still one (a damaged trunk may list a live page);
//   - one entry per name (tables, indexes and views share names; triggers have their own, and
//     names compare as SQLite compares them, ASCII letters without case): entries of page 1's tree
//     first, then the newest (highest row id);
//   - one entry per root page, by the same order.
// An index or trigger whose table is not in the set stays; the caller checks. Each page is read
// once (overflow pages only for schema-shaped records, never more than the file has), so a large
// file is scanned in about the time it takes to read it.
FoundSchema FindSchema(PageSource& source, WalkStats& stats);

// Every schema-shaped record on the table leaf pages of the file (page 1 carved, free pages
// included), old versions too, in page order: where a declaration that the schema no longer
// holds may still be found. Reads the whole file.
std::vector<SchemaEntry> ScanSchemaRecords(PageSource& source);

// The number of well-formed b-tree pages in the file (at the source's page size and usable size),
// counting no further than `enough`: 0 means the file holds no database pages at all (random
// bytes, text, zeros, an empty file). A single well-formed page counts only when it is page 1
// under the header's magic text; random bytes pass the check about once in billions of pages, so
// one page alone is no evidence.
std::uint32_t CountBtreePages(PageSource& source, std::uint32_t enough);

// Whether any page of the file holds a row: a well-formed table leaf page (at the source's page
// size and usable size) with a cell whose record decodes strictly; rows of the schema table's
// shape count only with `schemaRows`. A file without one holds nothing a recovery could bring
// back. Stops at the first such page, so only a file without any is read whole.
bool HoldsTableRecord(PageSource& source, bool schemaRows = true);

}  // namespace ostrell::salvage
