/*
 * Judges a database header in two stages that share no state. The first works from a path alone,
 * reading the raw header, the file's length and page 1, and stops at the first contradiction,
 * cheapest test first. The second runs on a header whose `repaired` flags are already set: it
 * decides whether those repairs touched values that were valid as stored, and words each one by
 * pairing the stored value with the one the PageSource now uses.
 */
#include "engine/salvage/HeaderRepair.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/salvage/PageEvidence.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::salvage {

namespace {

bool ValidPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// Whether the schema records among page 1's cells are spelled in other encodings than `stored`
// only. False when page 1 holds none (an interior page, or damaged cells): no evidence.
bool SchemaSpelledOtherwise(const unsigned char* page, std::uint32_t usable, std::uint32_t stored)
{
    const unsigned char* header = page + HeaderSize;
    if (header[0] != kTableLeaf)
        return false;
    const std::uint32_t pointers = HeaderSize + 8;
    // The cell count may be damaged, so it is capped at the pointers that fit the page: with 512
    // usable bytes, (512 - 108) / 2 = 202.
    const std::uint32_t cells = std::min(be16(header + 3), (usable - pointers) / 2);
    unsigned spelled = 0;
    for (std::uint32_t i = 0; i < cells; ++i) {
        const std::uint32_t offset = be16(page + pointers + 2 * i);
        if (offset >= pointers + 2 * cells && offset + 4 <= usable)
            spelled |= SchemaRecordEncodings(page + offset, page + usable);
    }
    // Bit n stands for encoding n, so one record that fits the stored encoding is enough to clear
    // the header. With 1 stored, a mask of binary 110 lacks bit 1 and gives true.
    return spelled != 0 && (spelled & (1u << stored)) == 0;
}

}  // namespace

bool HeaderMayContradictPages(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char head[HeaderSize] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() != sizeof head)
        return false;  // no header to contradict
    // The two-byte field cannot hold 65536, so the format stores 1 for it.
    const std::uint32_t size = be16(head + 16) == 1 ? 65536 : be16(head + 16);
    if (!ValidPageSize(size))
        return false;  // SQLite refuses such a header itself
    in.seekg(0, std::ios::end);
    const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    const std::uint32_t count = be32(head + 28);
    // The file's length is rounded up, so a partial last page counts: 10000 bytes at page size
    // 4096 make 3 pages. A stored count of 0 claims nothing.
    if (count != 0 && std::memcmp(head + 24, head + 92, 4) == 0 && count != (fileSize + size - 1) / size)
        return true;
    std::string page(size, '\0');
    in.seekg(0);
    in.read(page.data(), size);
    // A file shorter than one page is, to SQLite, a database without pages.
    if (in.gcount() != static_cast<std::streamsize>(size))
        return true;
    // SQLite needs at least 480 usable bytes. At page size 512, 32 reserved bytes pass, while 33
    // would leave 479 and the whole page is used instead.
    const std::uint32_t usable = size - head[20] >= 480 ? size - head[20] : size;
    const auto* bytes = reinterpret_cast<const unsigned char*>(page.data());
    BtreePageCheck check;
    const std::uint32_t encoding = be32(head + 56);
    const PageCheck pageOne = check.check(bytes, size, usable, true);
    // The order matters: the schema cells are read only once page 1 is well formed, and the range
    // test keeps the shift by `encoding` within the mask.
    return !pageOne.wellFormed || pageOne.usable != usable
           || (encoding >= 1 && encoding <= 3 && SchemaSpelledOtherwise(bytes, usable, encoding));
}

bool PagesOverruleValidHeader(const DatabaseHeader& header)
{
    const DatabaseHeader::Repaired& repaired = header.repaired;
    return (header.pageSizeValid && repaired.pageSize) || repaired.reservedBytes
           || (header.encodingValid && repaired.encoding) || repaired.pageCount;
}

std::string EncodingName(int encoding)
{
    return encoding == EncodingUtf16le ? "UTF-16le" : encoding == EncodingUtf16be ? "UTF-16be" : "UTF-8";
}

std::vector<std::string> HeaderRepairLines(const PageSource& source)
{
    const DatabaseHeader& header = source.header();
    std::vector<std::string> lines;
    const auto line = [&](const std::string& field, const std::string& verb, const std::string& stored,
                          const std::string& taken) {
        lines.push_back("The header's " + field + " (" + stored + ") " + verb + " the pages: " + taken
                        + " taken from the pages.");
    };
    if (header.repaired.pageSize)
        line("page size", "contradicts", std::to_string(header.storedPageSize), std::to_string(source.pageSize()));
    if (header.repaired.reservedBytes)
        line("reserved bytes per page", "contradict", std::to_string(header.storedReservedBytes),
             std::to_string(source.pageSize() - source.usableSize()));
    // An invalid stored encoding is printed as its number, because EncodingName() would call it
    // UTF-8.
    if (header.repaired.encoding)
        line("text encoding", "contradicts",
             header.encodingValid ? EncodingName(static_cast<int>(header.storedEncoding))
                                  : std::to_string(header.storedEncoding),
             EncodingName(source.textEncoding()));
    if (header.repaired.pageCount)
        line("page count", "contradicts", std::to_string(header.storedPageCount), std::to_string(source.pageCount()));
    return lines;
}

}  // namespace ostrell::salvage
