// A header field overwritten with another value SQLite accepts (reserved bytes per page, text
// encoding, page count): SQLite reads such a file wrongly or not at all, so the pages decide the
// field. Every table comes back as the healthy file holds it, the log names the field taken from
// the pages, and the input stays as it was. Undamaged files, with reserved bytes or in UTF-16, are
// still read through SQLite.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "HeaderFixture.h"
#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kReservedBytes = 20;
constexpr std::int64_t kPageCount = 28;
constexpr std::int64_t kVersionValidFor = 92;
constexpr std::int64_t kTextEncoding = 56;
constexpr std::uint32_t kPageSize = 4096;

// The file's pages, to name a page count relative to them.
enum class Count { AsWritten, PastTheFile };

struct HeaderCase {
    const char* name;
    int reserved;          // reserved bytes per page the file is written with
    const char* encoding;  // the text encoding it is written in
    std::int64_t offset;   // the field overwritten (0: none)
    int width;
    std::uint32_t value;
    Count count;         // PastTheFile: `value` pages more than the file has
    const char* stored;  // what the log names as the header's value ("" : no header line expected)
    const char* field;   // the field's words in the log
    const char* verb;
    const char* taken;  // the value taken from the pages ("" : the file's own page count)
};

std::string ExpectedLine(const HeaderCase& c, std::uint32_t filePages)
{
    const std::string stored =
        c.count == Count::PastTheFile ? std::to_string(filePages + c.value) : std::string(c.stored);
    const std::string taken = *c.taken ? c.taken : std::to_string(filePages);
    return std::string("The header's ") + c.field + " (" + stored + ") " + c.verb + " the pages: " + taken
           + " taken from the pages.";
}

TEST(HeaderRepair, AFieldThePagesContradictIsTakenFromThePages)
{
    const char* bytes = "reserved bytes per page";
    const char* encoding = "text encoding";
    const char* count = "page count";
    const HeaderCase cases[] = {
        {"reserved bytes named, none written", 0, "UTF-8", kReservedBytes, 1, 32, Count::AsWritten, "32", bytes,
         "contradict", "0"},
        {"reserved bytes written, none named", 32, "UTF-8", kReservedBytes, 1, 0, Count::AsWritten, "0", bytes,
         "contradict", "32"},
        {"odd reserved bytes written, others named", 33, "UTF-8", kReservedBytes, 1, 8, Count::AsWritten, "8", bytes,
         "contradict", "33"},
        {"UTF-8 written, UTF-16le named", 0, "UTF-8", kTextEncoding, 4, 2, Count::AsWritten, "UTF-16le", encoding,
         "contradicts", "UTF-8"},
        {"UTF-16le written, UTF-8 named", 0, "UTF-16le", kTextEncoding, 4, 1, Count::AsWritten, "UTF-8", encoding,
         "contradicts", "UTF-16le"},
        {"UTF-16be written, UTF-16le named", 0, "UTF-16be", kTextEncoding, 4, 2, Count::AsWritten, "UTF-16le", encoding,
         "contradicts", "UTF-16be"},
        {"page count past the end of the file", 0, "UTF-8", kPageCount, 4, 40, Count::PastTheFile, "", count,
         "contradicts", ""},
        {"page count short of the file", 0, "UTF-8", kPageCount, 4, 3, Count::AsWritten, "3", count, "contradicts", ""},
        // SQLite ignores a count whose change counter is not repeated: nothing to repair.
        {"page count short, not vouched for", 0, "UTF-8", kVersionValidFor, 4, 0, Count::AsWritten, "", count, "", ""},
        {"undamaged, reserved bytes", 32, "UTF-8", 0, 0, 0, Count::AsWritten, "", "", "", ""},
        {"undamaged, UTF-16be", 0, "UTF-16be", 0, 0, 0, Count::AsWritten, "", "", "", ""},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path healthy = dir.file("healthy.db");
        MakeHeaderFixture(healthy, c.reserved, c.encoding);
        const fs::path input = dir.file("input.db");
        fs::copy_file(healthy, input);
        const auto filePages = static_cast<std::uint32_t>(fs::file_size(input) / kPageSize);
        if (c.offset == kVersionValidFor)
            WriteHeaderField(input, kPageCount, 4, 3);
        if (c.offset != 0)
            WriteHeaderField(input, c.offset, c.width, c.count == Count::PastTheFile ? filePages + c.value : c.value);
        const std::string before = readBytes(input);

        PlannedRecovery run;
        const fs::path output = dir.file("out.db");
        ASSERT_TRUE(run.Prepare(input, output)) << run.messages.back();
        const bool repaired = *c.stored || c.count == Count::PastTheFile;
        EXPECT_EQ(run.planner.fromPages(), repaired);
        run.Run();
        if (repaired)
            EXPECT_TRUE(run.LogHas(ExpectedLine(c, filePages))) << run.log;
        else
            EXPECT_EQ(run.log.find("The header's "), std::string::npos) << run.log;
        EXPECT_TRUE(sameDatabase(healthy, output));
        EXPECT_FALSE(run.account.unrecoverable);
        EXPECT_EQ(run.errorCount, 0) << run.log;
        EXPECT_EQ(readBytes(input), before);
    }
}

// A file may grow past its page count in whole chunks that hold nothing (SQLite's chunk size): no
// page inside the count points past it, so the count stands and SQLite reads the file.
TEST(HeaderRepair, ACountShortOfAFileWithNothingPastItStands)
{
    TempDir dir;
    const fs::path healthy = dir.file("healthy.db");
    MakeHeaderFixture(healthy);
    const fs::path input = dir.file("input.db");
    fs::copy_file(healthy, input);
    const auto pages = static_cast<std::int64_t>(fs::file_size(input) / kPageSize);
    overwriteBytes(input, pages * kPageSize, 8 * kPageSize, 0);
    const std::string before = readBytes(input);

    PlannedRecovery run;
    const fs::path output = dir.file("out.db");
    ASSERT_TRUE(run.Prepare(input, output)) << run.messages.back();
    EXPECT_FALSE(run.planner.fromPages());
    run.Run();
    EXPECT_EQ(run.log.find("The header's "), std::string::npos) << run.log;
    EXPECT_TRUE(sameDatabase(healthy, output));
    EXPECT_EQ(run.errorCount, 0) << run.log;
    EXPECT_EQ(readBytes(input), before);
}

}  // namespace
}  // namespace ostrell::test
