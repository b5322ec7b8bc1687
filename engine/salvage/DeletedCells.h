// Rows a database file still remembers after they were deleted or overwritten, searched in every
// place they survive: free blocks and the unallocated gap of the tables' live leaf pages, whole
// leaf pages on the freelist (deleted pages, dropped tables), the page images of a -wal that newer
// frames superseded, and the page images of a rollback journal left beside the file.
//
// Every record is given the table it most likely belonged to: the table whose tree holds the page
// now, else the one table whose shape all the page's records fit, else none. What is found here is
// never a live row of the file: the caller compares it with the live rows and keeps the two apart.
//
// Reads only; the -wal and the journal through the caller's read function. No SQLite, no Qt.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/salvage/CellCarver.h"
#include "engine/salvage/WalFrames.h"

namespace ostrell::salvage {

class BtreeWalker;
class PageSource;

enum class DeletedSource { Freeblock, FreelistPage, Unallocated, WalFrame, JournalPage };

// "freeblock", "freelist page", "unallocated", "wal frame", "journal page".
const char* DeletedSourceName(DeletedSource source);

// A rowid table whose deleted rows are searched for.
struct DeletedTable {
    std::uint32_t root = 0;
    RecordShape shape;
};

struct DeletedRecord {
    DeletedSource source = DeletedSource::Freeblock;
    int table = -1;  // index into the tables; -1 when none is likely
    std::uint32_t page = 0;
    std::uint32_t offset = 0;  // of the cell on its page
    bool hasRowid = false;
    std::int64_t rowid = 0;
    bool reconstructed = false;
    std::int64_t frame = 0;  // the -wal frame (from 1); 0 for other sources
    bool committed = true;   // false: a -wal frame whose transaction never committed
    std::vector<Field> fields;
};

struct DeletedScan {
    std::vector<DeletedRecord> records;
    CarveStats carve;
    std::uint64_t freePages = 0;        // freelist leaf pages read
    std::uint64_t zeroedFreePages = 0;  // of those, zero-filled: scrubbed when freed
    std::int64_t walFrames = 0;         // -wal frames read
    std::int64_t journalPages = 0;      // journal page images read
};

class DeletedCells {
public:
    // `otherTrees`: the other b-trees of the file (root page, and whether it is a rowid table):
    // indexes, tables without row ids, SQLite's own tables, whose pages are in use although no
    // searched table holds them. The source must outlive this object.
    DeletedCells(PageSource& source, std::vector<DeletedTable> tables,
                 const std::vector<std::pair<std::uint32_t, bool>>& otherTrees);
    ~DeletedCells();
    DeletedCells(const DeletedCells&) = delete;
    DeletedCells& operator=(const DeletedCells&) = delete;

    // Free blocks and gaps of the live table-leaf pages, and the freelist's leaf pages.
    void scanFile(DeletedScan& scan);
    // Every frame of the current generation of a -wal of `size` bytes.
    void scanWal(std::int64_t size, const WalRead& read, DeletedScan& scan);
    // The page images of a rollback journal of `size` bytes, its header whole or zeroed.
    void scanJournal(std::int64_t size, const WalRead& read, DeletedScan& scan);

private:
    // Carves one page image and adds what it holds to `scan` as coming from `source`.
    void carveImage(const unsigned char* image, std::uint32_t pgno, DeletedSource source, bool cells,
                    const OverflowReader& overflow, std::int64_t frame, bool committed, DeletedScan& scan);
    bool readFreeOverflow(std::uint32_t first, std::uint64_t size, std::string& out);
    int tableOfPage(std::uint32_t pgno) const;
    bool searchedImage(std::uint32_t pgno) const;

    PageSource& mSource;
    std::vector<DeletedTable> mTables;
    std::vector<std::int32_t> mMarks;  // per page: table + 1, kOtherTree, or 0 for no tree
    std::vector<bool> mFree;           // per page: on the freelist
    std::vector<bool> mTrunk;          // per page: a freelist trunk page
    std::unique_ptr<CellCarver> mCarver;
    std::vector<CarvedRecord> mCarved;
    std::string mPage;
};

}  // namespace ostrell::salvage
