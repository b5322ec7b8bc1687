// Hostile inputs: files whose header, first page or length is damaged, and files that are no
// database at all. Where any page still holds a row, the run goes on and brings it back (into its
// own table when the schema survives, else into lost_and_found); where none does, step 1 or 2
// refuses the file with its message and leaves no output behind. The input never changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "HeaderFixture.h"
#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPageSize = 4096;

// The healthy file and where its pages are.
struct Healthy {
    std::string bytes;
    std::vector<std::uint32_t> peopleLeaves;  // the table leaf pages of table people
    std::uint32_t indexPages = 0;             // the root of tags' UNIQUE index (its only page)
};

std::vector<std::uint32_t> Numbers(const std::string& list)
{
    std::vector<std::uint32_t> numbers;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t comma = list.find(',', start);
        numbers.push_back(static_cast<std::uint32_t>(std::stoul(list.substr(start, comma - start))));
        start = comma == std::string::npos ? list.size() : comma + 1;
    }
    return numbers;
}

std::string Page(const Healthy& h, std::uint32_t pgno) { return h.bytes.substr((pgno - 1) * kPageSize, kPageSize); }

std::string RandomBytes(std::size_t size)
{
    std::mt19937 random(24);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

enum class Outcome {
    Refused,               // step 1 or 2 gives up; no output
    Whole,                 // every table as the healthy file holds it
    LeavesInLostAndFound,  // every row of `leaves` (people's) in lost_and_found, by row id and values
    LeavesInTheirTable,    // every row of `leaves` (people's) in table people; no row the file lacks
};

struct HostileCase {
    const char* name;
    std::function<std::string(const Healthy&)> make;
    Outcome outcome;
    // The people leaves whose rows must come back (LeavesIn...).
    std::function<std::vector<std::uint32_t>(const Healthy&)> leaves = nullptr;
};

TEST(HostileInput, OnlyAFileWithoutRowsIsRefusedBeforeTheRun)
{
    const auto allLeaves = [](const Healthy& h) { return h.peopleLeaves; };
    const auto firstHalf = [](const Healthy& h) {
        std::vector<std::uint32_t> kept;
        for (std::uint32_t leaf : h.peopleLeaves)
            if (leaf <= h.bytes.size() / kPageSize / 2)
                kept.push_back(leaf);
        return kept;
    };
    const HostileCase cases[] = {
        {"header overwritten with random bytes",
         [](const Healthy& h) { return RandomBytes(100) + h.bytes.substr(100); }, Outcome::Whole},
        {"page size field not a size",
         [](const Healthy& h) { return h.bytes.substr(0, 16) + "\x12\x34" + h.bytes.substr(18); }, Outcome::Whole},
        {"page 1 zeroed", [](const Healthy& h) { return std::string(kPageSize, '\0') + h.bytes.substr(kPageSize); },
         Outcome::LeavesInLostAndFound, allLeaves},
        {"random bytes with one table leaf inside",
         [](const Healthy& h) {
             return RandomBytes(5 * kPageSize) + Page(h, h.peopleLeaves[1]) + RandomBytes(3 * kPageSize);
         },
         Outcome::LeavesInLostAndFound, [](const Healthy& h) { return std::vector<std::uint32_t>{h.peopleLeaves[1]}; }},
        {"cut in half", [](const Healthy& h) { return h.bytes.substr(0, h.bytes.size() / kPageSize / 2 * kPageSize); },
         Outcome::LeavesInTheirTable, firstHalf},
        {"cut inside a page",
         [](const Healthy& h) { return h.bytes.substr(0, h.bytes.size() / kPageSize / 2 * kPageSize + 1000); },
         Outcome::LeavesInTheirTable, firstHalf},
        {"only the first page", [](const Healthy& h) { return h.bytes.substr(0, kPageSize); }, Outcome::Refused},
        {"only the magic text", [](const Healthy& h) { return h.bytes.substr(0, 16); }, Outcome::Refused},
        {"zeros", [](const Healthy&) { return std::string(8 * kPageSize, '\0'); }, Outcome::Refused},
        {"text", [](const Healthy&) { return std::string(4000, 'x') + "\nnot a database\n"; }, Outcome::Refused},
        {"random bytes", [](const Healthy&) { return RandomBytes(16 * kPageSize); }, Outcome::Refused},
        // An index holds no row of its own: a file left with index pages alone holds nothing.
        {"index pages only",
         [](const Healthy& h) {
             return std::string(2 * kPageSize, '\0') + Page(h, h.indexPages) + std::string(kPageSize, '\0');
         },
         Outcome::Refused},
    };

    TempDir shared;
    const fs::path healthyFile = shared.file("healthy.db");
    MakeHeaderFixture(healthyFile);
    Healthy healthy;
    healthy.bytes = readBytes(healthyFile);
    healthy.peopleLeaves = Numbers(
        queryText(healthyFile, "SELECT group_concat(pageno) FROM dbstat WHERE name = 'people' AND pagetype = 'leaf';"));
    healthy.indexPages = static_cast<std::uint32_t>(std::stoul(
        queryText(healthyFile, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_tags_1';")));
    ASSERT_GE(healthy.peopleLeaves.size(), 4u);
    ASSERT_EQ(
        queryText(healthyFile, "SELECT pagetype FROM dbstat WHERE pageno = " + std::to_string(healthy.indexPages)),
        "leaf");

    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path input = dir.file("input.db");
        const std::string bytes = c.make(healthy);
        std::ofstream(input, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const fs::path output = dir.file("out.db");

        PlannedRecovery run;
        const bool prepared = run.Prepare(input, output);
        if (c.outcome == Outcome::Refused) {
            EXPECT_FALSE(prepared);
            EXPECT_FALSE(fs::exists(output));
            EXPECT_EQ(readBytes(input), bytes);
            continue;
        }
        ASSERT_TRUE(prepared) << run.messages.back();
        run.Run();
        EXPECT_EQ(readBytes(input), bytes);
        if (c.outcome == Outcome::Whole) {
            EXPECT_TRUE(sameRows(healthyFile, output)) << run.log;
            continue;
        }
        const std::vector<std::uint32_t> leaves = c.leaves(healthy);
        ASSERT_FALSE(leaves.empty());
        std::string list;
        for (std::uint32_t leaf : leaves)
            list += (list.empty() ? "" : ",") + std::to_string(leaf);
        const std::string cells =
            queryText(healthyFile, "SELECT sum(ncell) FROM dbstat WHERE name = 'people' AND pageno IN (" + list + ");");
        // The healthy rows beside the recovered ones, to compare in one query.
        runSql(output, "ATTACH '" + healthyFile.string()
                           + "' AS h; CREATE TABLE main.healthy_people AS SELECT rowid AS r, * FROM h.people;");
        if (c.outcome == Outcome::LeavesInLostAndFound) {
            // The row id alias is stored as NULL; REAL values of integral value are stored as integers.
            EXPECT_EQ(queryText(output, "SELECT count(DISTINCT l.row_id) FROM lost_and_found l JOIN healthy_people p"
                                        " ON p.r = l.row_id AND l.c0 IS NULL AND p.name IS l.c1"
                                        " AND p.born = l.c2 AND p.photo IS l.c3;"),
                      cells)
                << run.log;
        } else {
            EXPECT_EQ(queryText(output, "SELECT count(*) FROM (SELECT rowid, * FROM people"
                                        " EXCEPT SELECT r, id, name, born, photo FROM healthy_people);"),
                      "0");
            EXPECT_GE(std::stoll(queryText(output, "SELECT count(*) FROM people;")), std::stoll(cells)) << run.log;
        }
    }
}

}  // namespace
}  // namespace ostrell::test
