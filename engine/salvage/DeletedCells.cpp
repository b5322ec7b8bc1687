/*
 * Carves deleted rows out of page images taken from the database file, a -wal and a rollback
 * journal. The constructor first builds two maps, which tree holds each page and which pages are
 * on the freelist; the scans decide from them which images to carve and which table to suggest for
 * them. Each scan reads its images one after another, filters them and passes them to carveImage,
 * which runs the carver and appends the results to the caller's DeletedScan. The scans do not need
 * each other's results, but they share one carver and its buffers, so they must not run at the
 * same time.
 */
#include "engine/salvage/DeletedCells.h"

#include <algorithm>
#include <set>

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::salvage {

namespace {

// The largest 32-bit value, so it cannot meet the mark of a searched table, which is the table's
// index plus one.
constexpr std::int32_t kOtherTree = 0x7fffffff;
constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;
const unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// Walks a tree only to mark the pages it holds.
class MarkOnly final : public BtreeVisitor {
public:
    // Cells need no work here: the walker fills in the marks it was given through markReached.
    void cell(const BtreeCell&) override {}
};

bool isBtreePage(const unsigned char* image, std::uint32_t pgno)
{
    // Page 1 begins with the file header, so its flag byte comes after that. An overflow or trunk
    // page begins with a big-endian page number instead, whose first byte is 0 for pages below
    // 16777216, so it does not pass for a b-tree page.
    const unsigned char flag = image[pgno == 1 ? HeaderSize : 0];
    return flag == kTableLeaf || flag == kTableInterior || flag == kIndexLeaf || flag == kIndexInterior;
}

}  // namespace

const char* DeletedSourceName(DeletedSource source)
{
    switch (source) {
    case DeletedSource::Freeblock: return "freeblock";
    case DeletedSource::FreelistPage: return "freelist page";
    case DeletedSource::Unallocated: return "unallocated";
    case DeletedSource::WalFrame: return "wal frame";
    case DeletedSource::JournalPage: return "journal page";
    }
    return "";
}

DeletedCells::DeletedCells(PageSource& source, std::vector<DeletedTable> tables,
                           const std::vector<std::pair<std::uint32_t, bool>>& otherTrees)
    : mSource(source), mTables(std::move(tables))
{
    std::vector<RecordShape> shapes;
    for (const DeletedTable& table : mTables)
        shapes.push_back(table.shape);
    // The shapes keep the order of mTables, which is why the shape number of a carved record can
    // serve as a table index in carveImage.
    mCarver = std::make_unique<CellCarver>(std::move(shapes), source.usableSize(), source.textEncoding());

    // Which tree holds each page now.
    mMarks.assign(std::size_t(source.pageCount()) + 1, 0);
    BtreeWalker walker(source);
    MarkOnly visitor;
    for (std::size_t t = 0; t < mTables.size(); ++t) {
        // A table without a root is not walked but keeps its place, so table indexes, marks and
        // shapes still agree.
        if (mTables[t].root == 0)
            continue;
        // The mark is the index plus one because 0 means that no tree holds the page: table 0
        // marks its pages with 1.
        walker.markReached(&mMarks, static_cast<std::int32_t>(t + 1));
        walker.walk(mTables[t].root, true, visitor);
    }
    walker.markReached(&mMarks, kOtherTree);
    // Page 1 is the root of the schema table, which is not a searched table.
    walker.walk(1, true, visitor);
    for (const auto& tree : otherTrees)
        walker.walk(tree.first, tree.second, visitor);
    walker.markReached(nullptr, 0);

    // The freelist: trunk pages by their chain, each listing its leaves; bounded by the page count.
    mFree.assign(mMarks.size(), false);
    mTrunk.assign(mMarks.size(), false);
    std::uint32_t trunk = source.header().firstFreelistTrunk;
    // Two 4-byte numbers, the next trunk and the leaf count, precede the list. With 4096 usable
    // bytes there is room for 4096 / 4 - 2 = 1022 leaves; a larger count cannot be true and ends
    // the walk.
    const std::uint32_t maxLeaves = source.usableSize() / 4 - 2;
    std::string page;
    for (std::uint32_t hops = 0; trunk != 0 && hops < source.pageCount(); ++hops) {
        // A page already marked free means that the chain loops or runs into a list read before.
        // The pages marked up to that point stay marked.
        if (trunk >= mFree.size() || mFree[trunk] || !source.read(trunk, page))
            break;
        mFree[trunk] = true;
        mTrunk[trunk] = true;
        const auto* bytes = reinterpret_cast<const unsigned char*>(page.data());
        const std::uint32_t leaves = be32(bytes + 4);
        if (leaves > maxLeaves)
            break;
        for (std::uint32_t i = 0; i < leaves; ++i) {
            const std::uint32_t leaf = be32(bytes + 8 + 4 * i);
            if (leaf > 0 && leaf < mFree.size())
                mFree[leaf] = true;
        }
        trunk = be32(bytes);
    }
}

DeletedCells::~DeletedCells() = default;

// An older image of a page that the schema, an index or another table holds now is not one of
// the searched tables' pages: its entries are no rows of theirs.
bool DeletedCells::searchedImage(std::uint32_t pgno) const
{
    // A page past the current page count passes too: a -wal frame can hold a page the file does
    // not have now, and no mark speaks against it.
    return pgno > 1 && (pgno >= mMarks.size() || mMarks[pgno] != kOtherTree);
}

int DeletedCells::tableOfPage(std::uint32_t pgno) const
{
    if (pgno >= mMarks.size() || mMarks[pgno] <= 0 || mMarks[pgno] == kOtherTree)
        return -1;
    return mMarks[pgno] - 1;
}

// An overflow chain of a deleted cell is only trusted while every page of it is free and no tree
// uses it: a page given to new content holds that instead.
bool DeletedCells::readFreeOverflow(std::uint32_t first, std::uint64_t size, std::string& out)
{
    // The first 4 bytes of an overflow page are the number of the next page in the chain.
    const std::uint32_t room = mSource.usableSize() - 4;
    std::set<std::uint32_t> seen;
    std::string page;
    for (std::uint32_t next = first; size > 0; next = be32(reinterpret_cast<const unsigned char*>(page.data()))) {
        // mFree and mMarks have the same length, so one bound covers both lookups, and `seen`
        // stops a chain that loops. On failure `out` may already hold the bytes of earlier pages,
        // so its content must not be used.
        if (next == 0 || next >= mFree.size() || !mFree[next] || mMarks[next] != 0 || !seen.insert(next).second
            || !mSource.read(next, page))
            return false;
        // With 4096 usable bytes, a rest of 5000 takes 4092 bytes from one page and 908 from the
        // next; the link on that last page is not followed.
        const std::uint64_t take = std::min<std::uint64_t>(size, room);
        out.append(page, 4, take);
        size -= take;
    }
    return true;
}

void DeletedCells::carveImage(const unsigned char* image, std::uint32_t pgno, DeletedSource source, bool cells,
                              const OverflowReader& overflow, std::int64_t frame, bool committed, DeletedScan& scan)
{
    // The carver appends, so the records of the previous image must go first.
    mCarved.clear();
    // A trunk's list lies where the b-tree header was, so the bytes behind the list are searched
    // as plain space, with no table suggested. With 10 leaves listed that space starts at 8 + 40 =
    // 48.
    if (source == DeletedSource::FreelistPage && mTrunk[pgno]) {
        const std::uint32_t listed = 8 + 4 * be32(image + 4);
        if (listed < mSource.usableSize())
            mCarver->carveSpace(image, listed, mSource.usableSize(), -1, mCarved);
    } else {
        mCarver->carve(image, mSource.pageSize(), pgno == 1, tableOfPage(pgno), cells, overflow, mCarved);
    }
    for (CarvedRecord& carved : mCarved) {
        DeletedRecord record;
        record.source = source;
        // For a live page scanFile passes Freeblock, and the carver's finding decides between the
        // two names. Records from the other sources keep the caller's source, whatever part of the
        // page they came from.
        if (source == DeletedSource::Freeblock || source == DeletedSource::Unallocated)
            record.source =
                carved.from == CarvedFrom::Unallocated ? DeletedSource::Unallocated : DeletedSource::Freeblock;
        record.table = carved.shape;
        record.page = pgno;
        record.offset = carved.offset;
        record.hasRowid = carved.hasRowid;
        record.rowid = carved.rowid;
        record.reconstructed = carved.reconstructed;
        record.frame = frame;
        record.committed = committed;
        record.fields = std::move(carved.fields);
        scan.records.push_back(std::move(record));
    }
}

void DeletedCells::scanFile(DeletedScan& scan)
{
    for (std::uint32_t pgno = 2; pgno < mMarks.size(); ++pgno) {
        // A page that is on the freelist but also held by a tree counts as in use.
        const bool free = mFree[pgno] && mMarks[pgno] == 0;
        if ((tableOfPage(pgno) < 0 && !free) || !mSource.read(pgno, mPage))
            continue;
        const auto* image = reinterpret_cast<const unsigned char*>(mPage.data());
        if (!free) {
            // The cells a live page lists are current rows, so they are not asked for.
            carveImage(image, pgno, DeletedSource::Freeblock, false, {}, 0, true, scan);
            continue;
        }
        // A trunk page keeps its list where the page header and cell pointers were; the cells
        // behind it survive. A page scrubbed when it was freed holds zeros past its list.
        ++scan.freePages;
        // The limit keeps the start of the zero test inside the page when the leaf count is
        // damaged.
        const std::size_t listed =
            mTrunk[pgno] ? std::min<std::size_t>(mPage.size(), 8 + 4 * std::size_t(be32(image + 4))) : 0;
        if (std::all_of(mPage.begin() + std::ptrdiff_t(listed), mPage.end(), [](char c) { return c == 0; })) {
            ++scan.zeroedFreePages;
            continue;
        }
        // Freed index, interior and overflow pages hold no table rows to carve, though they are
        // counted above.
        if (!mTrunk[pgno] && image[0] != kTableLeaf)
            continue;
        carveImage(
            image, pgno, DeletedSource::FreelistPage, true,
            [this](std::uint32_t first, std::uint64_t size, std::string& out) {
                return readFreeOverflow(first, size, out);
            },
            0, true, scan);
    }
    // Assigned, not added, because one carver serves all three scans.
    scan.carve = mCarver->stats();
}

void DeletedCells::scanWal(std::int64_t size, const WalRead& read, DeletedScan& scan)
{
    const WalFrames frames = ReadWalFrames(size, read);
    // The page map and the carver are set up for this file's page size, so a -wal with another
    // size adds nothing.
    if (!frames.valid || frames.pageSize != mSource.pageSize())
        return;
    const std::set<std::int64_t> counted(frames.counted.begin(), frames.counted.end());
    const std::int64_t lastCounted = frames.counted.empty() ? 0 : frames.counted.back();
    std::string frame(kFrameHeader + frames.pageSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(frame.data());
    for (std::int64_t i = 1; i <= frames.frames; ++i) {
        // Frames are numbered from 1: with 4096-byte pages, frame 3 starts at 32 + 2 * 4120 =
        // 8272.
        const std::int64_t at = std::int64_t(kWalHeader) + (i - 1) * std::int64_t(frame.size());
        if (!read(at, frame.size(), bytes))
            break;
        // Another generation's frame, or one of a transaction that counts not: left alone.
        const bool committed = counted.count(i) != 0;
        // If the last counted frame is 5, an uncounted frame 3 is skipped, while a frame 6 with
        // the same salts is carved and reported as uncommitted.
        if (be32(bytes + 8) != frames.salt1 || be32(bytes + 12) != frames.salt2 || (!committed && i < lastCounted))
            continue;
        const std::uint32_t pgno = be32(bytes);
        if (!searchedImage(pgno) || !isBtreePage(bytes + kFrameHeader, pgno))
            continue;
        ++scan.walFrames;
        // Listed cells are wanted here, since an older image can list rows deleted later. No
        // overflow reader is passed: the overflow pages now in the file need not be those this
        // image pointed to.
        carveImage(bytes + kFrameHeader, pgno, DeletedSource::WalFrame, true, {}, i, committed, scan);
    }
    scan.carve = mCarver->stats();
}

void DeletedCells::scanJournal(std::int64_t size, const WalRead& read, DeletedScan& scan)
{
    unsigned char header[28] = {};
    if (size < 512 || !read(0, sizeof header, header))
        return;
    const std::uint32_t pageSize = mSource.pageSize();
    // A record is a 4-byte page number, the page and a 4-byte checksum, which is not tested here:
    // 4104 bytes for a page of 4096.
    const std::size_t record = std::size_t(pageSize) + 8;
    std::vector<std::uint32_t> sectors;
    if (std::equal(header, header + 8, kJournalMagic)) {
        const std::uint32_t sector = be32(header + 20);
        // The last test lets only powers of two through: 4096 & 4095 is 0, but 1536 & 1535 is
        // 1024.
        if (be32(header + 24) != pageSize || sector < 32 || sector > 65536 || (sector & (sector - 1)))
            return;
        sectors.push_back(sector);
    } else {
        // A header zeroed after the commit keeps the records behind it: the sector size is the one
        // whose first records read as pages of this file.
        for (std::uint32_t sector = 512; sector <= 65536; sector *= 2)
            sectors.push_back(sector);
    }
    std::string buffer(record, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    auto pageAt = [&](std::int64_t at) {
        if (at + std::int64_t(record) > size || !read(at, record, bytes))
            return false;
        const std::uint32_t pgno = be32(bytes);
        return pgno != 0 && pgno <= mSource.pageCount() && isBtreePage(bytes + 4, pgno);
    };
    std::uint32_t chosen = 0;
    // The first record lies one sector into the journal, so each candidate is tried at that
    // offset. Candidates rise, and the smallest that fits is taken.
    for (const std::uint32_t sector : sectors)
        if (pageAt(sector)) {
            chosen = sector;
            break;
        }
    if (chosen == 0)
        return;
    // With a sector of 512 and 4096-byte pages the records start at 512, 4616, 8720 and so on.
    for (std::int64_t at = chosen; at + std::int64_t(record) <= size; at += std::int64_t(record)) {
        if (!read(at, record, bytes))
            break;
        const std::uint32_t pgno = be32(bytes);
        // A page number out of range is taken as the end of the records, whereas an image of no
        // use is merely stepped over below.
        if (pgno == 0 || pgno > mSource.pageCount())
            break;
        if (!searchedImage(pgno) || !isBtreePage(bytes + 4, pgno))
            continue;
        ++scan.journalPages;
        carveImage(bytes + 4, pgno, DeletedSource::JournalPage, true, {}, 0, true, scan);
    }
    scan.carve = mCarver->stats();
}

}  // namespace ostrell::salvage
