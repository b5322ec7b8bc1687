// Helpers shared by the salvage tests: what SQLite itself reads from a file (the oracle), what the
// page-level walk reads, and the bytes of a file with its companions.
#pragma once

#include "engine/salvage/PageSource.h"
#include "engine/salvage/RecordDecoder.h"
#include "engine/salvage/TableRows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ostrell::salvage::test {

// One row: its row id (0 for tables without row ids and index entries) and its typed values, TEXT
// always in UTF-8.
struct Row {
    std::int64_t rowid = 0;
    std::vector<Field> fields;
};

inline bool sameField(const Field& a, const Field& b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case KindInteger: return a.integer == b.integer;
    case KindReal: return std::memcmp(&a.real, &b.real, sizeof a.real) == 0;
    case KindText:
    case KindBlob: return a.bytes == b.bytes;
    default: return true;
    }
}

inline bool sameRow(const Row& a, const Row& b)
{
    if (a.rowid != b.rowid || a.fields.size() != b.fields.size())
        return false;
    for (std::size_t i = 0; i < a.fields.size(); ++i)
        if (!sameField(a.fields[i], b.fields[i]))
            return false;
    return true;
}

inline std::string describe(const Row& row)
{
    std::ostringstream out;
    out << row.rowid << ": (";
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        const Field& f = row.fields[i];
        out << (i ? ", " : "");
        switch (f.kind) {
        case KindInteger: out << f.integer; break;
        case KindReal:
            out.precision(17);
            out << f.real << "r";
            break;
        case KindText: out << "'" << f.bytes.substr(0, 30) << (f.bytes.size() > 30 ? "...'" : "'"); break;
        case KindBlob: out << "blob[" << f.bytes.size() << "]"; break;
        default: out << "NULL";
        }
    }
    return out.str() + ")";
}

// A total order over rows, for comparing tables without row ids as multisets.
inline bool rowLess(const Row& a, const Row& b)
{
    if (a.rowid != b.rowid)
        return a.rowid < b.rowid;
    if (a.fields.size() != b.fields.size())
        return a.fields.size() < b.fields.size();
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
        const Field& x = a.fields[i];
        const Field& y = b.fields[i];
        if (x.kind != y.kind)
            return x.kind < y.kind;
        if (x.integer != y.integer)
            return x.integer < y.integer;
        std::uint64_t xr, yr;
        std::memcpy(&xr, &x.real, 8);
        std::memcpy(&yr, &y.real, 8);
        if (xr != yr)
            return xr < yr;
        if (x.bytes != y.bytes)
            return x.bytes < y.bytes;
    }
    return false;
}

// Every row of `sql` on an open connection; with `firstIsRowid` the first column is the row id.
inline std::vector<Row> oracleRows(sqlite3* db, const std::string& sql, bool firstIsRowid)
{
    std::vector<Row> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        return rows;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        const int first = firstIsRowid ? 1 : 0;
        if (firstIsRowid)
            row.rowid = sqlite3_column_int64(stmt, 0);
        for (int c = first; c < sqlite3_column_count(stmt); ++c) {
            Field f;
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                f.kind = KindInteger;
                f.integer = sqlite3_column_int64(stmt, c);
                break;
            case SQLITE_FLOAT:
                f.kind = KindReal;
                f.real = sqlite3_column_double(stmt, c);
                break;
            case SQLITE_TEXT:
                f.kind = KindText;
                f.bytes.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                               std::size_t(sqlite3_column_bytes(stmt, c)));
                break;
            case SQLITE_BLOB:
                f.kind = KindBlob;
                if (sqlite3_column_bytes(stmt, c) > 0)
                    f.bytes.assign(static_cast<const char*>(sqlite3_column_blob(stmt, c)),
                                   std::size_t(sqlite3_column_bytes(stmt, c)));
                break;
            default: break;
            }
            row.fields.push_back(std::move(f));
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rows;
}

// Every row the page-level walk reads from a b-tree, TEXT converted to UTF-8. `rowidColumn` >= 0:
// that field (an INTEGER PRIMARY KEY, stored as NULL) takes the row id, as SQLite reads it.
inline std::vector<Row> walkedRows(TableRows& reader, int encoding, std::uint32_t root, bool intKey, WalkStats& stats,
                                   int rowidColumn = -1)
{
    std::vector<Row> rows;
    reader.walk(
        root, intKey,
        [&](std::int64_t rowid, const std::vector<Field>& fields) {
            Row row{rowid, fields};
            for (Field& f : row.fields)
                if (f.kind == KindText)
                    f.bytes = textAsUtf8(f.bytes, encoding);
            if (rowidColumn >= 0 && std::size_t(rowidColumn) < row.fields.size()
                && row.fields[std::size_t(rowidColumn)].kind == KindNull) {
                row.fields[std::size_t(rowidColumn)].kind = KindInteger;
                row.fields[std::size_t(rowidColumn)].integer = rowid;
            }
            rows.push_back(std::move(row));
        },
        stats);
    return rows;
}

inline std::optional<std::string> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file and its companions, byte for byte (nullopt for those that do not exist).
inline std::map<std::string, std::optional<std::string>> snapshot(const std::filesystem::path& file)
{
    std::map<std::string, std::optional<std::string>> files;
    for (const char* suffix : {"", "-wal", "-journal", "-shm"})
        files[suffix] = fileBytes(file.string() + suffix);
    return files;
}

}  // namespace ostrell::salvage::test
