// Replays the inputs that once made the fuzzer fail (fuzz/regressions/*.hex) and the fuzzer's own
// seeds through the same probe-and-copy path, in every build, so a fixed failure stays fixed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include "CorpusGenerator.h"
#include "HexFile.h"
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

// Runs the path over one input and checks that the input was only read.
ostrell::fuzz::RecoverOutcome ReplayBytes(const std::vector<uint8_t>& bytes, const std::string& what)
{
    TempFolder folder;
    const fs::path input = folder.path() / "input.sqlite", output = folder.path() / "output.sqlite";
    ostrell::corpus::WriteBytes(input, bytes);
    auto outcome = RecoverOnce(input, output, 64);
    EXPECT_EQ(ostrell::corpus::ReadBytes(input), bytes) << what << ": the input was changed";
    return outcome;
}

TEST(FuzzReplay, RegressionInputsRunCleanly)
{
    for (const fs::path& file : RegressionFiles()) {
        SCOPED_TRACE(file.filename().string());
        ReplayBytes(DecodeHexFile(file), file.filename().string());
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
        ReplayBytes(ostrell::corpus::ReadBytes(file), damage.name);
        ++replayed;
    }
    EXPECT_GE(replayed, 15);
}

TEST(FuzzReplay, HexFilesDecode)
{
    TempFolder folder;
    const fs::path file = folder.path() / "sample.hex";
    std::ofstream(file) << "# a comment line with digits 1234\n53 51 4c\n69746500\n";
    EXPECT_EQ(DecodeHexFile(file), (std::vector<uint8_t>{'S', 'Q', 'L', 'i', 't', 'e', 0}));
}

}  // namespace
