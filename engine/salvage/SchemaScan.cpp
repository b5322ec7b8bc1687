#include "engine/salvage/SchemaScan.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageEvidence.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::salvage {

namespace {

bool IsSchemaType(const std::string& type)
{
    return type == "table" || type == "index" || type == "view" || type == "trigger";
}

// A record of the schema table's shape, converted; false when it is not one. The CREATE text is
// not judged: a row of the schema table is what it is, whether SQLite can run its text or not.
bool AsSchemaEntry(std::int64_t rowid, const std::vector<Field>& fields, int encoding, SchemaEntry& entry)
{
    if (fields.size() != 5 || fields[0].kind != KindText || fields[1].kind != KindText || fields[2].kind != KindText
        || fields[3].kind != KindInteger || (fields[4].kind != KindText && fields[4].kind != KindNull))
        return false;
    entry = SchemaEntry{};
    entry.rowid = rowid;
    entry.type = textAsUtf8(fields[0].bytes, encoding);
    entry.name = textAsUtf8(fields[1].bytes, encoding);
    entry.tableName = textAsUtf8(fields[2].bytes, encoding);
    entry.rootPage = fields[3].integer;
    entry.hasSql = fields[4].kind == KindText;
    entry.sql = entry.hasSql ? textAsUtf8(fields[4].bytes, encoding) : std::string();
    return IsSchemaType(entry.type) && !entry.name.empty();
}

// Where an entry was found, best first.
enum Origin { FromTree = 0, FromScan = 1, FromFreePage = 2 };

struct Found {
    SchemaEntry entry;
    Origin origin;
};

// Reads the schema-shaped records of table leaf pages, one page at a time, without allocating per
// cell: only a record whose header already has the schema table's shape is decoded.
class Scanner {
public:
    explicit Scanner(PageSource& source)
        : mSource(source), mEncodingMask(1u << source.textEncoding()), mOverflowBudget(source.pageCount())
    {
    }

    // The records the cell pointers of `page` (a table leaf) point at.
    void leafCells(std::uint32_t pgno, const std::string& page, Origin origin, std::vector<Found>& found)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(page.data());
        const std::uint32_t usable = mSource.usableSize();
        const std::uint32_t cells = std::min(be16(p + 3), (usable - 8) / 6);
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::uint32_t offset = be16(p + 8 + 2 * i);
            if (offset >= 8 + 2 * cells && offset + 4 <= usable)
                cell(pgno, p, offset, origin, found);
        }
    }

    // Every offset of page 1 after the headers tried as a cell: its b-tree header (and so its cell
    // count or pointers) may be what was damaged.
    void carvePageOne(const std::string& page, std::vector<Found>& found)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(page.data());
        for (std::uint32_t offset = 108; offset + 8 < mSource.usableSize(); ++offset)
            cell(1, p, offset, FromScan, found);
    }

    std::uint64_t records = 0;

private:
    void cell(std::uint32_t pgno, const unsigned char* page, std::uint32_t offset, Origin origin,
              std::vector<Found>& found)
    {
        const unsigned char* end = page + mSource.usableSize();
        if (!(SchemaRecordEncodings(page + offset, end) & mEncodingMask))
            return;
        std::int64_t rowid = 0;
        if (!payload(pgno, page + offset, end, rowid))
            return;
        if (!decodeRecord(reinterpret_cast<const unsigned char*>(mPayload.data()), mPayload.size(), mFields).ok)
            return;
        Found entry{SchemaEntry{}, origin};
        if (!AsSchemaEntry(rowid, mFields, mSource.textEncoding(), entry.entry))
            return;
        ++records;
        found.push_back(std::move(entry));
    }

    // The cell's whole payload into mPayload, its overflow chain followed as far as it needs (and
    // no further than the overflow pages left to read in this scan).
    bool payload(std::uint32_t pgno, const unsigned char* p, const unsigned char* end, std::int64_t& rowid)
    {
        std::uint64_t size = 0, key = 0;
        std::size_t n = readVarint(p, end, size);
        if (n == 0 || size > kMaxPayload)
            return false;
        p += n;
        if ((n = readVarint(p, end, key)) == 0)
            return false;
        p += n;
        rowid = static_cast<std::int64_t>(key);
        const std::uint32_t usable = mSource.usableSize();
        const std::uint32_t local = localPayloadSize(size, usable, true);
        const bool overflows = local < size;
        if (std::uint64_t(end - p) < std::uint64_t(local) + (overflows ? 4 : 0))
            return false;
        mPayload.assign(reinterpret_cast<const char*>(p), local);
        if (!overflows)
            return true;
        std::uint32_t next = be32(p + local);
        std::uint64_t remaining = size - local;
        const std::uint64_t perPage = usable - 4;
        for (std::uint64_t needed = (remaining + perPage - 1) / perPage; needed > 0; --needed) {
            if (next == 0 || next == pgno || next > mSource.pageCount() || mSource.isReservedPage(next)
                || mOverflowBudget == 0 || !mSource.read(next, mOverflow))
                return false;
            --mOverflowBudget;
            const std::size_t take = static_cast<std::size_t>(std::min(perPage, remaining));
            mPayload.append(mOverflow, 4, take);
            remaining -= take;
            next = be32(reinterpret_cast<const unsigned char*>(mOverflow.data()));
        }
        return next == 0;
    }

    PageSource& mSource;
    unsigned mEncodingMask;
    std::uint32_t mOverflowBudget;
    std::string mPayload;
    std::string mOverflow;
    std::vector<Field> mFields;
};

