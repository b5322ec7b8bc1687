// Orphan pages and where their rows belong.
//
// After the tables are walked, a table-leaf page (or an index page, leaf or interior, when some
// table has no row ids) that no tree reaches and that is not on the freelist is an orphan: its
// parent was damaged, or the file was cut. Each orphan page is given to a table only on evidence,
// strongest first: the pointer map of an auto-vacuum file, a readable interior page that still
// points at it, or (table-leaf pages only) the shape of its records (field count and value kinds
// fit exactly one of all the file's tables, row ids in a gap of that table, and the table's own
// tree gave rows or was damaged: a tree that is whole and empty proves the table has no rows).
// Whatever the evidence, a page whose row ids clash with rows its table's own tree holds, or whose
// layout does not account for this file's usable size (a page of another database), is not
// placed. Anything else is for lost_and_found; a row never goes to a table it may not belong to.
// An index page the same evidence gives to an ordinary index holds entries, not rows, and is left
// out.
//
// Freelist pages are never orphans. When the header's freelist cannot be trusted (the header is
// damaged, or its chain breaks), trunk pages are also found by their own format, and what they
// list is free unless a pointer map or a parent page proves one of those pages a tree's.
//
// The same walk over every tree collects fragments: cells of a damaged table whose leading fields
// decode but whose tail does not. They are never rows of their table.
//
// No Qt, no SQLite; reads the source only. Work is bounded by the file: every tree walked once,
// every unreached page read at most twice, climbs bounded by the page count.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/salvage/DividerRanges.h"
#include "engine/salvage/RecordDecoder.h"

namespace ostrell::salvage {

class BtreeWalker;
class IndexListing;
class PageSource;
struct PageVerdicts;

// Column affinity by SQLite's rules for a declared type.
enum class Affinity { Blob, Text, Numeric, Integer, Real };
Affinity AffinityOf(const std::string& declaredType);

// A value of `kind` (a Value.h kind code) could have been stored in a column of `affinity`.
bool KindFits(int kind, Affinity affinity);

// An index of a table: the record field each key column holds, -1 for the row id.
struct OrphanIndex {
    std::uint32_t root = 0;
    std::vector<int> fields;
};

// A table whose rows an orphan page may hold.
struct OrphanTable {
    std::uint32_t root = 0;
    bool withoutRowid = false;
    std::vector<Affinity> fields;  // per stored record field, in record order
    int integerKey = -1;           // the record field of an INTEGER PRIMARY KEY (stored as NULL), or -1
    bool damaged = false;          // its walk met damage: its fragments are collected
    // Not empty: a record is the table's only when its first field is a TEXT naming one of these
    // (ASCII lower case), as the rows of SQLite's own tables name the tables they are about.
    std::vector<std::string> firstFieldNames;
    // A tree whose root no schema row names (its declaration is lost): not walked; the pages below
    // its root are given to it, so that its rows are kept together and never placed by shape.
    bool lostDeclaration = false;
    // Its indexes whose key columns are stored fields: an orphan row listed in one of them with its
    // row id and values is this table's.
    std::vector<OrphanIndex> indexes;
    // Per stored record field: declared NOT NULL (the INTEGER PRIMARY KEY's field aside, stored as
    // NULL). Shorter than the fields: the rest may hold NULL.
    std::vector<bool> notNull;
    // The declaration's CHECK constraints, evaluated by a caller that holds SQLite: false when the
    // row (its row id, its fields in record order) fails one. Empty: nothing to check.
    std::function<bool(std::int64_t rowid, const std::vector<Field>& fields)> admits;
};

// A row the declaration of `table` forbids: a NULL in a NOT NULL column, or one `admits` refuses.
bool DeclarationRefuses(const OrphanTable& table, std::int64_t rowid, const std::vector<Field>& fields);

// A table-leaf record could have been stored in `table`'s columns. Strictly: also no text in a
// numeric column (SQLite keeps one there only when it does not read as a number).
bool RecordFits(const OrphanTable& table, const std::vector<Field>& fields, bool strictly);

// A row or fragment for lost_and_found.
struct LostRow {
    std::uint32_t page = 0;
    int cell = 0;
    bool hasRowid = false;
    std::int64_t rowid = 0;
    std::string reason;  // "orphan page", "partly readable", or why its table could not take it
    std::vector<Field> fields;
    std::uint32_t lostRoot = 0;  // the root of the tree whose declaration is lost, when of one
};

// One orphan page and the table it was given to.
struct OrphanPage {
    std::uint32_t page = 0;
    bool intKey = true;  // a table-leaf page (else an index page, leaf or interior)
    int table = -1;      // index into the tables, or -1: lost_and_found
    // "root page", "pointer map", "parent page", "index entries", "divider keys", "record shape",
    // "declared constraints" (the shape, once the NOT NULL and CHECK constraints of the other tables
    // it fits refused it); nullptr when not placed
    const char* evidence = nullptr;
    // Not placed: the tables the evidence could not choose between (two or more), in table order.
    std::vector<int> candidates;
    std::uint64_t rows = 0;  // cells that decoded strictly
};

struct OrphanFindings {
    std::vector<OrphanPage> pages;   // in page order
    std::vector<LostRow> fragments;  // partly readable cells of the damaged tables' trees
    std::uint64_t emptyPages = 0;    // orphan pages on which no cell decoded
    // Pages that nothing explains: no tree, no orphan row's overflow chain and no freelist holds
    // them, and they cannot be read or are no b-tree page (zeroed, overwritten). In page order.
    std::vector<std::uint32_t> unexplainedPages;
};

// Called per strictly decoded row of an orphan page; the vector is reused.
using OrphanRowCallback =
    std::function<void(const OrphanPage& page, int cell, std::int64_t rowid, const std::vector<Field>& fields)>;

class OrphanPlacer {
public:
    // `tables` may be placed into; `indexRoots` are the index b-trees (pages they reach are not
    // orphans). A table whose root is 0 has no tree: its shape competes, its pages stay orphans.
    // The source must outlive the placer.
    OrphanPlacer(PageSource& source, std::vector<OrphanTable> tables, std::vector<std::uint32_t> indexRoots);
    ~OrphanPlacer();
    OrphanPlacer(const OrphanPlacer&) = delete;
    OrphanPlacer& operator=(const OrphanPlacer&) = delete;

