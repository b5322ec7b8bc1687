/*
 * Turns SQLite values into C++ strings and numbers, and numbers into SQL text. A Value owns one
 * sqlite3_value or none: moving hands the pointer over, copying duplicates it. The kind found at
 * construction steers textValue and blobValue, while integerValue and realValue leave the
 * conversion to SQLite.
 */
#include "engine/Value.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace ostrell {

namespace {

int kindOfType(int sqliteType)
{
    switch (sqliteType) {
    case SQLITE_INTEGER: return KindInteger;
    case SQLITE_FLOAT: return KindReal;
    case SQLITE_BLOB: return KindBlob;
    case SQLITE_TEXT: return KindText;
    default: return KindNull;
    }
}

}  // namespace

std::string realText(double value)
{
    if (std::isnan(value))
        return "NULL";
    if (std::isinf(value))
        return value > 0 ? "1e999" : "-1e999";
    char buffer[64];
    return std::string(buffer, finiteRealText(value, buffer));
}

// value must be finite: "inf" has neither a point nor an exponent and would come out as "inf.0",
// so realText handles NaN and infinities before calling. The two bytes held back from to_chars
// leave room for ".0": 3.0 is first written as "3" and ends as "3.0", length 3.
std::size_t finiteRealText(double value, char (&buffer)[64])
{
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 2, value);
    auto length = static_cast<std::size_t>(result.ptr - buffer);
    // "3" or "-0" would read back as an INTEGER.
    if (std::string_view(buffer, length).find_first_of(".e") == std::string_view::npos) {
        buffer[length++] = '.';
        buffer[length++] = '0';
    }
    return length;
}

std::string integerText(std::int64_t value)
{
    // The longest result, the lowest 64-bit integer, takes 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

int kindOfSqliteType(int sqliteType) { return kindOfType(sqliteType); }

Value::Value() = default;

Value::Value(std::string name, sqlite3_value* ownedValue) : mName(std::move(name)), mValue(ownedValue)
{
    mKind = mValue ? kindOfType(sqlite3_value_type(mValue)) : KindNull;
}

// The source is left as a NULL without a pointer, so its destructor frees nothing.
Value::Value(Value&& other) noexcept
    : mName(std::move(other.mName)), mValue(std::exchange(other.mValue, nullptr)),
      mKind(std::exchange(other.mKind, KindNull))
{
}

Value& Value::operator=(Value&& other) noexcept
{
    // Without this check, a self-move would free the value it is about to keep.
    if (this != &other) {
        sqlite3_value_free(mValue);
        mName = std::move(other.mName);
        mValue = std::exchange(other.mValue, nullptr);
        mKind = std::exchange(other.mKind, KindNull);
    }
    return *this;
}

Value::Value(const Value& other)
    : mName(other.mName), mValue(other.mValue ? sqlite3_value_dup(other.mValue) : nullptr), mKind(other.mKind)
{
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // Copied aside first: if copying the name throws, this value is unchanged.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value::~Value() { sqlite3_value_free(mValue); }

std::string Value::textValue() const
{
    switch (mKind) {
    case KindInteger: return integerText(sqlite3_value_int64(mValue));
    case KindReal: return realText(sqlite3_value_double(mValue));
    case KindText: {
        // Fetched before the byte count: this call may convert the text to UTF-8, and the count
        // must be that of the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(mValue));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(mValue))) : std::string();
    }
    case KindBlob: return blobValue();
    default: return {};
    }
}

std::int64_t Value::integerValue() const { return mValue ? sqlite3_value_int64(mValue) : 0; }

double Value::realValue() const { return mValue ? sqlite3_value_double(mValue) : 0.0; }

std::string Value::blobValue() const
{
    if (mKind == KindNull)
        return {};
    // textValue gives UTF-8 even when SQLite holds the text as UTF-16.
    if (mKind == KindText)
        return textValue();
    // An INTEGER or REAL comes out as the text SQLite converts it to; a zero-length blob yields a
    // null pointer, hence the empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(mValue));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_value_bytes(mValue))) : std::string();
}

}  // namespace ostrell
