/*
 * Turns the bytes of one record into typed fields and passes those fields on as bound parameters
 * or UTF-8 text. decodeRecord goes over the record header twice, first to check and count the
 * serial types, then to read the bodies, with readVarint and bodySize serving both passes. No
 * state is kept between calls: everything lives in the caller's field vector and the returned
 * result.
 */
#include "engine/salvage/RecordDecoder.h"

#include <sqlite3.h>

#include "engine/PreparedStatement.h"

#include <cmath>
#include <cstring>

namespace ostrell::salvage {

namespace {

// SQLite refuses record headers longer than this (32768 columns of 3-byte serial types, plus the size).
constexpr std::uint64_t kMaxHeaderSize = 98307;

// Body size of a serial type; false for the reserved types 10 and 11.
bool bodySize(std::uint64_t type, std::uint64_t& size)
{
    static constexpr unsigned char kFixed[12] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
    if (type == 10 || type == 11)
        return false;
    // From 12 up, even types are blobs and odd ones text, so types 22 and 23 both give 5 bytes.
    size = type < 12 ? kFixed[type] : (type - 12) / 2;
    return true;
}

// Needs a length of 1 to 8, since the first byte is read before the loop. The bytes ff fe start
// from all ones and end as -2; at length 8 the starting value is shifted out entirely.
std::int64_t signedBigEndian(const unsigned char* p, std::size_t length)
{
    // Sign-extend from the first byte, then shift the rest in.
    std::uint64_t value = (p[0] & 0x80) ? ~std::uint64_t(0) : 0;
    for (std::size_t i = 0; i < length; ++i)
        value = (value << 8) | p[i];
    return static_cast<std::int64_t>(value);
}

// Expects surrogates to be replaced already. Code 0xe9 takes the two-byte branch and becomes c3
// a9.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xc0 | (code >> 6));
        out += char(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += char(0xe0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3f));
        out += char(0x80 | (code & 0x3f));
    } else {
        out += char(0xf0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3f));
        out += char(0x80 | ((code >> 6) & 0x3f));
        out += char(0x80 | (code & 0x3f));
    }
}

}  // namespace

// Eight bytes give 7 bits each and a ninth gives all 8, which makes 64. The bytes 81 00 yield 128
// with length 2. When 0 is returned, `value` may hold a partial number.
std::size_t readVarint(const unsigned char* p, const unsigned char* end, std::uint64_t& value)
{
    value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        if (p + i >= end)
            return 0;
        value = (value << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80))
            return i + 1;
    }
    if (p + 8 >= end)
        return 0;
    value = (value << 8) | p[8];
    return 9;
}

