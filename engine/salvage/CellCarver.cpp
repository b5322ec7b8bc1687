#include "engine/salvage/CellCarver.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageFormat.h"

namespace ostrell::salvage {

namespace {

// Free blocks bigger than this many bytes per decode are not worth the work.
constexpr std::size_t kDecodesPerBlock = 20000;
constexpr std::size_t kLongestCellHeader = 12;  // payload size (3 bytes at most on a page) and row id (9)

std::size_t varintLength(std::uint64_t value)
{
    std::size_t n = 1;
    while (n < 9 && value >= (std::uint64_t(1) << (7 * n)))
        ++n;
    return n;
}

// Body length of a serial type; false for the reserved ones.
bool bodyLength(std::uint64_t type, std::uint64_t& length)
{
    static const unsigned char kFixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type >= 12) {
        length = (type - 12) / 2;
        return true;
    }
    if (type >= 10)
        return false;
    length = kFixed[type];
    return true;
}

// `count` serial types read from [p, end): their bytes and their bodies' length.
bool readTypes(const unsigned char* p, const unsigned char* end, std::size_t count, std::size_t& bytes,
               std::uint64_t& body)
{
    bytes = 0;
    body = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t type = 0, length = 0;
        const std::size_t n = readVarint(p + bytes, end, type);
        if (n == 0 || !bodyLength(type, length))
            return false;
        bytes += n;
        body += length;
        if (body > kMaxPayload)
            return false;
    }
    return true;
}

bool sameFields(const std::vector<Field>& a, const std::vector<Field>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].bytes != b[i].bytes || a[i].integer != b[i].integer
            || (a[i].kind == KindReal && std::memcmp(&a[i].real, &b[i].real, sizeof(double)) != 0))
            return false;
    }
    return true;
}

bool printable(const std::string& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 || u == '\t' || u == '\n' || u == '\r';
    });
}

bool validUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size())
            return false;
        for (std::size_t j = 1; j < n; ++j)
            if ((static_cast<unsigned char>(text[i + j]) >> 6) != 2)
                return false;
        i += n;
    }
    return true;
}

// Bytes a page held once can be partly zeroed since (a page rebuilt in place, a region cleared):
// a record that decodes over such bytes is refused. A UTF-8 text never holds a NUL, and a record
// whose last eight bytes are all zero has most likely lost its tail. A UTF-8 text must be valid.
bool plausible(const unsigned char* record, std::size_t size, const std::vector<Field>& fields, int encoding)
{
    std::uint64_t header = 0;
    readVarint(record, record + size, header);
    const std::size_t body = size - std::min<std::size_t>(size, header);
    const std::size_t tail = std::min<std::size_t>(body, 8);
    if (tail >= 4 && std::all_of(record + size - tail, record + size, [](unsigned char c) { return c == 0; }))
        return false;
    if (std::all_of(fields.begin(), fields.end(), [](const Field& field) { return field.kind == KindNull; }))
        return false;  // zeroed header bytes read as NULLs
    for (const Field& field : fields) {
        if (field.kind != KindText)
            continue;
        if (encoding == EncodingUtf8 ? field.bytes.find('\0') != std::string::npos || !validUtf8(field.bytes)
                                     : field.bytes.find(std::string(2, '\0')) != std::string::npos)
            return false;
    }
    return true;
}

}  // namespace

bool ShapeFits(const RecordShape& shape, const std::vector<Field>& fields)
{
    if (fields.size() != shape.fields.size() || fields.empty())
        return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (static_cast<int>(i) == shape.integerKey ? fields[i].kind != KindNull
                                                    : !KindFits(fields[i].kind, shape.fields[i]))
            return false;
    }
    return true;
}

struct CellCarver::Candidate {
    std::uint32_t end = 0;
    CarvedRecord record;
};

CellCarver::CellCarver(std::vector<RecordShape> shapes, std::uint32_t usable, int encoding)
    : mShapes(std::move(shapes)), mUsable(usable), mMaxLocal(usable - 35), mEncoding(encoding)
{
}

