// A deleted cell rebuilt from its free block: pages made by SQLite, one row deleted between two
// others, carved with the table's shape. A rebuilt row has the values it had and no row id; a block
// that reads in more than one way, or that was scrubbed, gives nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "TestDatabases.h"
#include "engine/salvage/CellCarver.h"

namespace ostrell::salvage {
namespace {

// Writes a row as one string, so that a case can state its expected row as a literal. A real goes
// through std::to_string and gets six decimals, so 2.5 reads "2.500000". A blob shows only its
// length, so two blobs of one size look alike. Any other kind reads NULL.
std::string render(const std::vector<Field>& fields)
{
    std::string text;
    for (const Field& f : fields) {
        text += text.empty() ? "" : ",";
        switch (f.kind) {
        case KindInteger: text += std::to_string(f.integer); break;
        case KindText: text += "'" + f.bytes + "'"; break;
        case KindBlob: text += "x" + std::to_string(f.bytes.size()); break;
        case KindReal: text += std::to_string(f.real); break;
        default: text += "NULL";
        }
    }
    return text;
}

struct Case {
    const char* name;
    const char* secureDelete;
    const char* declaration;
    std::vector<Affinity> shape;
    // Index into `shape` of the INTEGER PRIMARY KEY column, -1 when the table has none.
    int integerKey;
    const char* rows;      // three rows; the second is deleted
    const char* expected;  // the rebuilt row, "" when nothing may come back
    std::uint64_t ambiguous;
    std::uint64_t zeroed;
};

// Freeing a cell overwrites its first four bytes with the free block's link and size. With a
// one-byte payload length and row id, that takes the header size and the first column's type as
// well. A row id of 1000 needs two bytes, so there the first type survives.
const Case kCases[] = {
    {"integer key first, one-byte row id",
     "OFF",
     "id INTEGER PRIMARY KEY, name TEXT, n INTEGER",
     {Affinity::Integer, Affinity::Text, Affinity::Integer},
     0,
     "(1,'first',7),(2,'second',42),(3,'third',9)",
     "NULL,'second',42",
     0,
     0},
    {"two-byte row id: only the header size is lost",
     "OFF",
     "id INTEGER PRIMARY KEY, name TEXT",
     {Affinity::Integer, Affinity::Text},
     0,
     "(999,'first'),(1000,'second'),(1001,'third')",
     "NULL,'second'",
     0,
     0},
    {"a text first: its length is what the block leaves",
     "OFF",
     "name TEXT, n REAL",
     {Affinity::Text, Affinity::Real},
     -1,
     "('first',1.5),('second value',2.5),('third',3.5)",
     "'second value',2.500000",
     0,
     0},
    {"a first value of no bytes could be NULL, 0 or 1",
     "OFF",
     "flag INTEGER, name TEXT",
     {Affinity::Integer, Affinity::Text},
     -1,
     "(1,'first'),(1,'second'),(0,'third')",
     "",
     1,
     0},
    {"secure_delete scrubs the block",
     "ON",
     "id INTEGER PRIMARY KEY, name TEXT, n INTEGER",
     {Affinity::Integer, Affinity::Text, Affinity::Integer},
     0,
     "(1,'first',7),(2,'second',42),(3,'third',9)",
     "",
     0,
     1},
};

class CellCarverCase : public ::testing::TestWithParam<Case> {};

TEST_P(CellCarverCase, RebuildsTheDeletedRowOrNothing)
{
    const Case& c = GetParam();
    test::TempDir folder;
    const auto file = folder / "t.db";
    test::runSql(file, std::string("PRAGMA secure_delete = ") + c.secureDelete + "; CREATE TABLE t(" + c.declaration
                           + "); INSERT INTO t VALUES " + c.rows + "; DELETE FROM t WHERE rowid = (SELECT rowid FROM t"
                           + " ORDER BY rowid LIMIT 1 OFFSET 1);");
    const std::string bytes = test::readBytes(file);
    // Stops the test before the pointer below could pass the end of a file shorter than two pages.
    ASSERT_GE(bytes.size(), 2u * 4096);
    const auto* page = reinterpret_cast<const unsigned char*>(bytes.data()) + 4096;  // t's root, page 2

    CellCarver carver({RecordShape{c.shape, c.integerKey}}, 4096, EncodingUtf8);
    std::vector<CarvedRecord> out;
    carver.carve(page, 4096, false, 0, false, {}, out);
    // The block is counted in every case, including those that yield no row.
    EXPECT_EQ(carver.stats().freeblocks, 1u);
    EXPECT_EQ(carver.stats().ambiguousBlocks, c.ambiguous);
    EXPECT_EQ(carver.stats().zeroedFreeblocks, c.zeroed);
    if (std::string(c.expected).empty()) {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(out.empty()) << render(out.front().fields);
        return;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(render(out[0].fields), c.expected);
    EXPECT_EQ(out[0].from, CarvedFrom::Freeblock);
    EXPECT_TRUE(out[0].reconstructed);
    // The overwritten bytes held the row id, which is also why an integer key column renders as
    // NULL.
    EXPECT_FALSE(out[0].hasRowid);
    EXPECT_EQ(out[0].shape, 0);
}

INSTANTIATE_TEST_SUITE_P(Carving, CellCarverCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             // gtest takes only letters, digits and underscores here, so "first,
                             // one-byte" becomes "first__one_byte". Case names must still differ
                             // after this mapping.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
}  // namespace ostrell::salvage