    // Trees are walked as the audit of the file says (see BtreeWalker::useVerdicts()); the verdicts
    // must outlive the placer.
    void useVerdicts(const PageVerdicts* verdicts);

    // Walks every tree and the freelist, finds the orphan pages and decides each one's table.
    OrphanFindings find();

    // Hands every strictly decoded row of `page` (its own cells; children are orphans of their own)
    // to `onRow`; cells that do not decode strictly and have at least one whole field are appended
    // to `lost` as "partly readable".
    void rows(const OrphanPage& page, const OrphanRowCallback& onRow, std::vector<LostRow>& lost);

private:
    // What a climb returns when the page belongs to an ordinary index (-1: no evidence).
    static constexpr int kIndexTree = -2;

    int climb(std::uint32_t from, const std::vector<std::uint32_t>& parentOf) const;
    int climbPointerMap(std::uint32_t page);
    bool pointerMapEntry(std::uint32_t page, unsigned char& type, std::uint32_t& parent);
    // Decides `page`'s table from the evidence; its strictly decoded rows are given. False: the page
    // holds entries of an ordinary index, no table's rows.
    bool decide(OrphanPage& page, bool ofThisFile, const std::vector<std::uint32_t>& parentOf,
                const std::vector<std::int64_t>& rowids, const std::vector<std::vector<Field>>& records);
    // Whether `records` fit table `t`'s columns strictly, with a field count its rows have.
    bool fitsShape(std::size_t t, const std::vector<std::vector<Field>>& records) const;
    // The tables every row of the page could be one of (fitsShape, row ids in one gap of the table).
    std::vector<int> byShape(const std::vector<std::int64_t>& rowids, const std::vector<std::vector<Field>>& records);
    // The tables an index of which lists every row of the page with its row id and values.
    std::vector<int> byIndex(const std::vector<std::int64_t>& rowids, const std::vector<std::vector<Field>>& records);
    // Reads the row ids of the orphan table `leaves`: for the index listings (mOrphanRowids), and to
    // find which of them lie in a lost subtree of a table (mDividerTables).
    void readOrphanLeaves(const std::vector<std::uint32_t>& leaves);
    // The row ids of the strictly decoded rows of `page`, and their records when asked for.
    void wholeRecords(std::uint32_t page, std::vector<std::int64_t>& rowids, std::vector<std::vector<Field>>* records);
    int treeOfRoot(std::uint32_t page) const;
    // Whether the header's freelist holds; marks its pages in `free`.
    bool headerFreelist(std::vector<bool>& free);
    // Trunk pages found by their format among the pages neither a tree nor `free` holds, each with
    // the pages it lists (itself first); only trunks whose chain of next pointers ends cleanly.
    std::vector<std::vector<std::uint32_t>> trunksByFormat(const std::vector<bool>& free);
    // A strong claim of a tree (pointer map or a parent page) on `page`: a table, kIndexTree, or -1.
    int claimedByTree(std::uint32_t page, const std::vector<std::uint32_t>& parentOf);

    PageSource& mSource;
    std::vector<OrphanTable> mTables;
    std::vector<std::uint32_t> mIndexRoots;
    std::vector<std::int32_t> mReached;                    // per page: tree number + 1, 0 unreached
    std::vector<std::vector<std::int64_t>> mRowids;        // per table: row ids its tree holds, sorted
    std::vector<std::size_t> mShortest;                    // per table: fields of its tree's shortest record
    std::vector<bool> mProvenEmpty;                        // per table: a whole tree without a single row
    std::vector<std::int64_t> mOrphanRowids;               // row ids of the orphan table leaves, sorted
    std::vector<std::unique_ptr<IndexListing>> mListings;  // per table, read on first need
    const PageVerdicts* mVerdicts = nullptr;
    DividerRanges mDividers;
    // Orphan table leaf -> tables a lost subtree of which holds its row ids, no other leaf overlapping.
    std::map<std::uint32_t, std::vector<int>> mDividerTables;
    std::vector<Field> mFields;
    std::string mPage;
    std::unique_ptr<BtreeWalker> mWalker;
};

}  // namespace ostrell::salvage
