#include "engine/RealLiteral.h"

#include "engine/Value.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ostrell {

namespace {

// One in-memory connection per thread whose only job is to let SQLite convert text to a double
// with the very routine its SQL parser uses for numeric literals.
class TextToReal {
public:
    TextToReal()
    {
        if (sqlite3_open_v2(":memory:", &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY | SQLITE_OPEN_NOMUTEX, nullptr)
            == SQLITE_OK)
            sqlite3_prepare_v2(mDb, "SELECT ?1;", -1, &mStmt, nullptr);
    }
    ~TextToReal()
    {
        sqlite3_finalize(mStmt);
        sqlite3_close(mDb);
    }
    TextToReal(const TextToReal&) = delete;
    TextToReal& operator=(const TextToReal&) = delete;

    bool convert(std::string_view text, double& result)
    {
        if (!mStmt)
            return false;
        sqlite3_bind_text(mStmt, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        const bool ok = sqlite3_step(mStmt) == SQLITE_ROW;
        if (ok)
            result = sqlite3_column_double(mStmt, 0);
        sqlite3_reset(mStmt);
        sqlite3_clear_bindings(mStmt);
        return ok;
    }

private:
    sqlite3* mDb = nullptr;
    sqlite3_stmt* mStmt = nullptr;
};

bool sameBits(double a, double b)
{
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// value = mantissa * 2^exponent with an integer mantissa below 2^53; every step below is exact,
// because each intermediate result is a representable double.
std::string exactExpression(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    while (mantissa != 0 && (mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    std::string text = "(";
    if (std::signbit(value))
        text += '-';
    text += "CAST(" + integerText(mantissa) + " AS REAL)";
    const char op = exponent > 0 ? '*' : '/';
    int remaining = exponent > 0 ? exponent : -exponent;
    while (remaining > 0) {
        const int step = remaining > 62 ? 62 : remaining;
        text += op;
        text += integerText(std::int64_t{1} << step);
        remaining -= step;
    }
    text += ')';
    return text;
}

}  // namespace

bool sqliteReadsBack(std::string_view text, double value)
{
    thread_local TextToReal converter;
    double result = 0.0;
    return converter.convert(text, result) && sameBits(result, value);
}

void appendRealLiteral(double value, std::string& out)
{
    if (std::isnan(value) || std::isinf(value) || value == 0.0) {
        out += realText(value);
        return;
    }
    // Built on the stack: this runs for every REAL of every row.
    char buffer[64];
    const std::size_t length = finiteRealText(value, buffer);
    const std::size_t sign = buffer[0] == '-' ? 1 : 0;
    if (sqliteReadsBack(std::string_view(buffer + sign, length - sign), std::fabs(value)))
        out.append(buffer, length);
    else
        out += exactExpression(value);
}

std::string realLiteral(double value)
{
    std::string text;
    appendRealLiteral(value, text);
    return text;
}

}  // namespace ostrell
