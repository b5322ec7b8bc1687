// Read speed of encrypted databases against the same plain database.
//
//   cmake --build <build> --target codec_bench && <build>/bin/codec_bench [megabytes=100] [runs=5]
//
// Builds a plain database of about the given size in a temporary folder, copies its rows into one
// database per encrypted format, then reads each one several times: a full scan touching every page
// (the pager cache is far smaller than the file, so every page is read and decrypted each time), and
// row-by-row lookups with one statement per row id outside a transaction, the way a recovery run
// reads its input. Prints medians and the ratio encrypted / plain, and the time of one key statement
// (the key derivation, which runs once per key statement).
#include "engine/codec/Codec.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace ostrell::codec::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s failed: %s\n", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        std::exit(1);
    }
}

void exec(sqlite3* db, const std::string& sql)
{
    check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, sql.c_str());
}

sqlite3* open(const fs::path& file, const char* vfs, const std::string& keyText, double* keySeconds = nullptr)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs), db, "open");
    if (!keyText.empty()) {
        const auto start = Clock::now();
        exec(db, "PRAGMA key='" + keyText + "';");
        exec(db, "SELECT * FROM sqlite_master LIMIT 1;");
        if (keySeconds)
            *keySeconds = seconds(start);
    }
    return db;
}

long long scanAll(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT sum(a) + sum(length(c)) + sum(length(d)) FROM t", -1, &stmt, nullptr), db,
          "prepare");
    check(sqlite3_step(stmt), db, "scan");
    const long long result = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return result;
}

long long lookupRows(sqlite3* db, long long rows)
{
    long long total = 0;
    for (long long id = 1; id <= rows; ++id) {
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = "SELECT * FROM t WHERE rowid=" + std::to_string(id);
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), db, "prepare");
        if (sqlite3_step(stmt) == SQLITE_ROW)
            total += sqlite3_column_bytes(stmt, 2);
        sqlite3_finalize(stmt);
    }
    return total;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Wall and processor time of repeated runs; the minimum processor time is the figure least
