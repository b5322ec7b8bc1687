// How a table without row ids lays out its records: the primary key's b-tree is the table, and it
// stores the key columns first, then the others, in the order the key's index lists them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct sqlite3;

namespace ostrell::recovery {

// One stored record field of a table without row ids.
struct KeyOrderField {
    std::size_t column = 0;  // index into the stored column names given to ReadKeyOrder
    bool key = false;        // part of the primary key
};

// The record layout of `table` of `db`: one entry per field, in record order, naming one of
// `storedColumns` (the table's stored columns by name, in declaration order). False when the
// layout cannot be read or does not cover exactly those columns; `order` is then left unchanged.
bool ReadKeyOrder(sqlite3* db, const std::string& table, const std::vector<std::string>& storedColumns,
                  std::vector<KeyOrderField>& order);

}  // namespace ostrell::recovery
