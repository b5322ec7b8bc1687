// The pieces under the walk, on hand-made bytes: records decoded strictly (a record that does not
// fit its payload exactly is no row), the local payload sizes of the file format, and the page
// geometry read from a header, damaged or not.
#include "SalvageTestSupport.h"

#include "engine/salvage/BtreeWalker.h"

#include <cmath>
#include <limits>

using namespace ostrell::salvage;
using namespace ostrell::salvage::test;
using ostrell::KindBlob;
using ostrell::KindInteger;
using ostrell::KindNull;
using ostrell::KindReal;
using ostrell::KindText;

namespace {

// Compares decodeRecord, localPayloadSize and PageSource with tables of exact expected results.
// hex and the small Field builders turn a readable case into payload bytes and the fields they
// should give, and RecordDecoding runs one test per such case. fileWith does the same for
// PageSource: it builds a database image in memory whose header can be made to disagree with its
// pages. The tests share no mutable state and write no file, so their order does not matter.
std::string hex(const char* digits)
{
    std::string out;
    // Testing p[1] as well keeps the two-character read inside the string; a lone last character
    // is dropped.
    for (const char* p = digits; p[0] && p[1];) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out += char(std::stoi(std::string(p, 2), nullptr, 16));
        p += 2;
    }
    return out;
}

Field integer(std::int64_t v)
{
    Field f;
    f.kind = KindInteger;
    f.integer = v;
    return f;
}
Field real(double v)
{
    Field f;
    f.kind = KindReal;
    f.real = v;
    return f;
}
Field text(std::string v)
{
    Field f;
    f.kind = KindText;
    f.bytes = std::move(v);
    return f;
}
Field blob(std::string v)
{
    Field f;
    f.kind = KindBlob;
    f.bytes = std::move(v);
    return f;
}
Field null() { return Field{}; }

// One payload and its expected decoding; name also becomes the gtest test name unchanged, so it
// must be unique and hold no spaces or dashes.
struct RecordCase {
    const char* name;
    const char* bytes;  // hexadecimal
    bool ok;
    std::vector<Field> fields;  // all fields when ok, else the leading whole ones
};

// A payload starts with a header size that counts itself, then serial types, then values. In
// textAndBlob the header is 03 13 10: 0x13 = 19 is text of (19 - 13) / 2 = 3 bytes, 0x10 = 16 a
// blob of (16 - 12) / 2 = 2. nonMinimalHeaderVarint spells 3 as 80 03, and both bytes count
// towards the header. bodyShorterThanPayload decodes 5 and has one byte left over, which is enough
// to refuse the record. serialTypeCrossesHeaderEnd ends its header at 81, whose high bit asks for
// another byte.
const RecordCase kRecordCases[] = {
    {"everyIntegerWidth",
     "07 01 02 03 04 05 06  ff  8000  7fffff  80000000  800000000000  7fffffffffffffff",
     true,
     {integer(-1), integer(-32768), integer(8388607), integer(-2147483648LL), integer(-140737488355328LL),
      integer(std::numeric_limits<std::int64_t>::max())}},
    {"constantsNullAndEmpty", "06 08 09 00 0c 0d", true, {integer(0), integer(1), null(), blob(""), text("")}},
    {"realBitsExact", "02 07 8000000000000000", true, {real(-0.0)}},
    {"nanReadsAsNull", "02 07 7ff8000000000001", true, {null()}},
    {"textAndBlob", "03 13 10 616263 0102", true, {text("abc"), blob(hex("0102"))}},
    {"nonMinimalHeaderVarint", "8003 01 2a", true, {integer(42)}},
    {"emptyRecord", "01", true, {}},
    {"reservedSerialType10", "03 01 0a 05", false, {integer(5)}},
    {"reservedSerialType11", "02 0b", false, {}},
    {"headerLongerThanPayload", "09 01 01", false, {}},
    {"headerSizeZero", "00 01", false, {}},
    {"serialTypeCrossesHeaderEnd", "02 81 01", false, {}},
    {"bodyShorterThanPayload", "02 01 05 00", false, {integer(5)}},
    {"bodyPastPayloadKeepsLeadingFields", "04 01 13 01 07 616263", false, {integer(7), text("abc")}},
    {"hugeBlobSizeIsNotARow", "0b 01 ffffffffffffffff7f 05", false, {integer(5)}},
    {"emptyPayload", "", false, {}},
};