// The pages of the freelist (trunks and leaves). A trunk that lists more leaves than a page can
// hold is not one: the list ends there.
std::vector<bool> FreePages(PageSource& source)
{
    const std::uint32_t count = source.pageCount();
    std::vector<bool> free(std::size_t(count) + 1, false);
    const std::uint32_t maxLeaves = source.usableSize() / 4 - 2;
    std::string page;
    std::uint32_t trunk = source.header().firstFreelistTrunk;
    for (std::uint32_t steps = 0; trunk > 1 && trunk <= count && !free[trunk] && steps < count; ++steps) {
        if (!source.read(trunk, page))
            break;
        const auto* p = reinterpret_cast<const unsigned char*>(page.data());
        const std::uint32_t leaves = be32(p + 4);
        if (leaves > maxLeaves)
            break;
        free[trunk] = true;
        for (std::uint32_t k = 0; k < leaves; ++k) {
            const std::uint32_t leaf = be32(p + 8 + 4 * k);
            if (leaf > 1 && leaf <= count)
                free[leaf] = true;
        }
        trunk = be32(p);
    }
    return free;
}

// SQLite compares names with ASCII letters folded to one case.
std::string NameKey(const SchemaEntry& entry)
{
    std::string key = entry.type == "trigger" ? "trigger:" : "object:";
    for (char c : entry.name)
        key += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return key;
}

// Marks the children of a well-formed interior page: pages that are no tree's root.
void MarkChildren(const std::string& page, std::uint32_t pageCount, std::vector<bool>& child)
{
    const auto* p = reinterpret_cast<const unsigned char*>(page.data());
    const std::uint32_t cells = be16(p + 3);
    for (std::uint32_t i = 0; i <= cells; ++i) {
        const std::uint32_t next = i == cells ? be32(p + 8) : be32(p + be16(p + 12 + 2 * i));
        if (next <= pageCount)
            child[next] = true;
    }
}

std::vector<SchemaEntry> NewestConsistent(std::vector<Found> all, std::uint32_t pageCount,
                                          const std::vector<bool>& free, const std::vector<bool>& child)
{
    std::stable_sort(all.begin(), all.end(), [](const Found& a, const Found& b) {
        return a.origin != b.origin ? a.origin < b.origin : a.entry.rowid > b.entry.rowid;
    });
    std::set<std::string> names;
    std::set<std::int64_t> roots;
    std::vector<SchemaEntry> kept;
    for (Found& found : all) {
        const SchemaEntry& entry = found.entry;
        if (entry.rootPage < 0 || entry.rootPage == 1 || entry.rootPage > std::int64_t(pageCount))
            continue;
        // A record found outside page 1's tree names a root that must still be one: not a free
        // page, and no well-formed interior page's child. Of a free page's records, views and
        // triggers (no root to check) are old versions too.
        if (found.origin != FromTree && entry.rootPage > 0
            && (free[std::size_t(entry.rootPage)] || child[std::size_t(entry.rootPage)]))
            continue;
        if (found.origin == FromFreePage && entry.rootPage == 0)
            continue;
        if (names.count(NameKey(entry)) || (entry.rootPage > 0 && roots.count(entry.rootPage)))
            continue;
        names.insert(NameKey(entry));
        if (entry.rootPage > 0)
            roots.insert(entry.rootPage);
        kept.push_back(std::move(found.entry));
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const SchemaEntry& a, const SchemaEntry& b) { return a.rowid < b.rowid; });
    return kept;
}

}  // namespace

