/*
 * Builds synthetic SQLite files at two sizes, runs the recovery command once on each, and prints
 * time and peak memory against fixed targets. For each size a forked child writes the input,
 * RunPipeline times the command, and the output's row total is compared with the number asked for.
 * The 1 GB round comes first because the later ratios read the results by position. Input and
 * output are deleted at the end of each round, so the disk only has to hold one pair.
 */
#include "bench/BigShape.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/Measure.h"

namespace ostrell::bench {
namespace {

namespace fs = std::filesystem;

// Rows per GB of the three tables together, measured on this layout (about 83 bytes a row on disk).
constexpr std::int64_t kRowsPerGigabyte = 13000000;

void Exec(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string why = message != nullptr ? message : "SQLite error";
        sqlite3_free(message);
        throw std::runtime_error(why);
    }
}

// Three tables of an event log, most rows in the first: one recursive INSERT each.
void BuildBigFile(const fs::path& file, std::int64_t rows)
{
    // An existing file would be opened as it is, and the CREATE TABLE statements would then fail
    // on its tables.
    fs::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + file.string());
    }
    // The recursion counts x from 1 to count, and `values` is a select list written in terms of x.
    // The first row is unconditional, so a count of 0 would still insert one row.
    auto fill = [&](const char* table, std::int64_t count, const char* values) {
        Exec(db, "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<" + std::to_string(count)
                     + ") INSERT INTO " + table + " SELECT " + values + " FROM k;");
    };
    try {
        // With no journal there is no rollback, so a build that stops halfway leaves a file that
        // must be thrown away. The negative cache size is in KiB, here 64 MiB. One transaction
        // spans all the inserts.
        Exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-65536; BEGIN;"
                 "CREATE TABLE events (id INTEGER PRIMARY KEY, device INTEGER, at REAL, kind TEXT, payload TEXT);"
                 "CREATE TABLE devices (id INTEGER PRIMARY KEY, name TEXT, firmware TEXT);"
                 "CREATE TABLE readings (device INTEGER, at REAL, value REAL);");
        fill("events", rows * 8 / 10,
             "x, x % 5003, 1.7e9 + x / 10.0, CASE x % 4 WHEN 0 THEN 'start' WHEN 1 THEN 'stop' WHEN 2 THEN 'alarm'"
             " ELSE NULL END, printf('event %012d on line %d, shift %d, operator %06d, batch %08d', x, x % 97,"
             " x % 3, x % 900001, x / 1000)");
        fill("devices", rows / 100, "x, 'device ' || x, printf('%d.%d.%d', x % 7, x % 13, x % 101)");
        // Takes whatever the two divisions left over, so the tables add up to exactly `rows`:
        // 13000000 gives 10400000 events, 130000 devices and 2470000 readings. MeasureBigShape
        // compares against that total.
        fill("readings", rows - rows * 8 / 10 - rows / 100, "x % 5003, 1.7e9 + x, (x % 100003) / 7.0");
        Exec(db, "COMMIT;");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

// Builds in a child process: a child's peak memory counts the peak of the process that started it,
// so the bench itself must never hold the builder's page cache.
void BuildBigFileApart(const fs::path& file, std::int64_t rows)
{
    // Sends progress text out before the long build, and leaves the child an empty buffer to
    // inherit.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        int status = 0;
        try {
            BuildBigFile(file, rows);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cannot build %s: %s\n", file.c_str(), e.what());
            status = 1;
        }
        // The child must end here: returning would run the rest of the bench a second time. _exit
        // also skips the exit handlers inherited from the parent.
        _exit(status);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("cannot build " + file.string());
}

// Adds the three counts in one query. Any failure to open, prepare or step leaves -1, which no row
// target equals, so an unreadable output is reported as a wrong row count.
std::int64_t CountAllRows(const fs::path& file)
{
    sqlite3* db = nullptr;
    std::int64_t total = -1;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db,
                              "SELECT (SELECT count(*) FROM events) + (SELECT count(*) FROM devices)"
                              " + (SELECT count(*) FROM readings)",
                              -1, &stmt, nullptr)
               == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        total = sqlite3_column_int64(stmt, 0);
    // The statement goes first, since sqlite3_close refuses a connection that still has one. Both
    // calls accept null.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return total;
}

}  // namespace

void MeasureBigShape(const std::string& cli, const fs::path& folder, int gigabytes, const fs::path& errorLog)
{
    std::printf("\n9. Big files: about 1 GB and %d GB in three tables, recovered once each\n", gigabytes);
    // The input and its output side by side, with a tenth to spare.
    const std::uintmax_t needed = std::uintmax_t(gigabytes) * 2200 * 1024 * 1024;
    // Only the large size is checked, as the small pair is gone by then. For 10 GB this asks for
    // 22000 MiB, shown as 21.5 GB. The cast comes first because the product does not fit an int.
    const fs::space_info space = fs::space(folder);
    if (space.available < needed) {
        std::printf("  skipped: %.1f GB free in %s, %.1f GB needed\n", space.available / 1073741824.0, folder.c_str(),
                    needed / 1073741824.0);
        return;
    }
    std::vector<Summary> results;
    std::vector<double> perGigabyte;
    for (const int size : {1, gigabytes}) {
        const fs::path input = folder / "big.db", output = folder / "out-big.db";
        const std::int64_t rows = kRowsPerGigabyte * size;
        const auto start = std::chrono::steady_clock::now();
        BuildBigFileApart(input, rows);
        // Time is later divided by the size really on disk, not the nominal one, so a drift in
        // bytes per row does not skew the comparison.
        const double gb = double(fs::file_size(input)) / 1073741824.0;
        std::printf("  %lld rows, %.2f GB, built in %.0f s\n", (long long)rows, gb,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::fflush(stdout);
        fs::remove(output);
        // The default highest good status of 0 applies, so an exit status of 1, meaning lost rows,
        // counts as a failure here.
        const Measurement m = RunPipeline({{{cli, "--quiet", input.string(), output.string()}}}, errorLog);
        Summary summary{"ostrell-cli, " + std::to_string(size) + " GB", std::nullopt, m.peakKilobytes, ""};
        if (!m.ok)
            summary.note = "failed (" + m.failure + ")";
        else if (CountAllRows(output) != rows)
            summary.note = "recovered a different number of rows";
        else {
            // Set only once the exit status and the row count are both right. Otherwise it stays
            // empty and PrintTable shows the note instead.
            summary.medianSeconds = m.seconds;
            perGigabyte.push_back(m.seconds / gb);
        }
        results.push_back(summary);
        fs::remove(output);
        fs::remove(input);
    }
    PrintTable(results, results[0]);
    for (const Summary& s : results)
        std::printf("  %s: peak memory %.1f MB (target: under 64 MB, %s)\n", s.name.c_str(), s.peakKilobytes / 1024.0,
                    s.peakKilobytes < 64 * 1024 ? "met" : "missed");
    // Two entries mean both sizes passed, with 1 GB at index 0. For example, 20 s and 22 s per GB
    // give 1.10, which meets the target.
    if (perGigabyte.size() == 2)
        std::printf("  time per GB, %d GB / 1 GB: %.2f (target: at most 1.15, %s)\n", gigabytes,
                    perGigabyte[1] / perGigabyte[0], perGigabyte[1] / perGigabyte[0] <= 1.15 ? "met" : "missed");
    else
        std::printf("  time per GB, %d GB / 1 GB: no figure\n", gigabytes);
}

}  // namespace ostrell::bench
