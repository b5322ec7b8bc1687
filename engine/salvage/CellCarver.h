// Rows a table-leaf page image still remembers besides its live cells: deleted cells in its free
// blocks, older cells in the unallocated gap between the cell pointer array and the content area,
// and, for a page no tree uses any more (a freelist page, an older version of a page), the cells
// its pointer array still lists.
//
// A cell freed inside the content area turns into a free block, whose 4-byte header (next block,
// size) overwrites the cell's payload size, its row id and often the first bytes of its record
// header. Such a cell is rebuilt from the shape of the table it belongs to: the field count and the
// serial types each field can have say what the lost header bytes were, and a rebuilt record is
// accepted only when it decodes strictly and the cells rebuilt from one free block fill it
// exactly, with one way of doing so. A row id the header destroyed is not guessed. Cells freed at
// the top of the content area are not overwritten at all: the gap keeps them whole, row id too.
//
// Reads only the bytes it is given; no SQLite, no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/salvage/OrphanPlacer.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/RecordDecoder.h"

namespace ostrell::salvage {

// The records of one table: the affinity of each stored field, in record order.
struct RecordShape {
    std::vector<Affinity> fields;
    int integerKey = -1;  // the field of an INTEGER PRIMARY KEY, always stored as NULL; -1 when none
};

// Whether `fields` can be a record of `shape`: as many fields, each of a kind its column keeps.
bool ShapeFits(const RecordShape& shape, const std::vector<Field>& fields);

// Where on the page a carved record was found.
enum class CarvedFrom { Cell, Freeblock, Unallocated };

struct CarvedRecord {
    CarvedFrom from = CarvedFrom::Cell;
    std::uint32_t offset = 0;  // of the cell on its page
    int shape = -1;            // the shape it was read with or fits alone; -1: none or several
    bool hasRowid = false;
    std::int64_t rowid = 0;
    bool reconstructed = false;  // its lost header bytes were rebuilt from the shape
    std::vector<Field> fields;
};

// What the carving saw of free space, to tell why nothing came back.
struct CarveStats {
    std::uint64_t freeblocks = 0;
    std::uint64_t zeroedFreeblocks = 0;  // every byte after the header zero: scrubbed on delete
    std::uint64_t ambiguousBlocks = 0;   // more than one way to rebuild the cells: left out
    std::uint64_t unreadableBlocks = 0;  // no way to rebuild them
};

// Reads the overflow of a cell: `size` bytes of the chain starting at page `first` appended to
// `out`. False when the chain cannot be trusted.
using OverflowReader = std::function<bool(std::uint32_t first, std::uint64_t size, std::string& out)>;

class CellCarver {
public:
    // `shapes`: every table a record may belong to; `usable`: the usable size of a page;
    // `encoding`: the file's text encoding (EncodingUtf8, ...).
    CellCarver(std::vector<RecordShape> shapes, std::uint32_t usable, int encoding);

    // Carves `page` (pageSize bytes; b-tree header at byte 100 when `pageOne`). `shape` is the
    // table that owns the page, or -1 when unknown (then a record is
    // given one only when it alone fits). With `cells`, the cells the pointer array lists are read
    // too (a page no tree uses); `overflow` (may be empty) reads their overflow chains. Records
    // are appended to `out`. A page that is not a table leaf gives nothing.
    void carve(const unsigned char* page, std::uint32_t pageSize, bool pageOne, int shape, bool cells,
               const OverflowReader& overflow, std::vector<CarvedRecord>& out);

    // Carves [start, end) of `page` as unallocated space: what a page whose header is lost (a
    // freelist trunk page) still holds.
    void carveSpace(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape,
                    std::vector<CarvedRecord>& out)
    {
        carveGap(page, start, end, shape, true, out);
    }

    // Reads [start, end) of `page` as whole cells lying back to back from `start`, each with its
    // payload size and row id, its payload on the page and its record decoding strictly; up to 3
    // bytes may trail them (fragments). False, with nothing appended, when the stretch is not
    // exactly such cells.
    bool wholeCells(const unsigned char* page, std::uint32_t start, std::uint32_t end, std::vector<CarvedRecord>& out);

    const CarveStats& stats() const { return mStats; }

private:
    struct Candidate;
    // The cells of the block [start, end) rebuilt (`shape` -1: by the one shape that can); the number
    // of ways found, 0, 1 or 2 (more than one).
    int rebuildBlock(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape,
                     std::vector<CarvedRecord>& cells);
    void carveFreeblock(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape,
                        std::vector<CarvedRecord>& out);
    // The ways to fill [start, end) with cells of `shape`: 0, 1 (then `cells` holds them) or 2 (more).
    int tile(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape,
             std::vector<CarvedRecord>& cells);
    void lostHeaderCells(const unsigned char* page, std::uint32_t pos, std::uint32_t end, int shape,
                         std::vector<Candidate>& out);
    // A whole cell at `pos` whose payload lies inside [pos, end); no overflow.
    bool wholeCell(const unsigned char* page, std::uint32_t pos, std::uint32_t end, CarvedRecord& cell,
                   std::uint32_t& cellEnd);
    bool chainedCell(const unsigned char* page, std::uint32_t pos, std::uint32_t blockEnd, int shape,
                     CarvedRecord& cell, std::uint32_t& cellEnd);
    // `keepUnfit`: a whole cell that fits no shape is kept too (a page no tree uses: a dropped
    // table's rows fit none).
    void carveGap(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape, bool keepUnfit,
                  std::vector<CarvedRecord>& out);
    bool rowidLengthFits(std::size_t bytes) const { return bytes >= mRowidBytesLow && bytes <= mRowidBytesHigh; }
    // The shape a record fits alone (`preferred` first when it fits), or -1.
    int fitOf(const std::vector<Field>& fields, int preferred) const;

    std::vector<RecordShape> mShapes;
    std::uint32_t mUsable;
    std::uint32_t mMaxLocal;
    int mEncoding;
    CarveStats mStats;
    std::vector<Field> mFields;
    std::string mRecord;
    std::size_t mBudget = 0;
    std::size_t mRowidBytesLow = 1,
                mRowidBytesHigh = 9;  // of the current page's deleted cells  // decodes left for the current free block
};

}  // namespace ostrell::salvage
