// The fixture of the codec shim's tests: a temporary folder, the published samples copied into it,
// one connection closed at scope end, and the probe as the wizard runs it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/codec/Codec.h"
#include "tests/engine/codec/EncryptedFixture.h"

namespace ostrell::codec::testing {

// Answering this needs page 1 and the schema, so a file that does not decrypt fails here with
// SQLITE_NOTADB. A database with no tables still gives SQLITE_OK.
inline constexpr const char* kProbe = "SELECT * FROM sqlite_master LIMIT 1;";

// One connection, closed at scope end.
struct Connection {
    sqlite3* db = nullptr;
    // Takes ownership of the handle. Null is accepted, because sqlite3_close does nothing with it.
    explicit Connection(sqlite3* handle) : db(handle) {}
    ~Connection() { sqlite3_close(db); }
    // A copy would close the same handle twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
    // First column of the first row as text ("" when there is none); rc receives the outcome.
    std::string text(const std::string& sql, int* rc = nullptr)
    {
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        int result = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
        if (result == SQLITE_OK) {
            result = sqlite3_step(stmt);
            if (result == SQLITE_ROW) {
                // The column pointer dies with the statement, so the text is copied before the
                // finalize below. SQL NULL leaves out empty, just like a query without rows.
                if (const unsigned char* t = sqlite3_column_text(stmt, 0))
                    out = reinterpret_cast<const char*>(t);
                result = SQLITE_OK;
            } else if (result == SQLITE_DONE) {
                // ROW and DONE both become SQLITE_OK, so callers compare with one success value;
                // error codes pass through unchanged.
                result = SQLITE_OK;
            }
        }
        // Runs on each path, since an unfinalized statement would make sqlite3_close refuse with
        // SQLITE_BUSY. After a failed prepare stmt is null and this does nothing.
        sqlite3_finalize(stmt);
        if (rc)
            *rc = result;
        return out;
    }
    // The leading zero keeps stoll from throwing on empty text: "" reads as 0 and "78536" as
    // 78536. Meant for counts and sizes, since a minus sign after the zero would end the number.
    long long integer(const std::string& sql) { return std::stoll("0" + text(sql)); }
};

class CodecVfs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(RegisterCodecVfs(), nullptr);
        std::random_device random;
        mDir = std::filesystem::temp_directory_path()
               / ("ostrell-codec-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(mDir);
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }

    std::filesystem::path path(const std::string& name) const { return mDir / name; }

    std::filesystem::path sample(const std::string& name) const
    {
        const char* data = std::getenv("OSTRELL_TEST_DATA");
        const std::filesystem::path source = std::filesystem::path(data ? data : "tests/data") / "sqlcipher" / name;
        const std::filesystem::path copy = path(name);
        std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
        // The copy can inherit read-only permissions from the source, while the tests open it
        // read-write.
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return copy;
    }

    static std::vector<std::uint8_t> readFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static bool contains(const std::vector<std::uint8_t>& haystack, const std::string& needle)
    {
        return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
    }

    // Probe as the wizard runs it: the key statement (unless empty), then the probe query.
    static int probe(const std::filesystem::path& file, const std::string& keyText, bool hex)
    {
        Connection c(OpenKeyed(file, keyText, hex, SQLITE_OPEN_READWRITE));
        // SQLite's result codes are not negative, so -1 cannot be mistaken for an answer of the
        // probe.
        if (!c.db)
            return -1;
        return c.exec(kProbe);
    }

    std::filesystem::path mDir;
};

}  // namespace ostrell::codec::testing
