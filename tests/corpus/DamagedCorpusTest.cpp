// Runs the console front-end over every damaged file of the corpus and checks what a user is
// promised: no crash, no hang, the input untouched, and an outcome that keeps its word: a run that
// completes has every row whose pages were intact, value for value; a run aborted as unrecoverable
// leaves no output file and says so; a file that cannot be opened gets the step-1 message.
#include "CorpusGenerator.h"
#include "CorpusOracle.h"
#include "TestDatabases.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#ifndef OSTRELL_CLI_PATH
#error "OSTRELL_CLI_PATH must name the ostrell-cli executable"
#endif

namespace fs = std::filesystem;
using namespace ostrell::corpus;

namespace {

// A generous limit: a sanitizer build scans the default bound of 100000 row ids for some tables.
constexpr unsigned kRunLimitSeconds = 240;

struct RunResult {
    bool timedOut = false;
    int signal = 0;
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

RunResult RunCli(const std::vector<std::string>& args, const fs::path& outputFile)
{
    std::vector<char*> argv;
    std::string program = OSTRELL_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            _exit(127);
        dup2(fd, 1);
        dup2(fd, 2);
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0)
            dup2(devnull, 0);
        alarm(kRunLimitSeconds);  // survives exec: a hung run is killed by SIGALRM
        execv(argv[0], argv.data());
        _exit(127);
    }
    RunResult result;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
        result.exitCode = -2;
        return result;
    }
    if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
        result.timedOut = result.signal == SIGALRM;
    } else if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    std::ifstream in(outputFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

// What the program must do with one damaged file. Exit status as ostrell-cli documents it.
enum class Outcome { Recovered = 0, RecoveredWithErrors = 1, Unrecoverable = 2, CannotStart = 3 };

struct Expectation {
    const char* damage;
    Outcome outcome;
    const char* message;  // must appear in the program's output ("" = none checked)
};

void PrintTo(const Expectation& expectation, std::ostream* out) { *out << expectation.damage; }

std::string PrintName(const ::testing::TestParamInfo<Expectation>& info)
{
    std::string name = info.param.damage;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

constexpr const char* kCompleted = "Database recovering completed in ";
constexpr const char* kCompletedWithErrors = "Database recovering completed with ";
constexpr const char* kUnrecoverable = "Database is severely corrupted and cannot be recovered.";
constexpr const char* kNoTables = "Database is severely corrupted and Ostrell is not able to retrieve tables.";
constexpr const char* kSeemsEncrypted = "Database file damaged.sqlite seems encrypted.";
constexpr const char* kNotADatabase = "Database file damaged.sqlite is not a database.";

const std::vector<Expectation> kExpectations = {
    {"healthy", Outcome::Recovered, kCompleted},
    {"leaf-zeroed", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    {"leaf-random", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    {"leaf-cells-random", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    // The leaves under the zeroed page are orphans; the table's index lists every row of them, so
    // they all go back: nothing is lost.
    {"interior-zeroed", Outcome::Recovered, kCompleted},
    // The other table's leaf gives this one no row; the leaf the pointer left is an orphan whose
    // rows the table's index lists: nothing is lost.
    {"interior-cross-link", Outcome::Recovered, kCompleted},
    // Every leaf below the stale keys is intact and read from the pages: nothing is lost.
    {"interior-stale-dividers", Outcome::Recovered, kCompleted},
    // Every leaf of the table is an orphan; its index places them all.
    {"root-random", Outcome::Recovered, kCompleted},
    // SQLite reads the first half; the rows of the pages cut off are lost.
    {"truncated-half", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    {"truncated-mid-page", Outcome::Recovered, kCompleted},
    // Nothing on the other pages names the tables (page 1 held the whole schema): every row is kept
    // in lost_and_found.
    {"schema-page-random", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    // Page 1's cells are still there: the schema is read from them.
    {"schema-btree-header", Outcome::Recovered, kCompleted},
    // The table's rows come back from the pages no root reaches.
    {"schema-root-pointer", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    // The table SQLite cannot declare is lost as a table; its rows are kept in lost_and_found.
    {"schema-row-trigger-sql", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    {"schema-row-null-sql", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    // A damaged header: the geometry comes from the pages, every table from its tree.
    {"header-magic", Outcome::Recovered, kCompleted},
    {"header-page-size", Outcome::Recovered, kCompleted},
    // A wrong page size that is still a power of two: the pages say which one is right.
    {"header-page-size-other", Outcome::Recovered, kCompleted},
    {"header-zeroed", Outcome::Recovered, kCompleted},
    {"header-schema-format", Outcome::Recovered, kCompleted},
    {"header-page-count", Outcome::Recovered, kCompleted},
    {"header-encoding", Outcome::Recovered, kCompleted},
    {"freelist-trunk-out-of-range", Outcome::Recovered, kCompleted},
    {"freelist-trunk-random", Outcome::Recovered, kCompleted},
    {"freelist-trunk-live-leaf", Outcome::Recovered, kCompleted},
    {"overflow-zeroed", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    // SQLite reads a looping chain as long as the value needs, which would garble that row; the
    // pages contradict it, so the table is read from them and the row counts as lost.
    {"overflow-loop", Outcome::RecoveredWithErrors, kCompletedWithErrors},
    {"not-a-database-text", Outcome::CannotStart, kNotADatabase},
    {"not-a-database-random", Outcome::CannotStart, kSeemsEncrypted},
    {"not-a-database-zeros", Outcome::CannotStart, kNotADatabase},
    {"zero-length", Outcome::CannotStart, "Database file damaged.sqlite holds no tables to recover."},
};

// The healthy file, its layout and its rows, built once for the whole suite.
struct HealthySource {
    fs::path folder;
    fs::path file;
    FileLayout layout;
    std::map<std::string, std::map<int64_t, Row>> rows;
    ~HealthySource()
    {
        std::error_code ignored;
        if (!folder.empty())
            fs::remove_all(folder, ignored);
    }
};

const HealthySource& Source()
{
    static const HealthySource source = [] {
        HealthySource s;
        std::random_device seed;
        s.folder =
            fs::temp_directory_path() / ("ostrell-corpus-" + std::to_string(getpid()) + "-" + std::to_string(seed()));
        fs::create_directories(s.folder);
        s.file = s.folder / "source.sqlite";
        WriteHealthyDatabase(s.file);
        s.layout = ReadLayout(s.file);
        for (const auto& [name, table] : s.layout.tables)
            s.rows[name] = ReadRowsByRowid(s.file, name);
        return s;
    }();
    return source;
}

using TempFolder = ostrell::test::TempDir;

std::vector<std::string> FolderListing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// lost_and_found's rows by the row id they had: their fields as stored (c0, c1, ...).
std::multimap<int64_t, Row> LostAndFound(const fs::path& file)
{
    std::multimap<int64_t, Row> kept;
    if (!TablesOf(file).count("lost_and_found"))
        return kept;
    for (const auto& [id, row] : ReadRowsByRowid(file, "lost_and_found")) {
        // source_page, cell, row_id, field_count, reason, c0...
        if (row.size() < 5 || row[2].type != SQLITE_INTEGER)
            continue;
        const size_t count = row[3].type == SQLITE_INTEGER ? size_t(row[3].integer) : 0;
        Row fields(row.begin() + 5, row.begin() + 5 + std::min(count, row.size() - 5));
        kept.emplace(row[2].integer, std::move(fields));
    }
    return kept;
}

// A row as its record stores it: an INTEGER PRIMARY KEY is NULL (it is the row id), an integral
// REAL an integer.
bool StoredAs(const Row& row, int64_t rowid, const Row& stored)
{
    if (row.size() != stored.size())
        return false;
    for (size_t i = 0; i < row.size(); ++i) {
        const FieldValue& want = row[i];
        const FieldValue& have = stored[i];
        if (have == want)
            continue;
        if (have.type == SQLITE_NULL && want.type == SQLITE_INTEGER && want.integer == rowid)
            continue;
        if (have.type == SQLITE_INTEGER && want.type == SQLITE_FLOAT && double(have.integer) == want.real)
            continue;
        return false;
    }
    return true;
}

// Every row on pages the damage left alone is back in its own table with its row id and values,
// or kept in lost_and_found; no table holds a row the input's table did not hold (a row of a
// damaged page may come back garbled, under its own row id only).
void ExpectRowsWhereTheyBelong(const HealthySource& source, const DamageReport& report, const fs::path& output)
{
    const std::set<std::string> tables = TablesOf(output);
    const std::multimap<int64_t, Row> kept = LostAndFound(output);
    for (const auto& [name, table] : source.layout.tables) {
        const std::map<int64_t, Row> recovered =
            tables.count(name) ? ReadRowsByRowid(output, name) : std::map<int64_t, Row>{};
        const auto& original = source.rows.at(name);
        const auto touched = [&](int64_t rowid) {
            const auto& pages = table.rowPages.at(rowid);
            return std::any_of(pages.begin(), pages.end(), [&](uint32_t p) { return report.pages.count(p) != 0; });
        };
        size_t inLostAndFound = 0;
        for (const auto& [rowid, row] : original) {
            if (touched(rowid))
                continue;
            const auto found = recovered.find(rowid);
            if (found != recovered.end()) {
                EXPECT_TRUE(found->second == row) << "table " << name << ", row id " << rowid << ": "
                                                  << Describe(found->second) << " instead of " << Describe(row);
                continue;
            }
            const auto range = kept.equal_range(rowid);
            const bool keptThere = std::any_of(range.first, range.second,
                                               [&](const auto& entry) { return StoredAs(row, rowid, entry.second); });
            EXPECT_TRUE(keptThere) << "table " << name << ", row id " << rowid << ": intact row missing "
                                   << Describe(row);
            inLostAndFound += keptThere;
        }
        for (const auto& [rowid, row] : recovered) {
            const auto was = original.find(rowid);
            EXPECT_TRUE(was != original.end() && (was->second == row || touched(rowid)))
                << "table " << name << ", row id " << rowid << ": never held " << Describe(row);
        }
        if (tables.count(name)) {
            EXPECT_EQ(inLostAndFound, 0u)
                << "table " << name << " was recovered, yet rows of its intact pages are only in lost_and_found";
        }
    }
}

class DamagedCorpus : public ::testing::TestWithParam<Expectation> {};

TEST_P(DamagedCorpus, RunKeepsItsPromise)
{
    const Expectation& expected = GetParam();
    const HealthySource& source = Source();
    const DamageCase& damage = FindDamageCase(expected.damage);

    TempFolder inputFolder, outputFolder;
    const fs::path input = inputFolder.path() / "damaged.sqlite";
    const fs::path output = outputFolder.path() / "recovered.sqlite";
    fs::copy_file(source.file, input);
    const DamageReport report = damage.apply(input, source.layout);
    const std::vector<uint8_t> inputBefore = ReadBytes(input);
    const std::vector<std::string> listingBefore = FolderListing(inputFolder.path());

    RunResult run = RunCli({input.string(), output.string()}, outputFolder.path() / "cli-output.txt");
    SCOPED_TRACE("program output:\n" + run.output);

    ASSERT_FALSE(run.timedOut) << damage.description << ": the run did not end within " << kRunLimitSeconds << " s";
    ASSERT_EQ(run.signal, 0) << damage.description << ": the program died of signal " << run.signal;
    EXPECT_EQ(ReadBytes(input), inputBefore) << "the input file was changed";
    EXPECT_EQ(FolderListing(inputFolder.path()), listingBefore) << "files appeared or vanished beside the input";

    const auto outcome = static_cast<Outcome>(run.exitCode);
    ASSERT_EQ(run.exitCode, static_cast<int>(expected.outcome)) << damage.description << ": unexpected exit status";
    if (*expected.message) {
        EXPECT_NE(run.output.find(expected.message), std::string::npos) << "message missing: " << expected.message;
    }

    switch (outcome) {
    case Outcome::Unrecoverable:
        EXPECT_NE(run.output.find(kUnrecoverable), std::string::npos);
        EXPECT_FALSE(fs::exists(output)) << "an aborted run must not leave its output behind";
        break;
    case Outcome::CannotStart:
        EXPECT_FALSE(fs::exists(output) && fs::file_size(output) > 0) << "nothing should have been written";
        break;
    case Outcome::Recovered:
    case Outcome::RecoveredWithErrors: {
        ASSERT_TRUE(fs::exists(output));
        ASSERT_FALSE(report.wholeFile);
        ExpectRowsWhereTheyBelong(source, report, output);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, DamagedCorpus, ::testing::ValuesIn(kExpectations), PrintName);

// Every damage recipe of the generator has an expectation, so a new recipe cannot go untested.
TEST(DamagedCorpusTable, EveryDamageCaseHasAnExpectation)
{
    for (const auto& damage : DamageCases()) {
        bool found = std::any_of(kExpectations.begin(), kExpectations.end(),
                                 [&](const Expectation& e) { return damage.name == e.damage; });
        EXPECT_TRUE(found) << damage.name;
    }
}

// The recipes are fixed: the same damaged bytes on every run, so a failure can be reproduced.
TEST(DamagedCorpusTable, DamageIsDeterministic)
{
    const HealthySource& source = Source();
    TempFolder folder;
    for (const char* name : {"leaf-random", "schema-page-random", "not-a-database-random"}) {
        fs::path a = folder.path() / "a.sqlite", b = folder.path() / "b.sqlite";
        fs::copy_file(source.file, a, fs::copy_options::overwrite_existing);
        fs::copy_file(source.file, b, fs::copy_options::overwrite_existing);
        FindDamageCase(name).apply(a, source.layout);
        FindDamageCase(name).apply(b, source.layout);
        EXPECT_EQ(ReadBytes(a), ReadBytes(b)) << name;
        EXPECT_NE(ReadBytes(a), ReadBytes(source.file)) << name;
    }
}

// The layout reader is what the row check trusts: each row lies on exactly one leaf of its table,
// the long rows have overflow chains, and the mixed table is deep enough for an inner interior page.
TEST(DamagedCorpusTable, LayoutMatchesTheHealthyFile)
{
    const HealthySource& source = Source();
    for (const auto& [name, table] : source.layout.tables) {
        EXPECT_EQ(table.rowPages.size(), source.rows.at(name).size()) << name;
        for (const auto& [rowid, pages] : table.rowPages) {
            ASSERT_FALSE(pages.empty());
            EXPECT_EQ(pages.front(), table.rootPage);
        }
    }
    EXPECT_FALSE(source.layout.tables.at("longs").overflowPages.empty());
    EXPECT_GE(source.layout.tables.at("mixed").rowPages.begin()->second.size(), 3u);
    EXPECT_FALSE(source.layout.freelistPages.empty());
}

}  // namespace