// disturbed by other work on the machine.
struct Timing {
    std::vector<double> wall, cpu;
    void add(const std::function<void()>& work)
    {
        const auto start = Clock::now();
        const double cpuStart = processSeconds();
        work();
        cpu.push_back(processSeconds() - cpuStart);
        wall.push_back(seconds(start));
    }
    double minCpu() const { return *std::min_element(cpu.begin(), cpu.end()); }
    double medianWall() const
    {
        std::vector<double> sorted = wall;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

}  // namespace

int Main(int argc, char** argv)
{
    const long long megabytes = argc > 1 ? std::atoll(argv[1]) : 100;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const char* codec = ostrell::codec::RegisterCodecVfs();
    const fs::path dir = fs::temp_directory_path() / ("ostrell-codec-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);

    // About 400 bytes per row: an integer, a real, a 250-character text and a 100-byte blob.
    const long long rows = megabytes * 1024 * 1024 / 400;
    const fs::path plain = dir / "plain.db";
    std::printf("building %lld rows (~%lld MB) in %s\n", rows, megabytes, dir.c_str());
    {
        sqlite3* db = open(plain, nullptr, "");
        exec(db,
             "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
             "CREATE TABLE t(id INTEGER PRIMARY KEY, a INTEGER, b REAL, c TEXT, d BLOB);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<"
                 + std::to_string(rows)
                 + ") "
                   "INSERT INTO t SELECT i, i*7, i/3.0, printf('%.250c', char(65 + i % 26)), randomblob(100) FROM n;");
        sqlite3_close(db);
    }
    std::printf("plain file: %.1f MB\n", static_cast<double>(fs::file_size(plain)) / 1048576.0);

    struct Format {
        const char* name;
        std::string keyText;
    };
    const std::vector<Format> formats = {{"aes256 (4096-byte pages, SHA-512)", "aes256:bench"},
                                         {"aes128 (1024-byte pages, SHA-1)", "aes128:bench"},
                                         {"rc4 (4096-byte pages)", "rc4:bench"}};
    for (const Format& format : formats) {
        const fs::path file = dir / (format.keyText.substr(0, format.keyText.find(':')) + ".db");
        sqlite3* db = open(file, codec, format.keyText);
        exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ATTACH '" + plain.string()
                     + "' AS plain;"
                       "CREATE TABLE t(id INTEGER PRIMARY KEY, a INTEGER, b REAL, c TEXT, d BLOB);"
                       "INSERT INTO main.t SELECT * FROM plain.t; DETACH plain;");
        sqlite3_close(db);
    }

    // References: a plain copy in 1024-byte pages for the formats that use them.
    const fs::path plain1024 = dir / "plain1024.db";
    {
        sqlite3* db = open(plain1024, nullptr, "");
        exec(db, "PRAGMA page_size=1024; PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ATTACH '" + plain.string()
                     + "' AS plain; CREATE TABLE t(id INTEGER PRIMARY KEY, a INTEGER, b REAL, c TEXT, d BLOB);"
                       "INSERT INTO main.t SELECT * FROM plain.t; DETACH plain;");
        sqlite3_close(db);
    }

    struct Subject {
        std::string label;
        sqlite3* db;
        std::size_t reference;  // index of the plain subject with the same page size
        double keySeconds = 0;
        Timing scan{}, lookup{};
        long long result = 0;
        Subject(std::string name, sqlite3* handle, std::size_t same, double key = 0)
            : label(std::move(name)), db(handle), reference(same), keySeconds(key)
        {
        }
    };
    std::vector<Subject> subjects;
    subjects.emplace_back("plain, 4096-byte pages", open(plain, nullptr, ""), 0);
    subjects.emplace_back("plain, 1024-byte pages", open(plain1024, nullptr, ""), 1);
    subjects.emplace_back("plain through the codec, no key", open(plain, codec, ""), 0);
    for (const Format& format : formats) {
        const fs::path file = dir / (format.keyText.substr(0, format.keyText.find(':')) + ".db");
        double key = 0;
        sqlite3* db = open(file, codec, format.keyText, &key);
        subjects.emplace_back(format.name, db, format.keyText.rfind("aes128", 0) == 0 ? 1u : 0u, key);
    }

    // Runs interleave the subjects, so that changing load on the machine touches all alike.
    const long long lookups = std::min<long long>(rows, 20000);
    for (int run = 0; run < runs; ++run) {
        for (Subject& subject : subjects)
            subject.scan.add([&] { subject.result = scanAll(subject.db); });
        for (Subject& subject : subjects)
            subject.lookup.add([&] { lookupRows(subject.db, lookups); });
    }

    std::printf("\n%-36s %20s %7s %20s %7s %9s\n", "", "full scan (cpu/wall)", "ratio", "lookups (cpu/wall)", "ratio",
                "key stmt");
    for (Subject& subject : subjects) {
        const Subject& reference = subjects[subject.reference];
        std::printf("%-36s %8.3f s /%7.3f s %7.2f %8.3f s /%7.3f s %7.2f %7.3f s%s\n", subject.label.c_str(),
                    subject.scan.minCpu(), subject.scan.medianWall(), subject.scan.minCpu() / reference.scan.minCpu(),
                    subject.lookup.minCpu(), subject.lookup.medianWall(),
                    subject.lookup.minCpu() / reference.lookup.minCpu(), subject.keySeconds,
                    subject.result == subjects[0].result ? "" : "  (ROWS DIFFER)");
        sqlite3_close(subject.db);
    }
    std::printf("\n%d runs each; cpu: least processor time of the runs, wall: median elapsed time; ratio: cpu\n"
                "against the plain file with the same page size. Full scan reads every row (every page is read\n"
                "and decrypted on each run); lookups are %lld statements, one per row id, outside a transaction.\n",
                runs, lookups);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return 0;
}

}  // namespace ostrell::codec::bench

int main(int argc, char** argv) { return ostrell::codec::bench::Main(argc, argv); }