int CellCarver::fitOf(const std::vector<Field>& fields, int preferred) const
{
    if (preferred >= 0 && ShapeFits(mShapes[std::size_t(preferred)], fields))
        return preferred;
    int found = -1;
    for (std::size_t s = 0; s < mShapes.size(); ++s) {
        if (!ShapeFits(mShapes[s], fields))
            continue;
        if (found >= 0)
            return -2;  // several
        found = static_cast<int>(s);
    }
    return found;
}

bool CellCarver::wholeCell(const unsigned char* page, std::uint32_t pos, std::uint32_t end, CarvedRecord& cell,
                           std::uint32_t& cellEnd)
{
    const unsigned char* limit = page + end;
    std::uint64_t payload = 0, rowid = 0;
    const std::size_t a = readVarint(page + pos, limit, payload);
    if (a == 0 || payload < 2 || payload > mMaxLocal)
        return false;
    const std::size_t b = readVarint(page + pos + a, limit, rowid);
    if (b == 0 || pos + a + b + payload > end)
        return false;
    const unsigned char* record = page + pos + a + b;
    // A quick refusal before the decoder: the header size must fit the payload.
    if (record[0] < 2 || record[0] > payload)
        return false;
    if (mBudget == 0)
        return false;
    --mBudget;
    if (!decodeRecord(record, payload, mFields).ok || !plausible(record, payload, mFields, mEncoding))
        return false;
    cell.from = CarvedFrom::Cell;
    cell.offset = pos;
    cell.hasRowid = true;
    cell.rowid = static_cast<std::int64_t>(rowid);
    cell.reconstructed = false;
    cell.fields = mFields;
    cellEnd = static_cast<std::uint32_t>(pos + a + b + payload);
    return true;
}

bool CellCarver::wholeCells(const unsigned char* page, std::uint32_t start, std::uint32_t end,
                            std::vector<CarvedRecord>& out)
{
    const std::size_t before = out.size();
    CarvedRecord cell;
    std::uint32_t pos = start;
    while (end - pos > 3) {
        std::uint32_t cellEnd = 0;
        mBudget = 1;
        if (!wholeCell(page, pos, end, cell, cellEnd) || cell.fields.empty()) {
            out.resize(before);
            return false;
        }
        cell.shape = -1;
        out.push_back(cell);
        pos = cellEnd;
    }
    return out.size() > before;
}

