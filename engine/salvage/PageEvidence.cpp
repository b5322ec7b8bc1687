/*
 * Judges a page from its own bytes: whether the layout adds up, where bytes are left over, and
 * whether a cell looks like a schema row. check() measures each cell and freeblock as an extent,
 * sorts the extents to find overlaps, and derives the usable size from their sum. unaccounted()
 * runs check() first and then reads the extents, content start and fragment count it left in the
 * members, so those describe only the page checked last. SchemaRecordEncodings() keeps no state
 * and works on a single cell.
 */
#include "engine/salvage/PageEvidence.h"

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/RecordDecoder.h"

#include <algorithm>
#include <cstring>

namespace ostrell::salvage {

namespace {

// Body bytes of a serial type that can hold the schema table's root page (an integer).
int integerBodySize(std::uint64_t type)
{
    // Types 8 and 9 are the constants 0 and 1 and take no body bytes; NULL (0) and the float (7)
    // are refused as root pages.
    static const int kSizes[] = {-1, 1, 2, 3, 4, 6, 8, -1, 0, 0};
    return type < 10 ? kSizes[type] : -1;
}

// Does [p, p + length) spell `word` (ASCII) in the encoding whose mask is given?
bool spells(const unsigned char* p, std::size_t length, const char* word, unsigned encoding)
{
    const std::size_t n = std::strlen(word);
    if (encoding == kEncodingMaskUtf8)
        return length == n && std::memcmp(p, word, n) == 0;
    // UTF-16 spends two bytes on each ASCII letter, so "table" must be exactly 10 bytes long, with
    // a zero high byte in every pair.
    if (length != 2 * n)
        return false;
    const bool little = encoding == kEncodingMaskUtf16le;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char low = p[2 * i + (little ? 0 : 1)];
        const unsigned char high = p[2 * i + (little ? 1 : 0)];
        if (high != 0 || low != static_cast<unsigned char>(word[i]))
            return false;
    }
    return true;
}

}  // namespace

PageCheck BtreePageCheck::check(const unsigned char* page, std::uint32_t pageSize, std::uint32_t usableGuess,
                                bool pageOne)
{
    PageCheck result;
    mLaidOut = false;
    const std::uint32_t start = pageOne ? 100 : 0;
    const unsigned char* header = page + start;
    const unsigned char type = header[0];
    result.type = type;
    const bool interior = type == 0x02 || type == 0x05;
    if (!interior && type != 0x0a && type != 0x0d)
        return result;
    const std::uint32_t cells = be16(header + 3);
    result.cells = cells;
    // A stored 0 stands for 65536, which 16 bits cannot hold; on a smaller page it then fails the
    // test against pageSize.
    const std::uint32_t contentStart = be16(header + 5) == 0 ? 65536 : be16(header + 5);
    const std::uint32_t fragmented = header[7];
    const std::uint32_t pointers = start + (interior ? 12 : 8);
    const std::uint64_t pointersEnd = pointers + 2ull * cells;
    // A cell costs at least 6 bytes, a 2-byte pointer and 4 of content, so a 4096-byte page holds
    // at most 681. Passing this test also keeps the pointer array reads below inside the page.
    if (fragmented > 60 || cells > (pageSize - 8) / 6 || pointersEnd > contentStart || contentStart > pageSize)
        return result;
    if (interior && be32(header + 8) == 0)
        return result;

    const unsigned char* pageEnd = page + pageSize;
    mExtents.clear();
    std::uint64_t used = 0;
    for (std::uint32_t i = 0; i < cells; ++i) {
        const std::uint32_t offset = be16(page + pointers + 2 * i);
        if (offset < contentStart || offset + 4 > pageSize)
            return result;
        const unsigned char* p = page + offset;
        if (interior) {
            if (be32(p) == 0)
                return result;
            p += 4;
        }
        std::uint64_t size = 0;
        std::uint64_t value = 0;
        std::size_t n = readVarint(p, pageEnd, value);
        if (n == 0)
            return result;
        p += n;
        if (type == 0x05) {
            size = 4 + n;
        } else {
            const std::uint64_t payloadSize = value;
            if (type == 0x0d) {
                if ((n = readVarint(p, pageEnd, value)) == 0)
                    return result;
                p += n;
            }
            if (payloadSize > kMaxPayload)
                return result;
            const std::uint32_t local = localPayloadSize(payloadSize, usableGuess, type == 0x0d);
            // The size covers the child pointer and varints already passed, the local payload, and
            // a 4-byte overflow page number when the payload spills.
            size = std::uint64_t(p - (page + offset)) + local + (local < payloadSize ? 4 : 0);
        }
        // SQLite gives a cell at least 4 bytes, so that it can become a freeblock once deleted: a
        // leaf cell of 1 + 1 + 1 bytes counts as 4.
        size = std::max<std::uint64_t>(size, 4);
        if (offset + size > pageSize)
            return result;
        // With the start in the high half, a plain integer sort orders the extents by position.
        mExtents.push_back(std::uint64_t(offset) << 32 | (offset + size));
        used += size;
    }
    std::uint32_t freeblocks = 0;
    for (std::uint32_t at = be16(header + 1); at != 0;) {
        if (at < contentStart || at + 4 > pageSize || ++freeblocks > pageSize / 4)
            return result;
        const std::uint32_t next = be16(page + at);
        const std::uint32_t size = be16(page + at + 2);
        // Ascending, and never touching: SQLite merges neighbouring free blocks.
        if (size < 4 || at + size > pageSize || (next != 0 && next <= at + size + 3))
            return result;
        mExtents.push_back(std::uint64_t(at) << 32 | (at + size));
        used += size;
        at = next;
    }
    std::sort(mExtents.begin(), mExtents.end());
    for (std::size_t i = 1; i < mExtents.size(); ++i)
        if ((mExtents[i] >> 32) < (mExtents[i - 1] & 0xffffffffu))
            return result;
    // Set before the sum is tested, so unaccounted() can still use the extents of a page whose
    // bytes do not add up.
    mLaidOut = true;
    mContentStart = contentStart;
    mFragmented = fragmented;
    // Content from 4000, 80 bytes of cells and freeblocks and 4 fragmented bytes give 4084: on a
    // 4096-byte page, 12 are reserved.
    const std::uint64_t usable = contentStart + used + fragmented;
    const std::uint64_t lastEnd = mExtents.empty() ? contentStart : (mExtents.back() & 0xffffffffu);
    // The reserved count is a single header byte, hence the limit of 255; PageSource also indexes
    // a 256-entry table with this difference.
    if (usable > pageSize || usable < 480 || usable + 255 < pageSize || lastEnd > usable)
        return result;
    result.usable = static_cast<std::uint32_t>(usable);
    result.wellFormed = true;
    return result;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>>
BtreePageCheck::unaccounted(const unsigned char* page, std::uint32_t pageSize, std::uint32_t usable, bool pageOne)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> gaps;
    const PageCheck layout = check(page, pageSize, usable, pageOne);
    // Without mLaidOut the extents may be incomplete or overlap, and the gaps between them would
    // mean nothing.
    if ((layout.wellFormed && layout.usable == usable) || !mLaidOut || usable > pageSize)
        return gaps;
    std::uint64_t at = mContentStart;
    std::uint64_t total = 0;
    const auto gapTo = [&](std::uint64_t end) {
        if (end > at) {
            gaps.emplace_back(static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end));
            total += end - at;
        }
    };
    // The extents are sorted and disjoint, so `at` only moves forward. With content from 4000,
    // usable 4096 and cells at [4000, 4030) and [4060, 4096), the gap is [4030, 4060).
    for (const std::uint64_t extent : mExtents) {
        if ((extent & 0xffffffffu) > usable)
            return {};
        gapTo(extent >> 32);
        at = extent & 0xffffffffu;
    }
    gapTo(usable);
    // The fragment count is one total for the page, so the gaps are weighed together and either
    // all reported or all dropped.
    if (total <= mFragmented)
        gaps.clear();
    return gaps;
}

