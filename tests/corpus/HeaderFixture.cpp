/*
 * Builds a database through the SQLite C API and overwrites big-endian fields in a file's header.
 * A test creates the healthy file first, then patches a copy, so the original stays available for
 * comparison.
 */
#include "HeaderFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TestDatabases.h"

namespace ostrell::test {

void MakeHeaderFixture(const std::filesystem::path& file, int reservedBytes, const std::string& encoding)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Reserved bytes are set on the empty file, before its first page is written.
    int reserve = reservedBytes;
    EXPECT_EQ(sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve), SQLITE_OK);
    // Page size and encoding come before the first CREATE TABLE because they are fixed once the
    // database has content. The notes bodies are i * 60 characters, up to 9000, so the longer ones
    // overflow a 4096-byte page. The final DELETE removes 120 of the 600 people, leaving gaps in
    // the row ids.
    const std::string sql =
        "PRAGMA page_size=4096; PRAGMA encoding='" + encoding
        + "';"
          "CREATE TABLE people(id INTEGER PRIMARY KEY, name TEXT, born REAL, photo BLOB);"
          "CREATE TABLE notes(body TEXT, weight NUMERIC);"
          "CREATE TABLE tags(tag TEXT UNIQUE, hits INTEGER);"
          "CREATE TABLE words(word TEXT PRIMARY KEY, gloss) WITHOUT ROWID;"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<600)"
          " INSERT INTO people SELECT i * 7, 'person ' || i || ' \xc3\xbc\xe2\x82\xac', i * 1.25, randomblob(i % 40)"
          " FROM n;"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<150)"
          " INSERT INTO notes SELECT replace(hex(zeroblob(i * 60)), '00', 'x'), CASE i % 3 WHEN 0 THEN NULL"
          " WHEN 1 THEN i ELSE i / 4.0 END FROM n;"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300)"
          " INSERT INTO tags SELECT 'tag' || i, -i * 1000003 FROM n;"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200)"
          " INSERT INTO words SELECT 'word ' || i, CASE i % 4 WHEN 0 THEN printf('%.*c', i * 10, 'g')"
          " WHEN 1 THEN i WHEN 2 THEN i * 0.5 ELSE NULL END FROM n;"
          "DELETE FROM people WHERE id % 5 = 0;";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

void WriteHeaderField(const std::filesystem::path& file, std::int64_t offset, int width, std::uint32_t value)
{
    // The highest byte goes first: 3 at width 4 is written as 00 00 00 03. Width must stay within
    // 1 to 4, as a shift by 32 or more is undefined for this type.
    for (int i = 0; i < width; ++i)
        overwriteBytes(file, offset + i, 1, static_cast<unsigned char>(value >> (8 * (width - 1 - i))));
}

}  // namespace ostrell::test