class RecordDecoding : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordDecoding, StrictlyOrNotAtAll)
{
    const RecordCase& c = GetParam();
    const std::string bytes = hex(c.bytes);
    // Earlier contents in the reused vector must not leak into the result.
    std::vector<Field> fields(3, text("left over"));
    const RecordResult result =
        decodeRecord(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), fields);
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.reason == nullptr, c.ok);
    // The count must be right for refused records too: bodyPastPayloadKeepsLeadingFields reports
    // 2, for 7 and "abc", although its third value is missing.
    EXPECT_EQ(result.wholeFields, c.fields.size());
    ASSERT_EQ(fields.size(), c.fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_TRUE(sameField(fields[i], c.fields[i])) << "field " << i;
}

INSTANTIATE_TEST_SUITE_P(Records, RecordDecoding, ::testing::ValuesIn(kRecordCases),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST(LocalPayload, SizesOfTheFileFormat)
{
    struct Case {
        std::uint32_t usable;
        bool tableLeaf;
        std::uint64_t payload;
        std::uint32_t local;
    };
    // When P exceeds the limit X, K = M + (P - M) % (U - 4) bytes stay local if K <= X, otherwise
    // only the minimum M. For U = 4096, M is 489 and X is 4061 in a table leaf, 1002 in an index
    // page. P = 5000 in a leaf gives 489 + 4511 % 4092 = 908; P = 1500 in an index gives K = 1500,
    // above 1002, so 489 stay.
    const Case cases[] = {
        {4096, true, 5000, 908},   // plus one full overflow page
        {4096, false, 1500, 489},  // K > X: the minimum stays local
        {4096, true, 4061, 4061},  // X: all local
        {4096, true, 4062, 489},   // X + 1: K = 4062 > X
        {4096, false, 1002, 1002},
        {4096, false, 1003, 489},
        {512, true, 477, 477},
        {512, true, 478, 39},
        {512, false, 102, 102},
        {512, false, 103, 39},
        {65536, true, 65501, 65501},
        {65536, false, 16423, 8199},
        {1024, true, 2000, 103 + (2000 - 103) % 1020},  // K = 980 <= X
    };
    for (const Case& c : cases)
        EXPECT_EQ(localPayloadSize(c.payload, c.usable, c.tableLeaf), c.local)
            << "U=" << c.usable << " P=" << c.payload << (c.tableLeaf ? " table leaf" : " index");
    // The K = X boundary: the largest K that stays local, and one more byte.
    const std::uint64_t atX = 489 + (4061 - 489) + 4092;  // K == X exactly
    // atX is 8153: (8153 - 489) % 4092 = 3572, and 489 + 3572 = 4061.
    EXPECT_EQ(localPayloadSize(atX, 4096, true), 4061u);
    EXPECT_EQ(localPayloadSize(atX + 1, 4096, true), 489u);
}

// A file header with the given fields over `pages` pages of `pageSize` bytes of b-tree leaves.
std::string fileWith(std::uint32_t pageSize, std::uint32_t storedSize, std::uint32_t pages, std::uint32_t storedCount,
                     bool validFor, std::uint32_t encoding, unsigned char reserved = 0)
{
    std::string bytes(std::size_t(pageSize) * pages, '\0');
    std::memcpy(bytes.data(), "SQLite format 3", 16);
    // The field has two big-endian bytes, so 65536 does not fit and is passed in as 1.
    bytes[16] = char(storedSize >> 8);
    bytes[17] = char(storedSize);
    bytes[20] = char(reserved);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = char(v >> (24 - 8 * i));
    };
    put32(24, 7);
    put32(28, storedCount);
    put32(56, encoding);
    // SQLite believes the stored page count only while this number equals the change counter at
    // offset 24; 6 against 7 makes the count stale.
    put32(92, validFor ? 7 : 6);
    const std::uint32_t usable = pageSize - reserved;
    for (std::uint32_t p = 1; p <= pages; ++p) {
        const std::size_t at = std::size_t(p - 1) * pageSize + (p == 1 ? 100 : 0);
        bytes[at] = 0x0d;                   // an empty leaf
        // For 65536 usable bytes both bytes come out as 0, which is how the format writes 65536
        // here.
        bytes[at + 5] = char(usable >> 8);  // its content starts at the end of the usable bytes
        bytes[at + 6] = char(usable);
    }
    return bytes;
}

