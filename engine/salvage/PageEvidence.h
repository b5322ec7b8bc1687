// What the bytes of one page say about the file around it, without trusting the file header: is it
// a well-formed b-tree page at a given page size, how many bytes of it are usable, and does a cell
// hold a record of the schema table's shape (and in which text encoding).
//
// The checks are strict on purpose: they decide the page size and the reserved bytes of a file
// whose header is damaged, and whether a file holds database pages at all, so random bytes must
// practically never pass them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ostrell::salvage {

// Bit masks of the text encodings a schema-shaped record can be read in (1 << EncodingUtf8, ...).
inline constexpr unsigned kEncodingMaskUtf8 = 1u << 1;
inline constexpr unsigned kEncodingMaskUtf16le = 1u << 2;
inline constexpr unsigned kEncodingMaskUtf16be = 1u << 3;

// The outcome of checking one page.
struct PageCheck {
    bool wellFormed = false;  // every rule below holds
    unsigned char type = 0;   // the page's flag byte (0x02, 0x05, 0x0a, 0x0d when a b-tree page)
    std::uint32_t cells = 0;
    std::uint32_t usable = 0;  // the usable size the page accounts for exactly (when well-formed)
};

// Checks b-tree pages; reuses its buffers from page to page.
class BtreePageCheck {
public:
    // Checks `page` (pageSize bytes; its b-tree header at byte 100 when `pageOne`) as a b-tree page.
    // Well-formed means: a b-tree flag byte; at most 60 fragmented bytes; the cell pointer array
    // ends before the content area, which starts inside the page; every cell and freeblock lies in
    // the content area, none overlaps another; the freeblock chain ascends with gaps of at least 4
    // bytes; a cell count within the page's capacity; interior pages have non-zero children; and the
    // content area is accounted for exactly: its start plus the cells, freeblocks and fragmented bytes
    // add up to a usable size of at least 480 and at most 255 below the page size. That usable size
    // is the page's own evidence of the reserved bytes. `usableGuess` sizes the cells whose payload
    // overflows (their local part depends on the usable size); the result is exact only when the
    // guess equals the reported usable size or no cell overflows.
    PageCheck check(const unsigned char* page, std::uint32_t pageSize, std::uint32_t usableGuess, bool pageOne);

    // The stretches [start, end) of the content area below `usable` that no cell and no freeblock
    // of the page covers, when they hold more bytes than the page's fragment count accounts for:
    // what a lowered cell count hides. Empty for a page whose layout reads at exactly `usable` or
    // whose cells and freeblocks cannot be laid out at all.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> unaccounted(const unsigned char* page, std::uint32_t pageSize,
                                                                     std::uint32_t usable, bool pageOne);

private:
    std::vector<std::uint64_t> mExtents;  // (start << 32 | end) of every cell and freeblock
    bool mLaidOut = false;                // the last check got every extent, none overlapping
    std::uint32_t mContentStart = 0;
    std::uint32_t mFragmented = 0;
};

// Reads [cell, end) as a table leaf cell (payload size, row id, record) and tells in which text
// encodings it is a row of the schema table: five fields, the first a text "table", "index",
// "view" or "trigger", then two texts, an integer and a text or NULL. Only the record header and
// the first field are looked at, so a cell whose payload overflows is recognised from its local
// part. 0 when it is not one in any encoding.
unsigned SchemaRecordEncodings(const unsigned char* cell, const unsigned char* end);

}  // namespace ostrell::salvage
