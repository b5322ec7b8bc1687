// The -wal read frame by frame: WAL images made here, damaged one way each, and what counts of them.
#include "engine/salvage/WalFrames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ostrell::salvage {
namespace {

constexpr std::uint32_t kPageSize = 512;
constexpr std::size_t kFrameSize = 24 + kPageSize;

void put32(std::string& image, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        image[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::uint32_t word(const std::string& image, std::size_t at, bool bigEndian)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(image[at + (bigEndian ? i : 3 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

// The checksum as the file format defines it, over [at, at + size) of the image.
void sum(const std::string& image, std::size_t at, std::size_t size, bool bigEndian, std::uint32_t s[2])
{
    for (std::size_t i = at; i < at + size; i += 8) {
        s[0] += word(image, i, bigEndian) + s[1];
        s[1] += word(image, i + 4, bigEndian) + s[0];
    }
}

struct FrameSpec {
    std::uint32_t pgno;
    std::uint32_t commit;
};

// A sound WAL of `frames`, each page filled with a byte of its own; its checksums chained from
// `from` (the header's own when null) so that older generations can be laid over newer ones.
std::string makeWal(const std::vector<FrameSpec>& frames, std::uint32_t salt1, std::uint32_t salt2,
                    bool bigEndian = false)
{
    std::string image(32, '\0');
    put32(image, 0, bigEndian ? 0x377f0683 : 0x377f0682);
    put32(image, 4, 3007000);
    put32(image, 8, kPageSize);
    put32(image, 12, 1);
    put32(image, 16, salt1);
    put32(image, 20, salt2);
    std::uint32_t s[2] = {0, 0};
    sum(image, 0, 24, bigEndian, s);
    put32(image, 24, s[0]);
    put32(image, 28, s[1]);
    for (std::size_t n = 0; n < frames.size(); ++n) {
        const std::size_t at = image.size();
        image.append(kFrameSize, static_cast<char>(n * 7 + salt1));
        put32(image, at, frames[n].pgno);
        put32(image, at + 4, frames[n].commit);
        put32(image, at + 8, salt1);
        put32(image, at + 12, salt2);
        sum(image, at, 8, bigEndian, s);
        sum(image, at + 24, kPageSize, bigEndian, s);
        put32(image, at + 16, s[0]);
        put32(image, at + 20, s[1]);
    }
    return image;
}

std::size_t frameAt(int number) { return 32 + static_cast<std::size_t>(number - 1) * kFrameSize; }

WalRead readerOf(const std::string& image)
{
    return [&image](std::int64_t offset, std::size_t size, unsigned char* out) {
        if (offset < 0 || static_cast<std::size_t>(offset) + size > image.size())
            return false;
        std::memcpy(out, image.data() + offset, size);
        return true;
    };
}

WalFrames readImage(const std::string& image)
{
    return ReadWalFrames(static_cast<std::int64_t>(image.size()), readerOf(image));
}

// A: frames 1-2, B: 3-4, C: 5, D: 6-7 committed; frame 8 unfinished.
const std::vector<FrameSpec> kFourTransactions = {{2, 0}, {3, 5}, {4, 0}, {5, 5}, {2, 5}, {3, 0}, {6, 6}, {4, 0}};

struct Case {
    const char* name;
    std::function<std::string()> image;
    std::vector<std::int64_t> counted;
    std::int64_t sqliteFrames;
    std::int64_t damaged, inDamagedTransactions, unfinished, olderGeneration, transactionsAfterDamage;
    bool headerRebuilt;
};

std::string damaged(std::string image, std::size_t at, char value)
{
    image[at] = value;
    return image;
}

const Case kCases[] = {
    {"Sound", [] { return makeWal(kFourTransactions, 11, 12); }, {1, 2, 3, 4, 5, 6, 7}, 7, 0, 0, 1, 0, 0, false},
    {"SoundBigEndian",
     [] { return makeWal(kFourTransactions, 11, 12, true); },
     {1, 2, 3, 4, 5, 6, 7},
     7,
     0,
     0,
     1,
     0,
     0,
     false},
    {"PageOfMiddleFrame",
     [] { return damaged(makeWal(kFourTransactions, 11, 12), frameAt(3) + 100, 'x'); },
     {1, 2, 5, 6, 7},
     2,
     1,
     1,
     1,
     0,
     2,
     false},
    {"PageOfMiddleFrameBigEndian",
     [] { return damaged(makeWal(kFourTransactions, 11, 12, true), frameAt(3) + 100, 'x'); },
     {1, 2, 5, 6, 7},
     2,
     1,
     1,
     1,
     0,
     2,
     false},
    // Its commit mark is not believed: the transaction after it goes with it.
    {"CommitFrame",
     [] { return damaged(makeWal(kFourTransactions, 11, 12), frameAt(4) + 300, 'x'); },
     {1, 2, 6, 7},
     2,
     1,
     2,
     1,
     0,
     1,
     false},
    // The checksum does not cover the salts: the frame is sound but not of the WAL's generation.
    {"FrameSalt",
     [] { return damaged(makeWal(kFourTransactions, 11, 12), frameAt(3) + 9, 'x'); },
     {1, 2, 5, 6, 7},
     2,
     1,
     1,
     1,
     0,
     2,
     false},
    // The next frame verifies from the checksum this one stores: both fail, and take D with them.
    {"FrameChecksum",
     [] { return damaged(makeWal(kFourTransactions, 11, 12), frameAt(5) + 17, 'x'); },
     {1, 2, 3, 4},
     4,
     2,
     1,
     1,
     0,
     0,
     false},
    {"HeaderSalt",
     [] { return damaged(makeWal(kFourTransactions, 11, 12), 17, 'x'); },
     {1, 2, 3, 4, 5, 6, 7},
     0,
     0,
     0,
     1,
     0,
     4,
     true},
    {"HeaderChecksum",
     [] { return damaged(makeWal(kFourTransactions, 11, 12), 25, 'x'); },
     {1, 2, 3, 4, 5, 6, 7},
     0,
     0,
     0,
     1,
     0,
     4,
     true},
    // A torn write at the end looks like this: SQLite's reading, not damage.
    {"LastCommitFrame",
     [] { return damaged(makeWal(kFourTransactions, 11, 12), frameAt(7) + 100, 'x'); },
     {1, 2, 3, 4, 5},
     5,
     0,
     0,
     3,
     0,
     0,
     false},
    {"PartialFrameAtTheEnd",
     [] { return makeWal(kFourTransactions, 11, 12).substr(0, frameAt(8) + 100); },
     {1, 2, 3, 4, 5, 6, 7},
     7,
     0,
     0,
     0,
     0,
     0,
     false},
    {"ZeroPageNumber",
     [] { return damaged(makeWal(kFourTransactions, 11, 12), frameAt(1) + 3, '\0'); },
     {3, 4, 5, 6, 7},
     0,
     1,
     1,
     1,
     0,
     3,
     false},
    // The WAL started over: frames 4 to 8 are left from the generation before, their chain sound.
    {"OlderGeneration",
     [] {
         std::string older = makeWal(kFourTransactions, 21, 22);
         const std::string newer = makeWal({{2, 0}, {3, 5}, {7, 7}}, 11, 12);
         return older.replace(0, newer.size(), newer);
     },
     {1, 2, 3},
     3,
     0,
     0,
     0,
     5,
     0,
     false},
    {"DamageBeforeAnOlderGeneration",
     [] {
         std::string older = makeWal(kFourTransactions, 21, 22);
         const std::string newer = makeWal({{2, 0}, {3, 5}, {4, 0}, {7, 7}, {2, 5}}, 11, 12);
         return damaged(older.replace(0, newer.size(), newer), frameAt(3) + 50, 'x');
     },
     {1, 2, 5},
     2,
     1,
     1,
     0,
     3,
     1,
     false},
};

// Names the case in failure messages.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class WalFramesCases : public ::testing::TestWithParam<Case> {};

TEST_P(WalFramesCases, CountsTheFramesThatCount)
{
    const Case& c = GetParam();
    const std::string image = c.image();
    const WalFrames wal = readImage(image);
    ASSERT_TRUE(wal.valid);
    EXPECT_EQ(wal.counted, c.counted);
    EXPECT_EQ(wal.sqliteFrames, c.sqliteFrames);
    EXPECT_EQ(wal.damaged, c.damaged);
    EXPECT_EQ(wal.inDamagedTransactions, c.inDamagedTransactions);
    EXPECT_EQ(wal.unfinished, c.unfinished);
    EXPECT_EQ(wal.olderGeneration, c.olderGeneration);
    EXPECT_EQ(wal.transactionsAfterDamage, c.transactionsAfterDamage);
    EXPECT_EQ(wal.headerRebuilt, c.headerRebuilt);
    EXPECT_EQ(wal.setAside() + static_cast<std::int64_t>(wal.counted.size()), wal.frames);
}

// The repaired image holds the counted frames, in order, each with its page as stored, and is
// read whole by SQLite's rule: no break, nothing left over.
TEST_P(WalFramesCases, RepairedImageIsSoundAndHoldsTheCountedFrames)
{
    const Case& c = GetParam();
    const std::string image = c.image();
    const WalFrames wal = readImage(image);
    const std::string repaired = RepairedWal(wal, readerOf(image));
    ASSERT_EQ(repaired.size(), 32 + c.counted.size() * kFrameSize);
    const WalFrames again = readImage(repaired);
    EXPECT_FALSE(again.headerRebuilt);
    EXPECT_EQ(again.sqliteFrames, static_cast<std::int64_t>(c.counted.size()));
    EXPECT_EQ(again.setAside(), 0);
    EXPECT_FALSE(again.needsRepair());
    for (std::size_t i = 0; i < c.counted.size(); ++i) {
        const std::size_t from = frameAt(static_cast<int>(c.counted[i]));
        const std::size_t to = frameAt(static_cast<int>(i + 1));
        EXPECT_EQ(repaired.substr(to, 8), image.substr(from, 8)) << "frame " << c.counted[i];
        EXPECT_EQ(repaired.substr(to + 24, kPageSize), image.substr(from + 24, kPageSize)) << "frame " << c.counted[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Images, WalFramesCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(WalFrames, NoWalWithoutAValidHeader)
{
    const std::string sound = makeWal(kFourTransactions, 11, 12);
    for (const std::size_t at : {std::size_t{0}, std::size_t{3}, std::size_t{7}, std::size_t{10}}) {
        EXPECT_FALSE(readImage(damaged(sound, at, 'x')).valid) << "byte " << at;
    }
    EXPECT_FALSE(readImage(sound.substr(0, 31)).valid);
    const WalFrames empty = readImage(sound.substr(0, 32));
    EXPECT_TRUE(empty.valid);
    EXPECT_EQ(empty.frames, 0);
    EXPECT_FALSE(empty.isDamaged());
}

}  // namespace
}  // namespace ostrell::salvage
