// A -wal file read frame by frame, past the first damaged frame where SQLite stops.
//
// SQLite reads a WAL up to the first frame whose checksum chain breaks and ignores the rest, so
// one damaged frame hides every transaction committed after it. This reader takes the frames up to
// the last valid commit as SQLite does, then judges each later frame on its own: it counts when it
// carries the WAL's salts, a page number, and a checksum that verifies from the checksum its
// predecessor stores (not the running sum through a damaged frame). A transaction counts only when
// every one of its frames up to its commit frame counts. A damaged header salt is taken from the
// frames when they agree. Frames of an older generation (other salts, after the WAL's last frame of
// its own) are never used. Damaged frames in the unfinished transaction at the end are what a torn
// write leaves, as SQLite sees it: they are set aside as unfinished, not as damage.
//
// Only ever reads; the repaired WAL is a new image in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ostrell::salvage {

// Reads `size` bytes at `offset` into `out`; false when they cannot all be read.
using WalRead = std::function<bool(std::int64_t offset, std::size_t size, unsigned char* out)>;

struct WalFrames {
    bool valid = false;          // a WAL header with a known magic, version and page size
    bool headerRebuilt = false;  // its header checksum failed; the salts are the frames' own
    bool bigEndian = false;      // the byte order of the checksum words
    std::uint32_t pageSize = 0;
    std::uint32_t salt1 = 0, salt2 = 0;  // the WAL's generation
    std::int64_t frames = 0;             // whole frames in the file
    std::int64_t sqliteFrames = 0;       // frames SQLite itself applies (up to its last valid commit)
    std::vector<std::int64_t> counted;   // frames (from 1) that count, in order

    // Frames set aside, by why.
    std::int64_t damaged = 0;                  // fail their checksum, salt or page number
    std::int64_t inDamagedTransactions = 0;    // sound, in a transaction with a damaged frame
    std::int64_t unfinished = 0;               // after the last commit frame
    std::int64_t olderGeneration = 0;          // left from before the WAL started over
    std::int64_t transactionsAfterDamage = 0;  // transactions that count beyond what SQLite applies

    std::int64_t setAside() const { return damaged + inDamagedTransactions + unfinished + olderGeneration; }
    // Whether what SQLite reads of the WAL falls short of what it holds.
    bool isDamaged() const { return damaged > 0 || headerRebuilt; }
    // Whether SQLite must be given a repaired WAL to read every transaction that counts.
    bool needsRepair() const { return static_cast<std::int64_t>(counted.size()) > sqliteFrames; }
};

// Reads the WAL of `size` bytes through `read`.
WalFrames ReadWalFrames(std::int64_t size, const WalRead& read);

// The WAL SQLite should read: the header with the generation's salts and the counted frames one
// after the other, their checksums chained anew so that SQLite accepts every one. "" when a frame
// cannot be read again.
std::string RepairedWal(const WalFrames& frames, const WalRead& read);

}  // namespace ostrell::salvage
