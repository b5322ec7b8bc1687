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
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s failed: %s\n", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        std::exit(1);
    }
}

void exec(sqlite3* db, const std::string& sql) { check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, sql.c_str()); }

sqlite3* open(const fs::path& file, const char* vfs, const std::string& keyText, double* keySeconds = nullptr) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs), db, "open");
    if (!keyText.empty()) {
        const auto start = Clock::now();
        exec(db, "PRAGMA key='" + keyText + "';");
        exec(db, "SELECT * FROM sqlite_master LIMIT 1;");
        if (keySeconds) *keySeconds = seconds(start);
    }
    return db;
}

long long scanAll(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT sum(a) + sum(length(c)) + sum(length(d)) FROM t", -1, &stmt, nullptr), db,
          "prepare");
    check(sqlite3_step(stmt), db, "scan");
    const long long result = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return result;
}

long long lookupRows(sqlite3* db, long long rows) {
    long long total = 0;
    for (long long id = 1; id <= rows; ++id) {
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = "SELECT * FROM t WHERE rowid=" + std::to_string(id);
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), db, "prepare");
        if (sqlite3_step(stmt) == SQLITE_ROW) total += sqlite3_column_bytes(stmt, 2);
        sqlite3_finalize(stmt);
    }
    return total;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeRuns(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(seconds(start));
    }
    return median(times);
}

}  // namespace

int main(int argc, char** argv) {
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
        exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                 "CREATE TABLE t(id INTEGER PRIMARY KEY, a INTEGER, b REAL, c TEXT, d BLOB);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" + std::to_string(rows) + ") "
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
        exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ATTACH '" + plain.string() + "' AS plain;"
                 "CREATE TABLE t(id INTEGER PRIMARY KEY, a INTEGER, b REAL, c TEXT, d BLOB);"
                 "INSERT INTO main.t SELECT * FROM plain.t; DETACH plain;");
        sqlite3_close(db);
    }

    const long long lookups = std::min<long long>(rows, 100000);
    auto measure = [&](const fs::path& file, const char* vfs, const std::string& keyText, double* scan, double* lookup,
                       double* key) {
        sqlite3* db = open(file, vfs, keyText, key);
        long long expected = 0;
        *scan = timeRuns(runs, [&] { expected = scanAll(db); });
        *lookup = timeRuns(runs, [&] { lookupRows(db, lookups); });
        sqlite3_close(db);
        return expected;
    };

    // References: the plain file, and a plain copy in 1024-byte pages for the formats that use them.
    const fs::path plain1024 = dir / "plain1024.db";
    {
        sqlite3* db = open(plain1024, nullptr, "");
        exec(db, "PRAGMA page_size=1024; PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ATTACH '" + plain.string() +
                     "' AS plain; CREATE TABLE t(id INTEGER PRIMARY KEY, a INTEGER, b REAL, c TEXT, d BLOB);"
                     "INSERT INTO main.t SELECT * FROM plain.t; DETACH plain;");
        sqlite3_close(db);
    }
    double unusedKey = 0;
    double plainScan[2] = {}, plainLookup[2] = {};
    const long long reference = measure(plain, nullptr, "", &plainScan[0], &plainLookup[0], &unusedKey);
    measure(plain1024, nullptr, "", &plainScan[1], &plainLookup[1], &unusedKey);
    double shimScan = 0, shimLookup = 0;
    measure(plain, codec, "", &shimScan, &shimLookup, &unusedKey);
    std::printf("\n%-40s %10s %7s %12s %7s %9s\n", "database (ratio: to plain, same page size)", "full scan", "ratio",
                "lookups", "ratio", "key stmt");
    std::printf("%-40s %8.3f s %7s %10.3f s %7s %9s\n", "plain, 4096-byte pages", plainScan[0], "1.00", plainLookup[0],
                "1.00", "-");
    std::printf("%-40s %8.3f s %7s %10.3f s %7s %9s\n", "plain, 1024-byte pages", plainScan[1], "1.00", plainLookup[1],
                "1.00", "-");
    std::printf("%-40s %8.3f s %7.2f %10.3f s %7.2f %9s\n", "plain through the codec, no key", shimScan,
                shimScan / plainScan[0], shimLookup, shimLookup / plainLookup[0], "-");
    for (const Format& format : formats) {
        const fs::path file = dir / (format.keyText.substr(0, format.keyText.find(':')) + ".db");
        double scan = 0, lookup = 0, key = 0;
        const long long result = measure(file, codec, format.keyText, &scan, &lookup, &key);
        const int ref = format.keyText.rfind("aes128", 0) == 0 ? 1 : 0;
        std::printf("%-40s %8.3f s %7.2f %10.3f s %7.2f %7.3f s%s\n", format.name, scan, scan / plainScan[ref], lookup,
                    lookup / plainLookup[ref], key, result == reference ? "" : "  (ROWS DIFFER)");
    }
    std::printf("\n(full scan: median of %d reads of every row; lookups: %lld statements, one per row id)\n", runs,
                lookups);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return 0;
}
