// Test helper: encrypted fixture databases made through Ostrell's codec.
//
//   std::string error = ostrell::codec::testing::CreateEncryptedDatabase(
//       dir / "in.db", "aes256:secret", "CREATE TABLE t(a); INSERT INTO t VALUES(1);");
//
// keyText is the whole text of the key statement (prefix included); hex = true issues
// PRAGMA hexkey instead of PRAGMA key. Link the CMake target ostrell_codec_fixture.
#pragma once

#include "engine/codec/Codec.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace ostrell::codec::testing {

// The key statement as the wizard writes it: the text single-quoted with quotes doubled.
inline std::string KeyStatement(const std::string& keyText, bool hex = false)
{
    std::string quoted;
    for (char c : keyText) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return std::string(hex ? "PRAGMA hexkey='" : "PRAGMA key='") + quoted + "';";
}

// Opens `path` through the codec (flags as for sqlite3_open_v2) and runs the key statement unless
// keyText is empty. Returns the connection (close it with sqlite3_close) or nullptr.
inline sqlite3* OpenKeyed(const std::filesystem::path& path, const std::string& keyText, bool hex = false,
                          int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, RegisterCodecVfs()) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    if (!keyText.empty()
        && sqlite3_exec(db, KeyStatement(keyText, hex).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Replaces any file at `path` by a new database keyed with keyText, runs `sql` (any number of
// statements) and closes it. Returns "" on success, else SQLite's message.
inline std::string CreateEncryptedDatabase(const std::filesystem::path& path, const std::string& keyText,
                                           const std::string& sql, bool hex = false)
{
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix, ignored);
    sqlite3* db = OpenKeyed(path, keyText, hex);
    if (!db)
        return "cannot open or key " + path.string();
    char* message = nullptr;
    std::string error;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        error = message ? message : "error";
    sqlite3_free(message);
    if (sqlite3_close(db) != SQLITE_OK && error.empty())
        error = "close failed";
    return error;
}

}  // namespace ostrell::codec::testing