RecordResult decodeRecord(const unsigned char* payload, std::size_t size, std::vector<Field>& fields)
{
    RecordResult result;
    const unsigned char* end = payload + size;
    std::uint64_t headerSize = 0;
    const std::size_t first = readVarint(payload, end, headerSize);
    // The header size counts its own varint, so it cannot be below `first`. A header size equal to
    // `first` means no fields, which is a valid row if the payload ends there too.
    if (first == 0 || headerSize < first || headerSize > size || headerSize > kMaxHeaderSize) {
        fields.clear();
        result.reason = "record header size does not fit the payload";
        return result;
    }
    // Counts the fields first, so `fields` is resized once and keeps its strings' buffers.
    std::size_t count = 0;
    const unsigned char* headerEnd = payload + headerSize;
    const unsigned char* p = payload + first;
    const char* headerProblem = nullptr;
    std::uint64_t bodyTotal = 0;
    while (p < headerEnd) {
        std::uint64_t type = 0, length = 0;
        // Bounded by the header's end, so a serial type cannot borrow bytes from the body.
        const std::size_t n = readVarint(p, headerEnd, type);
        if (n == 0) {
            headerProblem = "serial type runs past the record header";
            break;
        }
        if (!bodySize(type, length)) {
            headerProblem = "reserved serial type";
            break;
        }
        p += n;
        ++count;
        bodyTotal += length;  // cannot overflow: each length is < 2^63 and the count is < 98307
        // The field that went over is already counted, so the second pass stops before `count` and
        // reports the body as too long.
        if (bodyTotal > size)
            break;
    }
    fields.resize(count);

    // Decodes the leading fields whose bodies lie inside the payload.
    const unsigned char* body = headerEnd;
    p = payload + first;
    std::size_t whole = 0;
    for (; whole < count; ++whole) {
        std::uint64_t type = 0, length = 0;
        // Neither result needs checking: the first pass accepted these same bytes.
        p += readVarint(p, headerEnd, type);
        bodySize(type, length);
        // Compares lengths before moving `body`, because a declared length can be far too large to
        // add to a pointer.
        if (length > std::uint64_t(end - body))
            break;
        // A reused field keeps old values in the members its new kind does not use, so `kind`
        // decides which one to read.
        Field& field = fields[whole];
        switch (type) {
        case 0: field.kind = KindNull; break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            field.kind = KindInteger;
            field.integer = signedBigEndian(body, length);
            break;
        case 7: {
            const std::uint64_t bits = static_cast<std::uint64_t>(signedBigEndian(body, 8));
            std::memcpy(&field.real, &bits, sizeof bits);
            field.kind = std::isnan(field.real) ? KindNull : KindReal;
            break;
        }
        case 8:
        // These types have no body; the value is in the type itself, 0 for 8 and 1 for 9.
        case 9:
            field.kind = KindInteger;
            field.integer = static_cast<std::int64_t>(type - 8);
            break;
        default:
            field.kind = (type & 1) ? KindText : KindBlob;
            field.bytes.assign(reinterpret_cast<const char*>(body), static_cast<std::size_t>(length));
            break;
        }
        body += length;
    }
    result.wholeFields = whole;
    // A header problem is reported first, even if a body is cut short as well. With header size 3,
    // types 1 and 23 and a 7-byte payload, the integer fits but the text needs 5 of the 3 bytes
    // left, so one whole field remains.
    if (headerProblem)
        result.reason = headerProblem;
    else if (whole < count)
        result.reason = "record body runs past the payload";
    else if (body != end)
        result.reason = "record is shorter than its payload";
    if (result.reason) {
        fields.resize(whole);
        return result;
    }
    result.ok = true;
    return result;
}

// Integers beyond 2^53 may be rounded; other kinds stay as they are.
void applyRealAffinity(Field& field)
{
    if (field.kind == KindInteger) {
        field.kind = KindReal;
        field.real = static_cast<double>(field.integer);
    }
}

int bindField(PreparedStatement& statement, int index, const Field& field, int textEncoding)
{
    switch (field.kind) {
    case KindInteger: return statement.bindInt64(index, field.integer);
    case KindReal: return statement.bindDouble(index, field.real);
    case KindText: return statement.bindText(index, field.bytes, textEncoding);
    case KindBlob: return statement.bindBlob(index, field.bytes);
    default: return statement.bindNull(index);
    }
}

std::string textAsUtf8(const std::string& bytes, int textEncoding)
{
    if (textEncoding != 2 && textEncoding != 3)
        return bytes;
    const bool little = textEncoding == 2;
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return little ? (std::uint32_t(b) << 8 | a) : (std::uint32_t(a) << 8 | b);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t code = unit(i);
        if (code >= 0xd800 && code < 0xdc00 && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xdc00 && low < 0xe000) {
                // The pair d83d de00 gives 0x10000 + 0xf400 + 0x200 = 0x1f600.
                code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                i += 2;
            } else {
                // `i` is not moved on here, so the unit after a lone high surrogate is still
                // decoded by itself.
                code = 0xfffd;
            }
        } else if (code >= 0xd800 && code < 0xe000) {
            code = 0xfffd;
        }
        appendUtf8(out, code);
    }
    return out;
}

}  // namespace ostrell::salvage
