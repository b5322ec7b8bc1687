// Helpers for tests that build small SQLite files in code and compare databases.
//
// They use the SQLite C library directly, not the program's access layer, so that they can
// serve as an independent oracle of what a file holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace ostrell::test {

// A fresh folder under the system's temp folder, removed with everything in it at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return mPath; }
    // Path of `name` inside the folder (nothing is created).
    std::filesystem::path file(const std::string& name) const { return mPath / name; }
    std::filesystem::path operator/(const std::string& name) const { return file(name); }

private:
    std::filesystem::path mPath;
};

// Runs `sql` (any number of statements) on the database at `file`, creating it when missing.
// A failure ends the calling test with the SQLite message.
void runSql(const std::filesystem::path& file, const std::string& sql);

// The value of the first column of the first row of `sql` on `file`, as text ("" when none).
std::string queryText(const std::filesystem::path& file, const std::string& sql);

// A unix socket bound at `path`, left in place when the descriptor is closed: an output path
// that is no regular file.
void makeSocket(const std::filesystem::path& path);

// All bytes of a file ("" when it does not exist).
std::string readBytes(const std::filesystem::path& file);

// Overwrites `count` bytes of the file from `offset` with `fill`.
void overwriteBytes(const std::filesystem::path& file, int64_t offset, int64_t count, unsigned char fill);

// Overwrites page `page` (counting from 1) of the database file with `pageSize` bytes of `fill`.
void overwritePage(const std::filesystem::path& file, int64_t page, int pageSize, unsigned char fill);

// Success when every table (sqlite_master type 'table', names not starting with "sqlite_") of
// `expected` exists in `actual` and both hold the same rows in the same order (row id order, or
// primary key order for tables without row ids), value for value: same storage class and the
// same bytes (integers equal, reals bit for bit, texts and blobs byte for byte); tables with row
// ids (virtual tables and their shadow tables too) have the same row ids.
::testing::AssertionResult sameRows(const std::filesystem::path& expected, const std::filesystem::path& actual);

// sameRows, and besides: the same schema entries (type, name, table and statement of every
// sqlite_master row) and the same file settings (text encoding, page size, auto-vacuum, journal
// mode, user_version, application_id).
::testing::AssertionResult sameDatabase(const std::filesystem::path& expected, const std::filesystem::path& actual);

// EXPECT_TRUE(sameRows(expected, actual)).
void expectSameRows(const std::filesystem::path& expected, const std::filesystem::path& actual);

}  // namespace ostrell::test