// Cells at `pos` whose first four bytes a free-block header took. The cell was: payload size (p
// bytes), row id (r bytes), then the record; k = p + r is at least 2. With k >= 4 only the row id
// is lost; with k = 3 also the record header's size byte; with k = 2 also the first serial type,
// which the column's possible types stand in for (a text or blob of unknown length only when the
// cell ends where the block does).
void CellCarver::lostHeaderCells(const unsigned char* page, std::uint32_t pos, std::uint32_t end, int shape,
                                 std::vector<Candidate>& out)
{
    const RecordShape& s = mShapes[std::size_t(shape)];
    const std::size_t n = s.fields.size();
    const unsigned char* limit = page + end;
    auto accept = [&](const unsigned char* record, std::size_t size, std::uint32_t cellEnd) {
        if (mBudget == 0)
            return;
        --mBudget;
        if (!decodeRecord(record, size, mFields).ok || !ShapeFits(s, mFields)
            || !plausible(record, size, mFields, mEncoding))
            return;
        // A rebuilt header is held to the declared types more strictly: a blob in a numeric column
        // is far more often a misreading than a value.
        for (std::size_t i = 0; i < n; ++i)
            if (mFields[i].kind == KindBlob && s.fields[i] != Affinity::Blob && s.fields[i] != Affinity::Text)
                return;
        Candidate candidate;
        candidate.end = cellEnd;
        candidate.record.from = CarvedFrom::Freeblock;
        candidate.record.offset = pos;
        candidate.record.shape = shape;
        candidate.record.reconstructed = true;
        candidate.record.fields = mFields;
        out.push_back(std::move(candidate));
    };
    if (pos + 4 >= end)
        return;
    for (std::size_t k = 2; k <= kLongestCellHeader; ++k) {
        const std::uint32_t start = static_cast<std::uint32_t>(pos + k);  // the record
        if (start >= end)
            break;
        std::size_t typeBytes = 0;
        std::uint64_t body = 0;
        if (k >= 4) {
            std::uint64_t header = 0;
            const std::size_t h = readVarint(page + start, limit, header);
            if (h == 0 || header <= h || header > end - start  // a wrapped sum would pass
                || !readTypes(page + start + h, page + start + header, n, typeBytes, body) || h + typeBytes != header)
                continue;
            const std::uint64_t size = header + body;
            const std::size_t p = varintLength(size);
            if (start + size > end || p >= k || k - p > 9 || !rowidLengthFits(k - p))
                continue;
            // The row id's surviving bytes must be the tail of a varint of k - p bytes.
            const std::size_t r = k - p;
            bool fits = true;
            for (std::size_t j = std::max<std::size_t>(4, p); j < k && fits; ++j) {
                const std::size_t at = j - p;
                const bool more = (page[pos + j] & 0x80) != 0;
                fits = at + 1 < r ? more : (r == 9 || !more);
            }
            if (fits)
                accept(page + start, size, static_cast<std::uint32_t>(start + size));
            continue;
        }
        if (k == 3) {
            // The header size byte is lost; the serial types follow from byte 4.
            if (!readTypes(page + pos + 4, limit, n, typeBytes, body) || 1 + typeBytes > 127)
                continue;
            const std::uint64_t size = 1 + typeBytes + body;
            if (start + size > end || varintLength(size) > 2 || !rowidLengthFits(3 - varintLength(size)))
                continue;
            mRecord.assign(1, static_cast<char>(1 + typeBytes));
            mRecord.append(reinterpret_cast<const char*>(page + pos + 4), size - 1);
            accept(reinterpret_cast<const unsigned char*>(mRecord.data()), size,
                   static_cast<std::uint32_t>(start + size));
            continue;
        }
        // k == 2: payload and row id one byte each, so the record is below 128 bytes. The first
        // serial type was one byte, or a two-byte one whose second byte survives.
        if (!rowidLengthFits(1))
            continue;
        for (int wide = 0; wide < 2; ++wide) {
            const std::uint32_t rest = pos + 4 + static_cast<std::uint32_t>(wide);
            if (rest > end || (wide && (page[pos + 4] & 0x80))
                || !readTypes(page + rest, limit, n - 1, typeBytes, body))
                continue;
            const std::uint64_t header = 2 + wide + typeBytes;
            std::vector<std::uint64_t> firstTypes;
            if (!wide) {
                for (std::uint64_t t = 0; t <= 9; ++t)
                    firstTypes.push_back(t);
            }
            // A text or blob: its length is whatever the block leaves.
            const std::int64_t left = std::int64_t(end) - std::int64_t(start) - std::int64_t(header + body);
            if (left >= 0) {
                for (std::uint64_t t : {std::uint64_t(12 + 2 * left), std::uint64_t(13 + 2 * left)})
                    if (wide ? (t >= 128 && t < 16384 && (t & 0x7f) == page[pos + 4]) : t < 128)
                        firstTypes.push_back(t);
            }
            for (const std::uint64_t t : firstTypes) {
                std::uint64_t length = 0;
                bodyLength(t, length);
                const std::uint64_t size = header + length + body;
                if (size > 127 || start + size > end)
                    continue;
                mRecord.assign(1, static_cast<char>(header));
                if (wide)
                    mRecord += static_cast<char>(0x80 | (t >> 7));
                mRecord += static_cast<char>(wide ? (t & 0x7f) : t);
                mRecord.append(reinterpret_cast<const char*>(page + rest), size - mRecord.size());
                accept(reinterpret_cast<const unsigned char*>(mRecord.data()), size,
                       static_cast<std::uint32_t>(start + size));
            }
        }
    }
    // Bytes that read as a text or as a blob alike: the column's declared type decides.
    const Affinity first = s.fields[0];
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (std::size_t j = i + 1; j < out.size();) {
            Candidate& a = out[i];
            Candidate& b = out[j];
            std::vector<Field> bAsA = b.record.fields;
            const bool classOnly = a.end == b.end && a.record.fields[0].bytes == b.record.fields[0].bytes
                                   && a.record.fields[0].kind != b.record.fields[0].kind;
            bAsA[0] = a.record.fields[0];
            if (sameFields(a.record.fields, b.record.fields)) {
                out.erase(out.begin() + std::ptrdiff_t(j));
                continue;
            }
            if (classOnly && sameFields(a.record.fields, bAsA)
                && (a.record.fields[0].kind == KindText || a.record.fields[0].kind == KindBlob)
                && (b.record.fields[0].kind == KindText || b.record.fields[0].kind == KindBlob)
                && !a.record.fields[0].bytes.empty()) {
                const bool text = first != Affinity::Blob || printable(a.record.fields[0].bytes);
                if ((a.record.fields[0].kind == KindText) != text)
                    std::swap(a, b);
                out.erase(out.begin() + std::ptrdiff_t(j));
                continue;
            }
            ++j;
        }
    }
}

