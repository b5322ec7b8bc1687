// Strict decoding of one record (a cell's payload) into typed values.
//
// A record is a row only when it fits its payload exactly: the header size, every serial type and
// the bodies must add up to the payload's length, and no reserved serial type (10, 11) may appear.
// Anything else is not a row; the decoder then says how many leading fields were whole (a
// fragment), so that later work can keep them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace ostrell {
class PreparedStatement;
}

namespace ostrell::salvage {

// One decoded value. `kind` is a kind code of engine/Value.h: KindNull, KindInteger (in `integer`),
// KindReal (in `real`, bits as stored), KindBlob or KindText (in `bytes`). TEXT bytes are kept as
// stored, in the file's text encoding (PageSource::textEncoding()); bindField() binds them in it.
struct Field {
    int kind = KindNull;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string bytes;
};

// The outcome of decoding one record.
struct RecordResult {
    bool ok = false;               // a whole row: every field decoded and the sizes fit exactly
    std::size_t wholeFields = 0;   // fields decoded (all of them when ok; the leading ones otherwise)
    const char* reason = nullptr;  // why it is not a row (static text), nullptr when ok
};

// Reads a varint of 1..9 bytes from [p, end). Returns its length, 0 when it runs past `end`.
std::size_t readVarint(const unsigned char* p, const unsigned char* end, std::uint64_t& value);

// Decodes `payload` into `fields` (resized to the field count; the strings' buffers are reused
// from call to call, so decoding many records into the same vector allocates little). On failure
// `fields` holds the leading whole fields (RecordResult::wholeFields of them).
// A REAL whose bits are a NaN is read as NULL, as SQLite itself reads it.
RecordResult decodeRecord(const unsigned char* payload, std::size_t size, std::vector<Field>& fields);

// Values are as stored. SQLite stores an integral value of a REAL-affinity column as an integer and
// turns it back into a REAL when reading; this does the same for one field of such a column.
void applyRealAffinity(Field& field);

// Binds `field` to parameter `index` (from 1) of `statement`, TEXT in `textEncoding` (1 UTF-8,
// 2 UTF-16LE, 3 UTF-16BE; SQLite converts to the statement database's encoding), without copying
// its bytes: `field` must stay put until the statement is stepped. Returns SQLite's result code.
[[nodiscard]] int bindField(PreparedStatement& statement, int index, const Field& field, int textEncoding);

// The text of a TEXT field as UTF-8 (UTF-16 converted; unpaired surrogates become U+FFFD).
std::string textAsUtf8(const std::string& bytes, int textEncoding);

}  // namespace ostrell::salvage
