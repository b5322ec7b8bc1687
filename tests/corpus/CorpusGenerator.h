// Builds small SQLite files and damages them in the ways real files get damaged, so that the
// recovery can be tested (and fuzzed) against a known answer without shipping binary files.
//
// A healthy file is written with the SQLite C library; its b-trees are then walked byte by byte
// to learn which pages hold which row (the path from the table's root page down to the leaf,
// plus the row's overflow chain). A damage recipe changes named pages and reports which pages
// it touched, so a test can tell which rows are still intact: those whose pages were all left
// alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ostrell::corpus {

// One field as SQLite stores it: storage class plus exact content (reals compared bit for bit).
struct FieldValue {
    int type = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
    int64_t integer = 0;
    double real = 0.0;
    std::string bytes;  // text or blob bytes
    bool operator==(const FieldValue& other) const;
    bool operator<(const FieldValue& other) const;
};
using Row = std::vector<FieldValue>;
std::string Describe(const Row& row);  // readable form for failure messages

// Where one table's rows live in the file.
struct TableLayout {
    std::string name;
    uint32_t rootPage = 0;
    std::set<uint32_t> interiorPages, leafPages, overflowPages;
    std::map<int64_t, std::vector<uint32_t>> rowPages;  // row id -> every page a lookup of it reads
};

struct FileLayout {
    uint32_t pageSize = 0;
    uint32_t usableSize = 0;
    uint32_t pageCount = 0;
    uint32_t firstFreelistTrunk = 0;
    std::vector<uint32_t> freelistPages;        // trunks and leaves
    std::map<std::string, TableLayout> tables;  // rowid tables of sqlite_master
};

// Writes a deterministic healthy database with 1 KiB pages: mixed types on many leaves under an
// interior page, a table without an INTEGER PRIMARY KEY, long texts and blobs with overflow
// chains, an AUTOINCREMENT table, an index, and a free list left by a dropped table.
void WriteHealthyDatabase(const std::filesystem::path& file);

// The same tables scaled down to a few dozen 512-byte pages, plus a table without row ids, a view,
// a trigger and statistics: the fuzzer's seed, small enough to mutate quickly.
void WriteSmallDatabase(const std::filesystem::path& file);

// A much smaller healthy file (two tables, a few rows), used to seed the fuzzer.
void WriteTinyDatabase(const std::filesystem::path& file);

// Reads the b-tree layout of a healthy file (throws std::runtime_error when it is not one).
FileLayout ReadLayout(const std::filesystem::path& file);

// Every row of a table of a healthy file, keyed by row id, read through SQLite.
std::map<int64_t, Row> ReadRowsByRowid(const std::filesystem::path& file, const std::string& table);
// Every row of a table in row id order (for files whose row ids need not match the input's).
std::vector<Row> ReadRows(const std::filesystem::path& file, const std::string& table);
// The typed rows a query of a healthy file gives (throws std::runtime_error when it fails).
std::vector<Row> QueryRows(const std::filesystem::path& file, const std::string& sql);

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

// Damage that happened to a file: the pages it changed, or the whole file.
struct DamageReport {
    std::set<uint32_t> pages;
    bool wholeFile = false;  // not a database any more: no row survives
};

// A named way of damaging the healthy file (same bytes every time: the random fills use fixed seeds).
struct DamageCase {
    std::string name;
    std::string description;
    std::function<DamageReport(const std::filesystem::path& file, const FileLayout& layout)> apply;
};
const std::vector<DamageCase>& DamageCases();
const DamageCase& FindDamageCase(const std::string& name);  // throws std::out_of_range

}  // namespace ostrell::corpus
