#include "engine/StatementText.h"

#include "engine/ConnectionState.h"

#include <climits>

namespace ostrell::detail {

std::size_t skipBlanks(std::string_view text, std::size_t i, bool semicolons)
{
    const std::size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || (semicolons && c == ';')) {
            ++i;
        } else if (c == '-' && i + 1 < n && text[i + 1] == '-') {
            const std::size_t end = text.find('\n', i);
            i = end == std::string_view::npos ? n : end + 1;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            // An unterminated comment runs to the end of the text, as SQLite reads it.
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
        } else {
            break;
        }
    }
    return i;
}

bool holdsStatement(std::string_view text) { return skipBlanks(text, 0, true) < text.size(); }

std::shared_ptr<Statement> compileOne(Connection& connection, const std::string& sql)
{
    if (!connection.db) {
        connection.setError(SQLITE_MISUSE, "the database is not open");
        return nullptr;
    }
    if (sql.size() >= static_cast<std::size_t>(INT_MAX)) {
        connection.setError(SQLITE_TOOBIG, "string or blob too big");
        return nullptr;
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // The length includes the terminating NUL that std::string guarantees: SQLite then parses the
    // text in place instead of copying it first (a whole row's values, for an INSERT).
    const int rc = sqlite3_prepare_v2(connection.db, sql.c_str(), static_cast<int>(sql.size()) + 1, &stmt, &tail);
    auto statement = std::make_shared<Statement>(stmt);
    if (rc != SQLITE_OK) {
        connection.setFromHandle(rc);
        return nullptr;
    }
    const char* end = sql.data() + sql.size();
    if (tail && tail < end && holdsStatement(std::string_view(tail, static_cast<std::size_t>(end - tail)))) {
        connection.setError(SQLITE_ERROR, "more than one statement in the text");
        return nullptr;
    }
    connection.setOk();
    return statement;
}

}  // namespace ostrell::detail
