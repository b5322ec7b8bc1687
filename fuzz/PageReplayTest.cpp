// Replays through the page-level salvage, in every build, the inputs kept in fuzz/regressions and
// the page fuzzer's seeds, so a fixed failure stays fixed; the healthy seed must read completely.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <random>

#include "CorpusGenerator.h"
#include "HexFile.h"
#include "SalvageOnce.h"

namespace fs = std::filesystem;
using ostrell::fuzz::SalvageOnce;

namespace {

// A temporary directory that lives as long as the object, with a random number in its name so that
// test runs side by side do not share files.
class Folder {
public:
    Folder()
    {
        std::random_device seed;
        mPath = fs::temp_directory_path() / ("ostrell-page-replay-" + std::to_string(seed()));
        fs::create_directories(mPath);
    }
    ~Folder()
    {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    fs::path file(const std::string& name) const { return mPath / name; }

private:
    fs::path mPath;
};

// The row total a complete salvage has to match, with index entries counted as well: a table of 10
// rows with two indexes adds 30. The schema table does not list itself, so its own rows are not in
// the total.
std::uint64_t sqliteRowCount(const fs::path& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::uint64_t total = 0;
    std::vector<std::string> tables;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'index') AND rootpage > 0;", -1,
                       &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    for (const std::string& name : tables) {
        // An index's entries are counted through its table: one entry per row.
        std::string sql = "SELECT count(*) FROM \"" + name + "\";";
        sqlite3_stmt* index = nullptr;
        sqlite3_prepare_v2(
            db, ("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = '" + name + "';").c_str(), -1,
            &index, nullptr);
        // A result here means the name is an index, and the count is redirected to its table; for
        // a table the query finds nothing and the first statement stands.
        if (sqlite3_step(index) == SQLITE_ROW)
            sql = std::string("SELECT count(*) FROM \"") + reinterpret_cast<const char*>(sqlite3_column_text(index, 0))
                  + "\";";
        sqlite3_finalize(index);
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            total += std::uint64_t(sqlite3_column_int64(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return total;
}

// There is no expectation on the outcome: an input passes when it decodes and SalvageOnce returns
// without crashing or throwing.
TEST(PageFuzzReplay, RegressionInputsRunCleanly)
{
    std::vector<fs::path> files;
    std::error_code ignored;
    // With the error code, a directory that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(OSTRELL_FUZZ_REGRESSIONS, ignored))
        if (entry.path().extension() == ".hex")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes every run replay the files in the same order.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto bytes = ostrell::fuzz::DecodeHexFile(file);
        SalvageOnce(bytes.data(), bytes.size());
    }
}

TEST(PageFuzzReplay, HealthySeedReadsCompletely)
{
    Folder folder;
    ostrell::corpus::WriteSmallDatabase(folder.file("small.db"));
    const auto bytes = ostrell::corpus::ReadBytes(folder.file("small.db"));
    const auto outcome = SalvageOnce(bytes.data(), bytes.size());
    EXPECT_GE(outcome.schemaRows, 8u);
    EXPECT_EQ(outcome.unreadable, 0u);
    EXPECT_EQ(outcome.rows, sqliteRowCount(folder.file("small.db")));
    // Page 1's tree is whole: the schema found is the schema read, and its trees give the same rows.
    EXPECT_EQ(outcome.foundSchemaRows, outcome.schemaRows);
    // The trees found without the schema include the schema's own, so its rows are added to those
    // of the tables and indexes.
    EXPECT_EQ(outcome.foundRows, outcome.schemaRows + outcome.rows);
    EXPECT_GT(outcome.btreePages, 0u);
}

// Applies each damage case to the small database and checks that the salvage survives it and
// reports no more schema rows than the healthy file gave.
TEST(PageFuzzReplay, DamagedSeedsRunCleanly)
{
    Folder folder;
    const fs::path healthy = folder.file("small.db");
    ostrell::corpus::WriteSmallDatabase(healthy);
    const auto layout = ostrell::corpus::ReadLayout(healthy);
    const auto healthyOutcome = [&] {
        const auto bytes = ostrell::corpus::ReadBytes(healthy);
        return SalvageOnce(bytes.data(), bytes.size());
    }();
    int replayed = 0;
    for (const auto& damage : ostrell::corpus::DamageCases()) {
        const fs::path file = folder.file("damaged.db");
        // Each case starts from a fresh copy, so damage does not add up from one case to the next
        // and the layout read from the healthy file still fits.
        fs::copy_file(healthy, file, fs::copy_options::overwrite_existing);
        try {
            damage.apply(file, layout);
        } catch (const std::runtime_error&) {
            continue;  // needs more pages than the small file has
        }
        SCOPED_TRACE(damage.name);
        const auto bytes = ostrell::corpus::ReadBytes(file);
        const auto outcome = SalvageOnce(bytes.data(), bytes.size());
        EXPECT_LE(outcome.schemaRows, healthyOutcome.schemaRows);
        ++replayed;
    }
    // Skipped cases do not fail by themselves; this lower bound keeps the test from passing with
    // hardly any case replayed.
    EXPECT_GE(replayed, 15);
}

}  // namespace
