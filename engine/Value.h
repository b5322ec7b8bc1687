// One field of a row, and the kind codes that tell the storage class of a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct sqlite3_value;

namespace ostrell {

// Kind codes reported by Value::kind() and Cursor::columnKind().
inline constexpr int KindNull = 0;
inline constexpr int KindInteger = 19;
inline constexpr int KindReal = 7;
inline constexpr int KindBlob = 15;
inline constexpr int KindText = 5;

// The text form of a REAL that reads back as the identical double: the shortest round-trip
// digits, always spelled as a real ("3.0", "-0.0", "1e+308"), infinities as "1e999"/"-1e999".
// NaN, which SQLite never stores as a REAL, gives "NULL" (what SQLite would store for it).
// The text is meant to be used unquoted as an SQL literal.
std::string realText(double value);
// realText of a finite value, written into `buffer` without allocating; returns its length.
std::size_t finiteRealText(double value, char (&buffer)[64]);

// An integer in decimal, minus sign when negative, no grouping.
std::string integerText(std::int64_t value);

// The kind code of one of SQLite's fundamental type codes (SQLITE_INTEGER, ...).
int kindOfSqliteType(int sqliteType);

// One field of a cursor's current row, copied out of the row: it stays valid after the cursor
// moves or closes.
class Value {
public:
    Value();                                             // a NULL value without a name
    Value(std::string name, sqlite3_value* ownedValue);  // takes ownership of a sqlite3_value_dup copy
    Value(Value&&) noexcept;
    Value& operator=(Value&&) noexcept;
    Value(const Value& other);
    Value& operator=(const Value& other);
    ~Value();

    const std::string& name() const { return mName; }
    int kind() const { return mKind; }  // kind code, see above
    bool isNull() const { return mKind == KindNull; }
    // NULL -> "", INTEGER -> decimal, REAL -> realText(), TEXT -> its bytes whole (NULs kept),
    // BLOB -> its bytes.
    std::string textValue() const;
    // NULL -> 0, TEXT -> its leading integer ("5 3" -> 5, "abc" -> 0), REAL -> truncated.
    std::int64_t integerValue() const;
    double realValue() const;
    std::string blobValue() const;  // raw bytes (TEXT: its bytes, NULL: empty)

private:
    std::string mName;
    sqlite3_value* mValue = nullptr;
    int mKind = KindNull;  // taken before any conversion can change the value's type
};

}  // namespace ostrell