unsigned SchemaRecordEncodings(const unsigned char* cell, const unsigned char* end)
{
    std::uint64_t payloadSize = 0, rowid = 0, headerSize = 0;
    const unsigned char* p = cell;
    std::size_t n = readVarint(p, end, payloadSize);
    if (n == 0 || (p += n, n = readVarint(p, end, rowid)) == 0)
        return 0;
    p += n;
    const unsigned char* payload = p;
    // The header holds its own size and five types, six varints of at least one byte each, so it
    // cannot be shorter than 6.
    if ((n = readVarint(p, end, headerSize)) == 0 || headerSize < 6 || headerSize > 64 || headerSize > payloadSize)
        return 0;
    p += n;
    std::uint64_t types[5];
    std::uint64_t bodies = 0;
    for (std::uint64_t& type : types) {
        if (p >= payload + headerSize || (n = readVarint(p, end, type)) == 0)
            return 0;
        p += n;
    }
    // The five types must fill the header exactly; a sixth field or a wrong header size ends here.
    if (p != payload + headerSize)
        return 0;
    // type, name and table name are texts (the name never empty); the root page an integer; the
    // CREATE text a text or NULL.
    for (int i = 0; i < 3; ++i) {
        // Odd types from 13 up are texts of (type - 13) / 2 bytes, so "table" has type 23. The
        // upper limit keeps the sum of the bodies from overflowing.
        if (types[i] < 13 || types[i] % 2 == 0 || types[i] > 2 * kMaxPayload)
            return 0;
        bodies += (types[i] - 13) / 2;
    }
    if (types[1] == 13)
        return 0;
    const int rootBytes = integerBodySize(types[3]);
    if (rootBytes < 0 || (types[4] != 0 && (types[4] < 13 || types[4] % 2 == 0 || types[4] > 2 * kMaxPayload)))
        return 0;
    bodies += std::uint64_t(rootBytes) + (types[4] == 0 ? 0 : (types[4] - 13) / 2);
    // For table "t" with a one-byte root page and a 17-byte CREATE text, the header is 6 bytes and
    // the bodies 5 + 1 + 1 + 1 + 17 = 25, so the payload size must be 31.
    if (headerSize + bodies != payloadSize)
        return 0;
    const std::size_t typeLength = static_cast<std::size_t>((types[0] - 13) / 2);
    const unsigned char* typeText = payload + headerSize;
    // Only the type word has to lie before `end`; the later fields may continue on overflow pages.
    if (typeLength > std::size_t(end - typeText))
        return 0;
    unsigned found = 0;
    for (unsigned encoding : {kEncodingMaskUtf8, kEncodingMaskUtf16le, kEncodingMaskUtf16be})
        for (const char* word : {"table", "index", "view", "trigger"})
            if (spells(typeText, typeLength, word, encoding))
                found |= encoding;
    // At most one bit is set: the UTF-16 spellings differ in length from all the UTF-8 ones, and
    // the two byte orders exclude each other.
    return found;
}

}  // namespace ostrell::salvage
