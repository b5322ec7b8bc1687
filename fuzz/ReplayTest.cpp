// Replays the inputs that once made the fuzzer fail (fuzz/regressions/*.hex) and the fuzzer's own
// seeds through the same probe-and-copy path, in every build, so a fixed failure stays fixed.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "CorpusGenerator.h"
#include "HexFile.h"
#include "PlacementCheck.h"
#include "RecoverOnce.h"

namespace fs = std::filesystem;
using ostrell::fuzz::RecoverOnce;

namespace {

using ostrell::fuzz::DecodeHexFile;

class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        mPath =
            fs::temp_directory_path() / ("ostrell-replay-" + std::to_string(getpid()) + "-" + std::to_string(seed()));
        fs::create_directories(mPath);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    const fs::path& path() const { return mPath; }

private:
    fs::path mPath;
};

std::vector<fs::path> RegressionFiles()
{
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(OSTRELL_FUZZ_REGRESSIONS, ignored))
        if (entry.path().extension() == ".hex")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs the path over one input and checks that the input was only read, and, for a damaged copy
// of a healthy file, that no table received another's rows.
ostrell::fuzz::RecoverOutcome ReplayBytes(const std::vector<uint8_t>& bytes, const std::string& what,
                                          const ostrell::fuzz::HealthyRows* healthy = nullptr)
{
    TempFolder folder;
    const fs::path input = folder.path() / "input.sqlite", output = folder.path() / "output.sqlite";
    ostrell::corpus::WriteBytes(input, bytes);
    auto outcome = RecoverOnce(input, output, 64);
    EXPECT_EQ(ostrell::corpus::ReadBytes(input), bytes) << what << ": the input was changed";
    if (healthy) {
        EXPECT_EQ(healthy->misplaced(output), "") << what;
    }
    return outcome;
}

TEST(FuzzReplay, RegressionInputsRunCleanly)
{
    // An input the size of the small seed is taken as a damaged copy of it, as the fuzzer does.
    TempFolder folder;
    ostrell::corpus::WriteSmallDatabase(folder.path() / "small.sqlite");
    const ostrell::fuzz::HealthyRows seed(folder.path() / "small.sqlite");
    for (const fs::path& file : RegressionFiles()) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<uint8_t> bytes = DecodeHexFile(file);
        ReplayBytes(bytes, file.filename().string(), bytes.size() == seed.fileSize() ? &seed : nullptr);
    }
}

TEST(FuzzReplay, HealthySeedIsRecoveredWithoutErrors)
{
    TempFolder folder;
    ostrell::corpus::WriteSmallDatabase(folder.path() / "small.sqlite");
    auto outcome = ReplayBytes(ostrell::corpus::ReadBytes(folder.path() / "small.sqlite"), "small");
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.tables, 5);  // counter, longs, mixed, pairs, plain
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_FALSE(outcome.unrecoverable);
}

TEST(FuzzReplay, DamagedSeedsRunCleanly)
{
    TempFolder folder;
    const fs::path healthy = folder.path() / "small.sqlite";
    ostrell::corpus::WriteSmallDatabase(healthy);
    const auto layout = ostrell::corpus::ReadLayout(healthy);
    const ostrell::fuzz::HealthyRows rows(healthy);
    int replayed = 0;
    for (const auto& damage : ostrell::corpus::DamageCases()) {
        const fs::path file = folder.path() / "damaged.sqlite";
        fs::copy_file(healthy, file, fs::copy_options::overwrite_existing);
        try {
            damage.apply(file, layout);
        } catch (const std::runtime_error&) {
            continue;  // needs more pages than the small file has
        }
        SCOPED_TRACE(damage.name);
        ReplayBytes(ostrell::corpus::ReadBytes(file), damage.name, &rows);
        ++replayed;
    }
    EXPECT_GE(replayed, 15);
}

// The check itself: a row of one table in another is seen, a changed row is no table's.
TEST(FuzzReplay, PlacementCheckSeesAnotherTablesRow)
{
    TempFolder folder;
    const fs::path healthy = folder.path() / "healthy.sqlite", output = folder.path() / "output.sqlite";
    const std::string tables = "CREATE TABLE a(x, y); CREATE TABLE b(x, y);";
    sqlite3* db = nullptr;
    for (const auto& [file, rows] :
         std::vector<std::pair<fs::path, std::string>>{{healthy, "INSERT INTO a VALUES(1, 'one'), (2, 'two');"
                                                                 "INSERT INTO b VALUES(1, 'uno');"},
                                                       {output, "INSERT INTO a VALUES(1, 'one'), (2, 'changed');"
                                                                "INSERT INTO b VALUES(1, 'uno');"}}) {
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, (tables + rows).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const ostrell::fuzz::HealthyRows check(healthy);
    EXPECT_EQ(check.misplaced(output), "");
    ASSERT_EQ(sqlite3_open(output.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO b VALUES(2, 'two');", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_NE(check.misplaced(output).find("table b holds a row of a"), std::string::npos);
}

TEST(FuzzReplay, HexFilesDecode)
{
    TempFolder folder;
    const fs::path file = folder.path() / "sample.hex";
    std::ofstream(file) << "# a comment line with digits 1234\n53 51 4c\n69746500\n";
    EXPECT_EQ(DecodeHexFile(file), (std::vector<uint8_t>{'S', 'Q', 'L', 'i', 't', 'e', 0}));
}

}  // namespace
