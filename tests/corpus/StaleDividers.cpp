/*
 * Makes the divider keys of one SQLite table interior page disagree with the leaves its child
 * pointers reach. MiddleInteriorPage() picks a page, and MakeDividersStale() decodes its cells,
 * derives lower keys and lays the page out again. The layout must describe the same file, since it
 * supplies the page size and each row's path from root to leaf.
 */
#include "StaleDividers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ostrell::corpus {

namespace {

uint32_t Be16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t Be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
void PutBe16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
void PutBe32(uint8_t* p, uint32_t v)
{
    PutBe16(p, v >> 16);
    PutBe16(p + 2, v & 0xffff);
}

// Decodes a SQLite varint: seven bits a byte, the high bit set while more follow, and a ninth byte
// that gives all eight bits. Bytes 0x82 0x2c give 2 * 128 + 44 = 300.
int64_t ReadKey(const uint8_t* p)
{
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
        value = (value << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80))
            return int64_t(value);
    }
    return int64_t((value << 8) | p[8]);
}

// A non-negative key below 2^56 as a varint of up to 8 bytes, the last byte first.
std::vector<uint8_t> KeyBytes(int64_t key)
{
    if (key < 0 || key >= (int64_t(1) << 56))
        throw std::runtime_error("divider key out of the range this recipe writes");
    // Only the lowest group goes in without the high bit, and after the reversal it ends the
    // varint: 300 is pushed as 0x2c, 0x82.
    std::vector<uint8_t> out{uint8_t(key & 0x7f)};
    for (uint64_t rest = uint64_t(key) >> 7; rest != 0; rest >>= 7)
        out.push_back(uint8_t(0x80 | (rest & 0x7f)));
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

uint32_t MiddleInteriorPage(const FileLayout& layout, const std::string& table)
{
    const TableLayout& tree = layout.tables.at(table);
    std::vector<uint32_t> inner;
    // Rows under one page are neighbours in row id order, so comparing with the last entry is
    // enough to drop duplicates.
    for (const auto& [rowid, pages] : tree.rowPages)
        if (pages.size() > 2 && (inner.empty() || inner.back() != pages[1]))
            inner.push_back(pages[1]);
    if (!inner.empty())
        return inner[inner.size() / 2];
    if (tree.interiorPages.count(tree.rootPage))
        return tree.rootPage;
    throw std::runtime_error("table " + table + " is a single leaf");
}

DamageReport MakeDividersStale(const std::filesystem::path& file, const FileLayout& layout, const std::string& table,
                               uint32_t page, StaleKind kind)
{
    const TableLayout& tree = layout.tables.at(table);
    if (!tree.interiorPages.count(page))
        throw std::runtime_error("page " + std::to_string(page) + " is no interior page of " + table);
    // The row ids below the page start above this one: the bound its parent gives it from below.
    int64_t floor = 0;
    bool any = false;
    for (const auto& [rowid, pages] : tree.rowPages)
        if (std::find(pages.begin(), pages.end(), page) != pages.end() && (!any || rowid - 1 < floor)) {
            floor = rowid - 1;
            any = true;
        }

    std::vector<uint8_t> bytes = ReadBytes(file);
    uint8_t* p = bytes.data() + size_t(page - 1) * layout.pageSize;
    const uint32_t headerStart = page == 1 ? 100 : 0;
    uint8_t* header = p + headerStart;
    if (header[0] != 0x05)
        throw std::runtime_error("page " + std::to_string(page) + " is no table interior page");
    const uint32_t cells = Be16(header + 3);
    std::vector<uint32_t> children;
    std::vector<int64_t> keys;
    for (uint32_t i = 0; i < cells; ++i) {
        const uint32_t offset = Be16(header + 12 + 2 * i);
        children.push_back(Be32(p + offset));
        keys.push_back(ReadKey(p + offset + 4));
    }
    std::vector<int64_t> stale(keys.size());
    // With floor 0 and keys 100, 200, 300, ShiftedByOne gives 50, 100, 200 and LoweredByHalf 50,
    // 150, 250. The first key has none before it, so both kinds halve it towards the floor.
    for (size_t i = 0; i < keys.size(); ++i) {
        const int64_t below = i == 0 ? floor : keys[i - 1];
        const int64_t halfway = keys[i] - (keys[i] - below) / 2;
        stale[i] = kind == StaleKind::LoweredByHalf || i == 0 ? halfway : keys[i - 1];
    }

    // The page written anew: the same children in the same order, the stale keys between them.
    std::fill(header + 12, p + layout.usableSize, uint8_t(0));
    // Cells are packed downwards from here. Their offsets count from the page start, even on page
    // 1, whose header begins at byte 100.
    uint32_t contentStart = layout.usableSize;
    for (uint32_t i = 0; i < cells; ++i) {
        const std::vector<uint8_t> key = KeyBytes(stale[i]);
        contentStart -= uint32_t(4 + key.size());
        PutBe32(p + contentStart, children[i]);
        std::copy(key.begin(), key.end(), p + contentStart + 4);
        PutBe16(header + 12 + 2 * i, contentStart);
    }
    // No freeblocks or fragments remain after the repacking. The cell count and the right-most
    // child, in header bytes 8 to 11, stay untouched.
    PutBe16(header + 1, 0);
    PutBe16(header + 5, contentStart);
    header[7] = 0;
    WriteBytes(file, bytes);
    return DamageReport{{page}, false};
}

}  // namespace ostrell::corpus