int CellCarver::tile(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape,
                     std::vector<CarvedRecord>& cells)
{
    struct Node {
        int ways = 0;  // 0, 1 or 2 (more than one)
        std::uint32_t from = 0;
        CarvedRecord cell;
    };
    std::map<std::uint32_t, Node> nodes;
    nodes[start].ways = 1;
    std::vector<Candidate> candidates;
    for (auto it = nodes.begin(); it != nodes.end() && it->first < end; ++it) {
        const std::uint32_t pos = it->first;
        candidates.clear();
        lostHeaderCells(page, pos, end, shape, candidates);
        // A cell freed after the one below it kept its first bytes: the block's header went there.
        CarvedRecord whole;
        std::uint32_t wholeEnd = 0;
        if (pos > start && wholeCell(page, pos, end, whole, wholeEnd)
            && ShapeFits(mShapes[std::size_t(shape)], mFields)) {
            whole.from = CarvedFrom::Freeblock;
            whole.shape = shape;
            candidates.push_back({wholeEnd, std::move(whole)});
        }
        for (Candidate& candidate : candidates) {
            Node& next = nodes[candidate.end];
            if (next.ways == 0) {
                next.from = pos;
                next.cell = std::move(candidate.record);
            }
            next.ways = std::min(2, next.ways + it->second.ways);
        }
        if (mBudget == 0)
            return 2;
    }
    const auto last = nodes.find(end);
    if (last == nodes.end())
        return 0;
    if (last->second.ways > 1)
        return 2;
    cells.clear();
    for (std::uint32_t at = end; at != start; at = nodes[at].from)
        cells.push_back(nodes[at].cell);
    std::reverse(cells.begin(), cells.end());
    return 1;
}

int CellCarver::rebuildBlock(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape,
                             std::vector<CarvedRecord>& cells)
{
    if (shape >= 0) {
        mBudget = kDecodesPerBlock;
        return mShapes[std::size_t(shape)].fields.empty() ? 0 : tile(page, start, end, shape, cells);
    }
    // Unknown table: one shape alone must rebuild the block, in one way.
    std::vector<CarvedRecord> found;
    int fits = 0;
    for (std::size_t s = 0; s < mShapes.size(); ++s) {
        mBudget = kDecodesPerBlock;
        const int ways = mShapes[s].fields.empty() ? 0 : tile(page, start, end, static_cast<int>(s), found);
        if (ways > 1 || (ways == 1 && ++fits > 1))
            return 2;
        if (ways == 1)
            cells = found;
    }
    return fits;
}

void CellCarver::carveFreeblock(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape,
                                std::vector<CarvedRecord>& out)
{
    ++mStats.freeblocks;
    if (std::all_of(page + start + 4, page + end, [](unsigned char c) { return c == 0; })) {
        ++mStats.zeroedFreeblocks;
        return;
    }
    std::vector<CarvedRecord> cells;
    const int ways = rebuildBlock(page, start, end, shape, cells);
    if (ways == 1)
        out.insert(out.end(), cells.begin(), cells.end());
    else
        ++(ways == 0 ? mStats.unreadableBlocks : mStats.ambiguousBlocks);
}

