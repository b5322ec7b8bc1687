// Compiling exactly one statement; internal to the access layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ostrell::detail {

struct Connection;
struct Statement;

// The position of the first character at or after `from` that is not a blank, an SQL comment or
// (when `semicolons`) a semicolon; text.size() when there is none.
std::size_t skipBlanks(std::string_view text, std::size_t from, bool semicolons);

// True when text holds something other than blanks, semicolons and comments.
bool holdsStatement(std::string_view text);

// Compiles the one statement of sql on the connection. Text after it other than blanks and
// comments is an error. Returns nullptr with the connection's error state set on failure; on
// success the error state is cleared and the result may hold a null stmt (text without any
// statement, which runs as nothing).
std::shared_ptr<Statement> compileOne(Connection& connection, const std::string& sql);

}  // namespace ostrell::detail