FoundSchema FindSchema(PageSource& source, WalkStats& stats)
{
    FoundSchema result;
    std::vector<Found> all;
    {
        TableRows rows(source);
        rows.walk(
            1, true,
            [&](std::int64_t rowid, const std::vector<Field>& fields) {
                Found found{SchemaEntry{}, FromTree};
                if (AsSchemaEntry(rowid, fields, source.textEncoding(), found.entry)) {
                    all.push_back(std::move(found));
                } else {
                    --stats.rowsDecoded;
                    ++stats.cellsUnreadable;
                }
            },
            stats);
    }
    if (stats.complete()) {
        result.entries.reserve(all.size());
        for (Found& found : all)
            result.entries.push_back(std::move(found.entry));
        result.fromTree = true;
        return result;
    }

    const std::vector<bool> free = FreePages(source);
    Scanner scanner(source);
    std::string page;
    if (source.read(1, page)) {
        BtreePageCheck check;
        const PageCheck pageOne = check.check(reinterpret_cast<const unsigned char*>(page.data()), source.pageSize(),
                                              source.usableSize(), true);
        // A well-formed page 1 was read by the walk already (or is an interior page, without
        // records); a damaged one may still hold its cells.
        if (!pageOne.wellFormed || pageOne.usable != source.usableSize())
            scanner.carvePageOne(page, all);
    }
    std::vector<bool> child(free.size(), false);
    BtreePageCheck check;
    for (std::uint32_t pgno = 2; pgno <= source.pageCount(); ++pgno) {
        if (source.isReservedPage(pgno) || !source.read(pgno, page))
            continue;
        const unsigned char type = static_cast<unsigned char>(page[0]);
        if (type == kTableLeaf) {
            scanner.leafCells(pgno, page, free[pgno] ? FromFreePage : FromScan, all);
        } else if ((type == kTableInterior || type == kIndexInterior) && !free[pgno]) {
            const PageCheck shape = check.check(reinterpret_cast<const unsigned char*>(page.data()), source.pageSize(),
                                                source.usableSize(), false);
            if (shape.wellFormed && shape.usable == source.usableSize())
                MarkChildren(page, source.pageCount(), child);
        }
    }
    result.scannedRecords = scanner.records;
    result.entries = NewestConsistent(std::move(all), source.pageCount(), free, child);
    return result;
}

std::vector<SchemaEntry> ScanSchemaRecords(PageSource& source)
{
    std::vector<Found> all;
    Scanner scanner(source);
    std::string page;
    for (std::uint32_t pgno = 1; pgno <= source.pageCount(); ++pgno) {
        if (source.isReservedPage(pgno) || !source.read(pgno, page))
            continue;
        if (pgno == 1)
            scanner.carvePageOne(page, all);
        else if (static_cast<unsigned char>(page[0]) == kTableLeaf)
            scanner.leafCells(pgno, page, FromScan, all);
    }
    std::vector<SchemaEntry> entries;
    entries.reserve(all.size());
    for (Found& found : all)
        entries.push_back(std::move(found.entry));
    return entries;
}

std::uint32_t CountBtreePages(PageSource& source, std::uint32_t enough)
{
    // One page alone proves nothing (unless it is page 1 under the magic text), so look for two.
    const std::uint32_t wanted = std::max<std::uint32_t>(enough, 2);
    std::uint32_t count = 0;
    bool pageOneCounted = false;
    BtreePageCheck check;
    std::string page;
    for (std::uint32_t pgno = 1; pgno <= source.pageCount() && count < wanted; ++pgno) {
        if (source.isReservedPage(pgno) || !source.read(pgno, page))
            continue;
        const PageCheck result = check.check(reinterpret_cast<const unsigned char*>(page.data()), source.pageSize(),
                                             source.usableSize(), pgno == 1);
        if (result.wellFormed && result.usable == source.usableSize()) {
            ++count;
            pageOneCounted = pageOneCounted || pgno == 1;
        }
    }
    if (count == 1 && !(pageOneCounted && source.header().magicValid))
        return 0;
    return std::min(count, enough);
}

namespace {

// Remembers whether any cell of a page decodes strictly as a record (of the schema table's shape
// only when those count).
class RecordFinder final : public BtreeVisitor {
public:
    RecordFinder(bool schemaRows, int encoding) : mSchemaRows(schemaRows), mEncoding(encoding) {}
    void cell(const BtreeCell& cell) override
    {
        if (found || !decodeRecord(cell.payload, cell.payloadSize, mFields).ok)
            return;
        SchemaEntry entry;
        found = mSchemaRows || !AsSchemaEntry(cell.rowid, mFields, mEncoding, entry);
    }
    bool found = false;

private:
    bool mSchemaRows;
    int mEncoding;
    std::vector<Field> mFields;
};

}  // namespace

bool HoldsTableRecord(PageSource& source, bool schemaRows)
{
    BtreePageCheck check;
    BtreeWalker walker(source);
    RecordFinder finder(schemaRows, source.textEncoding());
    std::string page;
    for (std::uint32_t pgno = 1; pgno <= source.pageCount(); ++pgno) {
        if (source.isReservedPage(pgno) || !source.read(pgno, page))
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(page.data());
        if (p[pgno == 1 ? HeaderSize : 0] != kTableLeaf)
            continue;
        const PageCheck result = check.check(p, source.pageSize(), source.usableSize(), pgno == 1);
        if (!result.wellFormed || result.usable != source.usableSize() || result.cells == 0)
            continue;
        walker.walkOnePage(pgno, true, finder);
        if (finder.found)
            return true;
    }
    return false;
}

}  // namespace ostrell::salvage