// Rows deleted one after the other from the top of a run of cells grow one free block downwards:
// each deleted cell's first bytes hold the header the block had when it started there, all naming
// the same end. A cell rebuilt from one such header that ends exactly where the next one starts is
// taken even when the rest of the block no longer reads (the page was emptied and its space reused).
bool CellCarver::chainedCell(const unsigned char* page, std::uint32_t pos, std::uint32_t blockEnd, int shape,
                             CarvedRecord& cell, std::uint32_t& cellEnd)
{
    std::vector<Candidate> candidates, chained;
    for (std::size_t s = 0; s < mShapes.size(); ++s) {
        if ((shape >= 0 && static_cast<int>(s) != shape) || mShapes[s].fields.empty())
            continue;
        mBudget = kDecodesPerBlock;
        candidates.clear();
        lostHeaderCells(page, pos, blockEnd, static_cast<int>(s), candidates);
        for (Candidate& candidate : candidates) {
            const std::uint32_t at = candidate.end;
            if (at + 4 <= blockEnd && be16(page + at) == be16(page + pos) && at + be16(page + at + 2) == blockEnd)
                chained.push_back(std::move(candidate));
        }
    }
    if (chained.size() != 1)
        return false;
    cell = std::move(chained[0].record);
    cell.from = CarvedFrom::Unallocated;
    cellEnd = chained[0].end;
    return true;
}

// The gap holds cells freed at the top of the content area, whole, and free blocks that the
// content area's start later passed, their headers still in place: a block is taken where its
// header describes one that the gap holds and its cells rebuild in one way.
void CellCarver::carveGap(const unsigned char* page, std::uint32_t start, std::uint32_t end, int shape, bool keepUnfit,
                          std::vector<CarvedRecord>& out)
{
    std::vector<CarvedRecord> cells;
    CarvedRecord cell;
    for (std::uint32_t pos = start; pos + 3 < end;) {
        const std::uint32_t size = be16(page + pos + 2);
        const std::uint32_t next = be16(page + pos);
        // A block that ended beyond today's gap reaches into cells written later: only its first
        // cells, chained, can be read.
        const bool header = size >= 6 && pos + size <= mUsable && (next == 0 || next >= pos + size);
        if (header && shape >= 0 && pos + size <= end && rebuildBlock(page, pos, pos + size, shape, cells) == 1) {
            for (CarvedRecord& rebuilt : cells) {
                rebuilt.from = CarvedFrom::Unallocated;
                out.push_back(std::move(rebuilt));
            }
            pos += size;
            continue;
        }
        std::uint32_t chainedEnd = 0;
        if (header && chainedCell(page, pos, pos + size, shape, cell, chainedEnd) && chainedEnd <= end) {
            out.push_back(cell);
            pos = chainedEnd;
            continue;
        }
        std::uint32_t cellEnd = 0;
        mBudget = 1;
        if (page[pos] == 0 || !wholeCell(page, pos, end, cell, cellEnd)) {
            ++pos;
            continue;
        }
        const int fit = fitOf(cell.fields, shape);
        if (fit == -1 && !keepUnfit) {
            ++pos;
            continue;
        }
        cell.from = CarvedFrom::Unallocated;
        cell.shape = fit < 0 ? -1 : fit;
        out.push_back(cell);
        pos = cellEnd;
    }
}