TEST(PageGeometry, FromTheHeaderOrTheFile)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::uint32_t pageSize, usable, pageCount;
        int encoding;
        bool countTrusted;
    };
    // Where header and pages disagree, the pages win: 0x0300 is 768, no power of two, and the
    // 2048-byte leaves settle the size. Content starting at byte 1024 rules out the 32 reserved
    // bytes written at offset 20. Reserving 100 of 512 bytes would leave 412, below the 480 SQLite
    // requires, so 512 is expected although those pages agree with the header. The last case holds
    // five whole pages and 10 bytes, which count as 6 pages.
    const Case cases[] = {
        {"healthy", fileWith(1024, 1024, 6, 6, true, 2, 12), 1024, 1012, 6, 2, true},
        {"size 65536 stored as 1", fileWith(65536, 1, 2, 2, true, 3), 65536, 65536, 2, 3, true},
        {"count with a stale valid-for", fileWith(1024, 1024, 6, 3, false, 1), 1024, 1024, 6, 1, false},
        {"count beyond the file", fileWith(1024, 1024, 6, 1000, true, 1), 1024, 1024, 6, 1, false},
        {"count zero", fileWith(1024, 1024, 6, 0, true, 1), 1024, 1024, 6, 1, false},
        {"count smaller than the file", fileWith(1024, 1024, 6, 4, true, 1), 1024, 1024, 4, 1, true},
        {"invalid encoding", fileWith(1024, 1024, 6, 6, true, 7), 1024, 1024, 6, 1, true},
        {"page size not a power of two", fileWith(2048, 0x0300, 40, 40, true, 1), 2048, 2048, 40, 1, true},
        {"page size zero", fileWith(512, 0, 40, 40, true, 1), 512, 512, 40, 1, true},
        {"page size another power of two", fileWith(1024, 4096, 40, 40, true, 1), 1024, 1024, 40, 1, true},
        {"reserve the pages do not leave", fileWith(1024, 1024, 40, 40, true, 2).replace(20, 1, 1, '\x20'), 1024, 1024,
         40, 2, true},
        {"reserve leaving too little", fileWith(512, 512, 4, 4, true, 1, 100), 512, 512, 4, 1, true},
        {"partial last page", fileWith(1024, 1024, 6, 0, true, 1).substr(0, 5 * 1024 + 10), 1024, 1024, 6, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = PageSource::fromBytes(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(source->pageSize(), c.pageSize);
        EXPECT_EQ(source->usableSize(), c.usable);
        EXPECT_EQ(source->pageCount(), c.pageCount);
        EXPECT_EQ(source->textEncoding(), c.encoding);
        EXPECT_EQ(source->header().pageCountValid, c.countTrusted);
        std::string page;
        EXPECT_TRUE(source->read(1, page));
        EXPECT_EQ(page.size(), c.pageSize);
        // Valid numbers run from 1 to pageCount even when the file goes on: with a trusted count
        // of 4 over six pages, page 5 is refused.
        EXPECT_FALSE(source->read(0, page));
        EXPECT_FALSE(source->read(c.pageCount + 1, page));
        // Only whole pages are read.
        EXPECT_EQ(source->read(c.pageCount, page), std::uint64_t(c.pageCount) * c.pageSize <= c.bytes.size());
    }
}

TEST(PageGeometry, TinyAndEmptyInputsWalkToNothing)
{
    // Each size is below 512, the smallest page size, so not even page 1 can be read, and that one
    // failure is counted. The 0x0d filling looks like a leaf's type byte and must not change this.
    for (std::size_t size : {0, 1, 99, 100, 511}) {
        const std::string bytes(size, '\x0d');
        auto source = PageSource::fromBytes(bytes.data(), bytes.size());
        WalkStats stats;
        EXPECT_TRUE(ReadSchema(*source, stats).empty());
        EXPECT_EQ(stats.rowsDecoded, 0u);
        EXPECT_EQ(stats.pagesUnreadable, 1u) << size;
    }
}

TEST(PageGeometry, ReservedPagesOfAnAutoVacuumFile)
{
    std::string bytes = fileWith(1024, 1024, 4, 4, true, 1);
    bytes[55] = 3;  // largest root page: pointer-map pages exist
    auto source = PageSource::fromBytes(bytes.data(), bytes.size());
    // 1024 / 5 = 204 five-byte entries plus the map page itself, so map pages lie 205 apart: 2,
    // 207 and so on. Page 207 is far past this four-page image, so the answer must come from the
    // geometry.
    const std::uint32_t perMap = 1024 / 5 + 1;
    EXPECT_TRUE(source->isReservedPage(2));
    EXPECT_FALSE(source->isReservedPage(3));
    EXPECT_TRUE(source->isReservedPage(2 + perMap));
    EXPECT_FALSE(source->isReservedPage(1 + perMap));
    // This is page 1048577, which is also 2 + 5115 * 205 and so a map position; the map moves to
    // 1048578 and both pages are reserved.
    EXPECT_TRUE(source->isReservedPage(1073741824 / 1024 + 1));  // the lock-byte page
    EXPECT_TRUE(source->isReservedPage(1073741824 / 1024 + 2));  // the map page that would fall on it, moved on
}

}  // namespace
