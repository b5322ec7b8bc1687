/*
 * Judges the frames of a WAL in one forward pass and then sorts them into transactions from a
 * small in-memory table, without keeping page contents. ReadWalFrames first settles which salts
 * mark the current generation, then finds how far SQLite itself would read, then lists the frames
 * that count. RepairedWal takes that list and reads the same source again by frame number, so both
 * calls must be given the same bytes. The two share frameSum: one checks stored checksums with it,
 * the other writes new ones.
 */
#include "engine/salvage/WalFrames.h"

#include <algorithm>

namespace ostrell::salvage {

namespace {

constexpr std::int64_t kHeaderSize = 32;
constexpr std::int64_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit set: big-endian checksum words
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t bigEndian32(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t littleEndian32(const unsigned char* p)
{
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

void putBigEndian32(unsigned char* p, std::uint32_t value)
{
    p[0] = static_cast<unsigned char>(value >> 24);
    p[1] = static_cast<unsigned char>(value >> 16);
    p[2] = static_cast<unsigned char>(value >> 8);
    p[3] = static_cast<unsigned char>(value);
}

struct Checksum {
    std::uint32_t s0 = 0, s1 = 0;
    bool operator==(const Checksum& other) const { return s0 == other.s0 && s1 == other.s1; }
};

// Takes two words per step, and s1 adds the s0 just updated, so the two lines cannot be swapped:
// from zero, the words 1 and 2 give s0 = 1 and s1 = 0 + 2 + 1 = 3. Overflow wraps, as the format
// expects. Bytes past the last multiple of 8 would be skipped; the lengths used here (8, 24 and a
// page) leave none.
Checksum sum(bool bigEndian, const unsigned char* data, std::size_t size, Checksum from)
{
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        from.s0 += (bigEndian ? bigEndian32(data + i) : littleEndian32(data + i)) + from.s1;
        from.s1 += (bigEndian ? bigEndian32(data + i + 4) : littleEndian32(data + i + 4)) + from.s0;
    }
    return from;
}

Checksum stored(const unsigned char* p) { return {bigEndian32(p), bigEndian32(p + 4)}; }

// A frame checked against the stored checksum before it, and its sum over its own bytes.
Checksum frameSum(bool bigEndian, const unsigned char* frame, std::size_t pageSize, Checksum from)
{
    // Covers the page number, the commit field and the page, but not the salts at 8 to 15. A frame
    // with foreign salts can therefore still verify, which is why the salts are compared
    // separately.
    return sum(bigEndian, frame + kFrameHeaderSize, pageSize, sum(bigEndian, frame, 8, from));
}

struct Frame {
    std::uint32_t pgno = 0;
    std::uint32_t commit = 0;
    std::uint32_t salt1 = 0, salt2 = 0;
    bool verifies = false;  // from the checksum its predecessor stores
};

}  // namespace

WalFrames ReadWalFrames(std::int64_t size, const WalRead& read)
{
    WalFrames wal;
    unsigned char header[kHeaderSize];
    if (size < kHeaderSize || !read(0, sizeof header, header))
        return wal;
    const std::uint32_t magic = bigEndian32(header);
    const std::uint32_t pageSize = bigEndian32(header + 8);
    // Clearing the low bit accepts both byte orders. The last test lets only powers of two
    // through: 4096 & 4095 is 0, 5000 & 4999 is not.
    if ((magic & ~1u) != kMagic || bigEndian32(header + 4) != kVersion || pageSize < 512 || pageSize > 65536
        || (pageSize & (pageSize - 1)) != 0)
        return wal;
    wal.valid = true;
    wal.bigEndian = (magic & 1u) != 0;
    wal.pageSize = pageSize;
    const Checksum headerStored = stored(header + 24);
    const Checksum headerComputed = sum(wal.bigEndian, header, 24, {});
    const bool headerSound = headerStored == headerComputed;

    const std::int64_t frameSize = kFrameHeaderSize + pageSize;
    // The division drops a partial frame at the end: with 4096-byte pages a frame takes 4120
    // bytes, so a file of 10000 bytes has (10000 - 32) / 4120 = 2 frames.
    wal.frames = (size - kHeaderSize) / frameSize;
    std::vector<Frame> frames(static_cast<std::size_t>(wal.frames));
    std::vector<unsigned char> buffer(static_cast<std::size_t>(frameSize));
    Checksum previous = headerStored;
    for (std::int64_t i = 0; i < wal.frames; ++i) {
        Frame& frame = frames[static_cast<std::size_t>(i)];
        // A failed read ends the table here. The vector and wal.frames are shortened together
        // because the loops below index one by the other.
        if (!read(kHeaderSize + i * frameSize, buffer.size(), buffer.data())) {
            frames.resize(static_cast<std::size_t>(i));
            wal.frames = i;
            break;
        }
        frame.pgno = bigEndian32(buffer.data());
        frame.commit = bigEndian32(buffer.data() + 4);
        frame.salt1 = bigEndian32(buffer.data() + 8);
        frame.salt2 = bigEndian32(buffer.data() + 12);
        const Checksum own = stored(buffer.data() + 16);
        frame.verifies = frameSum(wal.bigEndian, buffer.data(), pageSize, previous) == own;
        // A damaged checksum field of the header leaves its bytes, and so the sum over them, sound.
        if (i == 0 && !frame.verifies && !headerSound)
            frame.verifies = frameSum(wal.bigEndian, buffer.data(), pageSize, headerComputed) == own;
        // Carrying the stored checksum, not the computed one, confines damage: a bad page in frame
        // 5 fails frame 5 alone, while a bad checksum field in frame 5 fails frames 5 and 6.
        previous = own;
    }

    // The generation: the header's salts, or where its checksum fails the first frame's, when the
    // first frame verifies or the second agrees with it.
    bool generationKnown = headerSound;
    if (headerSound) {
        wal.salt1 = bigEndian32(header + 16);
        wal.salt2 = bigEndian32(header + 20);
    } else if (!frames.empty()
               && (frames[0].verifies
                   || (frames.size() > 1 && frames[1].salt1 == frames[0].salt1
                       && frames[1].salt2 == frames[0].salt2))) {
        generationKnown = true;
        wal.headerRebuilt = true;
        wal.salt1 = frames[0].salt1;
        wal.salt2 = frames[0].salt2;
    }
    // With no known generation no frame belongs, so nothing is counted and all frames end up in
    // olderGeneration.
    const auto ofGeneration = [&](const Frame& f) {
        return generationKnown && f.salt1 == wal.salt1 && f.salt2 == wal.salt2;
    };
    const auto counts = [&](const Frame& f) { return ofGeneration(f) && f.pgno != 0 && f.verifies; };

    // What SQLite applies: the unbroken run of sound frames from the first, up to its last commit.
    if (headerSound) {
        // Stops at the first frame that does not count; only commits move the mark. With commits
        // at frames 2 and 4 and frame 5 sound but uncommitted, the result is 4.
        for (std::int64_t i = 0; i < wal.frames && counts(frames[static_cast<std::size_t>(i)]); ++i) {
            if (frames[static_cast<std::size_t>(i)].commit != 0)
                wal.sqliteFrames = i + 1;
        }
    }

    std::int64_t lastOfGeneration = 0;
    // Looks for the last match, not the first mismatch, so a frame with damaged salts in the
    // middle stays within the range and is judged there.
    for (std::int64_t i = 0; i < wal.frames; ++i) {
        if (ofGeneration(frames[static_cast<std::size_t>(i)]))
            lastOfGeneration = i + 1;
    }
    wal.olderGeneration = wal.frames - lastOfGeneration;

    // Transactions end at commit frames whose checksum vouches for their commit field; a damaged
    // frame's commit field is not believed, so a transaction is never cut short by one.
    std::int64_t start = 0;
    for (std::int64_t i = 0; i < lastOfGeneration; ++i) {
        const Frame& frame = frames[static_cast<std::size_t>(i)];
        // A damaged commit frame leaves its transaction open, joined to the next one: if frame 3
        // is such a frame and frame 5 a sound commit, frames 1 to 5 are set aside together, 1 as
        // damaged and 4 as inDamagedTransactions.
        if (!(frame.verifies && frame.pgno != 0 && frame.commit != 0))
            continue;
        const auto first = frames.begin() + start;
        const auto end = frames.begin() + i + 1;
        if (std::all_of(first, end, counts)) {
            for (std::int64_t f = start; f <= i; ++f)
                wal.counted.push_back(f + 1);
            if (i + 1 > wal.sqliteFrames)
                ++wal.transactionsAfterDamage;
        } else {
            const auto bad = std::count_if(first, end, [&](const Frame& f) { return !counts(f); });
            wal.damaged += bad;
            wal.inDamagedTransactions += (i + 1 - start) - bad;
        }
        start = i + 1;
    }
    // Damaged frames after the last accepted commit are included. From here on, the size of
    // counted plus setAside() equals wal.frames.
    wal.unfinished = lastOfGeneration - start;
    return wal;
}

std::string RepairedWal(const WalFrames& frames, const WalRead& read)
{
    if (!frames.valid)
        return {};
    std::string image(static_cast<std::size_t>(kHeaderSize), '\0');
    auto* header = reinterpret_cast<unsigned char*>(image.data());
    if (!read(0, kHeaderSize, header))
        return {};
    // The salts must be in place before the sum, which runs over the first 24 bytes and so
    // includes them.
    putBigEndian32(header + 16, frames.salt1);
    putBigEndian32(header + 20, frames.salt2);
    Checksum chain = sum(frames.bigEndian, header, 24, {});
    putBigEndian32(header + 24, chain.s0);
    putBigEndian32(header + 28, chain.s1);

    const std::int64_t frameSize = kFrameHeaderSize + frames.pageSize;
    std::vector<unsigned char> frame(static_cast<std::size_t>(frameSize));
    image.reserve(image.size() + frames.counted.size() * frame.size());
    for (const std::int64_t number : frames.counted) {
        if (!read(kHeaderSize + (number - 1) * frameSize, frame.size(), frame.data()))
            return {};
        putBigEndian32(frame.data() + 8, frames.salt1);
        putBigEndian32(frame.data() + 12, frames.salt2);
        // The chain runs from one kept frame to the next: if frames 1, 2 and 5 count, the sum of 5
        // continues from that of 2. Commit fields are copied unchanged, so transactions still end
        // where they did.
        chain = frameSum(frames.bigEndian, frame.data(), frames.pageSize, chain);
        putBigEndian32(frame.data() + 16, chain.s0);
        putBigEndian32(frame.data() + 20, chain.s1);
        image.append(reinterpret_cast<const char*>(frame.data()), frame.size());
    }
    return image;
}

}  // namespace ostrell::salvage