void CellCarver::carve(const unsigned char* page, std::uint32_t pageSize, bool pageOne, int shape, bool cells,
                       const OverflowReader& overflow, std::vector<CarvedRecord>& out)
{
    const std::uint32_t h = pageOne ? HeaderSize : 0;
    const std::uint32_t usable = std::min(mUsable, pageSize);
    const bool interior = usable >= h + 12 && page[h] == kTableInterior;
    if (usable < h + 8 || (page[h] != kTableLeaf && !interior))
        return;
    const std::uint32_t count = be16(page + h + 3);
    std::uint32_t content = be16(page + h + 5);
    if (content == 0)
        content = 65536;
    const std::uint32_t pointersEnd = h + (interior ? 12 : 8) + 2 * count;
    if (pointersEnd > usable)
        return;
    content = std::min(content, usable);
    // A deleted cell's row id lay among those of the cells around it: its length in bytes, which
    // the lost header no longer gives, is taken from theirs (one more for a row past the last).
    // An interior page's dividers are row ids too, after a 4-byte child pointer.
    mRowidBytesLow = 1;
    mRowidBytesHigh = 9;
    std::size_t low = 9, high = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t at = be16(page + h + (interior ? 12 : 8) + 2 * i);
        std::uint64_t value = 0;
        const std::size_t a = interior ? 4 : at < usable ? readVarint(page + at, page + usable, value) : 0;
        const std::size_t b = a && at + a < usable ? readVarint(page + at + a, page + usable, value) : 0;
        if (b == 0)
            continue;
        low = std::min(low, b);
        high = std::max(high, b);
    }
    if (high > 0) {
        mRowidBytesLow = low;
        mRowidBytesHigh = std::min<std::size_t>(9, high + 1);
    }
    // A root that outgrew one page became an interior page; the gap below its few dividers still
    // holds the rows it had as a leaf.
    if (interior) {
        if (content > pointersEnd)
            carveGap(page, pointersEnd, content, shape, false, out);
        return;
    }

    if (cells) {
        std::string payload;
        std::vector<CarvedRecord> live;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t at = be16(page + h + 8 + 2 * i);
            if (at < pointersEnd || at >= usable)
                continue;
            std::uint64_t size = 0, rowid = 0;
            const std::size_t a = readVarint(page + at, page + usable, size);
            const std::size_t b = a ? readVarint(page + at + a, page + usable, rowid) : 0;
            if (b == 0 || size > kMaxPayload)
                continue;
            const std::uint32_t local = localPayloadSize(size, mUsable, true);
            const std::uint32_t from = static_cast<std::uint32_t>(at + a + b);
            if (from + local + (local < size ? 4 : 0) > usable)
                continue;
            payload.assign(reinterpret_cast<const char*>(page + from), local);
            if (local < size && (!overflow || !overflow(be32(page + from + local), size - local, payload)))
                continue;
            const auto* bytes = reinterpret_cast<const unsigned char*>(payload.data());
            if (!decodeRecord(bytes, size, mFields).ok || !plausible(bytes, size, mFields, mEncoding))
                continue;
            CarvedRecord record;
            record.offset = at;
            record.hasRowid = true;
            record.rowid = static_cast<std::int64_t>(rowid);
            record.fields = mFields;
            live.push_back(std::move(record));
        }
        // The page's table, when its cells fit one shape alone.
        if (shape < 0 && !live.empty()) {
            int only = -1;
            for (std::size_t s = 0; s < mShapes.size() && only != -2; ++s) {
                const bool all = std::all_of(live.begin(), live.end(),
                                             [&](const CarvedRecord& r) { return ShapeFits(mShapes[s], r.fields); });
                if (all)
                    only = only == -1 ? static_cast<int>(s) : -2;
            }
            shape = only >= 0 ? only : -1;
        }
        for (CarvedRecord& record : live) {
            const int fit = fitOf(record.fields, shape);
            record.shape = fit < 0 ? -1 : fit;
            out.push_back(std::move(record));
        }
    }

    // Free blocks: ascending, inside the content area, each at least 4 bytes.
    std::uint32_t next = be16(page + h + 1);
    std::uint32_t floor = content;
    while (next != 0) {
        if (next < floor || next + 4 > usable)
            break;
        const std::uint32_t size = be16(page + next + 2);
        if (size < 4 || next + size > usable)
            break;
        carveFreeblock(page, next, next + size, shape, out);
        floor = next + size;
        next = be16(page + next);
    }
    if (content > pointersEnd)
        carveGap(page, pointersEnd, content, shape, cells, out);
}

}  // namespace ostrell::salvage
