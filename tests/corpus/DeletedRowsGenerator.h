// Files with known deleted and overwritten rows, made through the program's own access layer (so
// that an encrypted one can be made too), each with the rows it no longer holds but still
// remembers: rows deleted one by one, whole pages of them, a dropped table, the older values of
// updated rows, in rollback-journal files, in -wal files with and without a checkpoint, in a
// persisting journal, in an encrypted file; and a file deleted from with secure_delete on, which
// remembers nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/salvage/RecordDecoder.h"

namespace ostrell::test {

// A row the file held once and holds no more, with its values as its record stored them (an
// INTEGER PRIMARY KEY column as NULL).
struct GoneRow {
    std::string table;  // "" for a dropped table: no table of the file is its own
    std::int64_t rowid = 0;
    std::vector<salvage::Field> fields;
    bool committed = true;  // false: written by a transaction that never committed
};

struct DeletedCase {
    std::string name;
    std::filesystem::path file;  // with its -wal or -journal beside it where the case has one
    std::string key;             // the key to type in step 1; "" for a plain file
    std::string keyStatement;    // the key statement that opens the file and its recovery
    std::vector<GoneRow> gone;   // empty: the file remembers nothing
};

// Makes every case in `folder`.
std::vector<DeletedCase> MakeDeletedCases(const std::filesystem::path& folder);

}  // namespace ostrell::test
