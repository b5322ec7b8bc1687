/*
 * Turns the cells that a b-tree walker delivers into decoded rows and a tally of what was lost. A
 * walk sets up a Decoder, the visitor that decodes a cell into a shared field buffer, updates the
 * caller's WalkStats and hands the row to the callback. The buffer and the row's place belong to
 * TableRows and are overwritten by the next row, so a callback must not start another read on the
 * same object. The schema is read as an ordinary walk of page 1 whose rows must have five fields.
 */
#include "engine/salvage/TableRows.h"

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageSource.h"

#include <algorithm>
#include <cstring>

namespace ostrell::salvage {

class TableRows::Decoder final : public BtreeVisitor {
public:
    Decoder(std::vector<Field>& fields, const RowCallback& onRow, WalkStats& stats, TableRows::Place* place = nullptr)
        : mFields(fields), mOnRow(onRow), mStats(stats), mPlace(place)
    {
    }

    void cell(const BtreeCell& cell) override
    {
        const RecordResult result = decodeRecord(cell.payload, cell.payloadSize, mFields);
        if (!result.ok) {
            ++mStats.cellsUnreadable;
            // A fragment is counted on top of cellsUnreadable, not instead of it.
            if (result.wholeFields > 0)
                ++mStats.fragments;
            note(cell.page, cell.cell, result.reason);
            return;
        }
        ++mStats.rowsDecoded;
        if (cell.hidden)
            ++mStats.hiddenRows;
        if (cell.outsideBounds)
            ++mStats.rowsOutsideBounds;
        // Set before the callback runs, so that place() called from inside it describes this very
        // row.
        if (mPlace)
            *mPlace = TableRows::Place{cell.page, cell.cell, cell.outsideBounds};
        mOnRow(cell.hasRowid ? cell.rowid : 0, mFields);
    }
    void unreadablePage(std::uint32_t page, std::uint32_t, const char* reason) override
    {
        ++mStats.pagesUnreadable;
        note(page, -1, reason);
    }
    void unreadablePageAt(std::uint32_t page, std::uint32_t parent, int depth, const char* reason) override
    {
        // The depth is kept because the deepest leaf may be found only later in the walk;
        // WalkStats::interior() compares the two afterwards.
        if (std::strcmp(reason, kNotBtreePage) == 0)
            mStats.blankPages.push_back(WalkStats::BlankPage{page, depth});
        unreadablePage(page, parent, reason);
    }
    void unreadableLeaf(std::uint32_t page, std::uint32_t parent, int depth, std::uint32_t cells,
                        const char* reason) override
    {
        // The cells go into both counters because the estimate is a part of the unreadable total:
        // a leaf whose header claims 12 cells adds 12 to each, 1 to leavesEstimated and 1 to
        // pagesUnreadable. Its depth counts as that of a leaf read, although it gave no rows.
        mStats.cellsUnreadable += cells;
        mStats.cellsEstimated += cells;
        ++mStats.leavesEstimated;
        leafRead(page, depth);
        unreadablePage(page, parent, reason);
    }
    void leafRead(std::uint32_t, int depth) override { mStats.deepestLeaf = std::max(mStats.deepestLeaf, depth); }
    void repeatedPage(std::uint32_t, std::uint32_t) override { ++mStats.repeatedPages; }
    void unreadableCell(std::uint32_t page, int cell, const char* reason) override
    {
        ++mStats.cellsUnreadable;
        note(page, cell, reason);
    }

private:
    void note(std::uint32_t page, int cell, const char* reason)
    {
        // Only the list is capped; the counters go on past it.
        if (mStats.problems.size() < WalkStats::kMaxProblems)
            mStats.problems.push_back(WalkStats::Problem{page, cell, reason});
    }

    std::vector<Field>& mFields;
    const RowCallback& mOnRow;
    WalkStats& mStats;
    TableRows::Place* mPlace;
};

TableRows::TableRows(PageSource& source) : mWalker(std::make_unique<BtreeWalker>(source)) {}

// Defined here, where BtreeWalker is a complete type, as the unique_ptr needs for deleting it.
TableRows::~TableRows() = default;

void TableRows::useVerdicts(const PageVerdicts* verdicts) { mWalker->useVerdicts(verdicts); }

void TableRows::walk(std::uint32_t rootPage, bool intKey, const RowCallback& onRow, WalkStats& stats)
{
    Decoder decoder(mFields, onRow, stats, &mPlace);
    mWalker->walk(rootPage, intKey, decoder);
}

HighestRowid TableRows::highestRowid(std::uint32_t rootPage)
{
    HighestRowid result;
    bool hasLow = false;
    std::int64_t low = 0;
    const std::uint32_t leaf = mWalker->lastLeaf(rootPage, hasLow, low);
    // The outcome starts as Damaged, so each early return below reports damage unless it sets
    // something else.
    if (leaf == 0)
        return result;
    // Private counters: this lookup adds nothing to a caller's totals, and complete() then speaks
    // for this one leaf.
    WalkStats stats;
    bool any = false, inRange = true;
    std::int64_t highest = 0;
    const RowCallback onRow = [&](std::int64_t rowid, const std::vector<Field>&) {
        // The lower bound is exclusive: with low 40, row id 41 passes and 40 does not. A single
        // row outside the range spoils the whole answer.
        inRange = inRange && (!hasLow || rowid > low);
        if (!any || rowid > highest)
            highest = rowid;
        any = true;
    };
    Decoder decoder(mFields, onRow, stats);
    mWalker->walkOnePage(leaf, true, decoder);
    if (!stats.complete() || !inRange)
        return result;
    // A table without rows is a root leaf without cells. An empty leaf further down leaves the
    // outcome at Damaged.
    if (!any) {
        if (leaf == rootPage)
            result.outcome = HighestRowid::Empty;
        return result;
    }
    result.outcome = HighestRowid::Found;
    result.rowid = highest;
    return result;
}

void WalkTable(PageSource& source, std::uint32_t rootPage, bool intKey, const RowCallback& onRow, WalkStats& stats)
{
    TableRows rows(source);
    rows.walk(rootPage, intKey, onRow, stats);
}

std::vector<SchemaEntry> ReadSchema(TableRows& rows, int textEncoding, WalkStats& stats)
{
    std::vector<SchemaEntry> entries;
    auto text = [textEncoding](const Field& field) {
        return field.kind == KindText ? textAsUtf8(field.bytes, textEncoding) : std::string();
    };
    rows.walk(
        1, true,
        [&](std::int64_t rowid, const std::vector<Field>& fields) {
            if (fields.size() != 5) {
                // A whole record, but not of the schema table's shape: not a schema row.
                --stats.rowsDecoded;
                ++stats.cellsUnreadable;
                return;
            }
            SchemaEntry entry;
            entry.rowid = rowid;
            entry.type = text(fields[0]);
            entry.name = text(fields[1]);
            entry.tableName = text(fields[2]);
            entry.rootPage = fields[3].kind == KindInteger ? fields[3].integer : 0;
            // Kept apart from the text because a NULL and an empty CREATE text both give an empty
            // string.
            entry.hasSql = fields[4].kind == KindText;
            entry.sql = text(fields[4]);
            entries.push_back(std::move(entry));
        },
        stats);
    return entries;
}

std::vector<SchemaEntry> ReadSchema(PageSource& source, WalkStats& stats)
{
    TableRows rows(source);
    return ReadSchema(rows, source.textEncoding(), stats);
}

}  // namespace ostrell::salvage
