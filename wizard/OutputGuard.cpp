/*
 * Limits what SQL can do on the output connection and vets one statement's text before it runs.
 * RestrictOutputConnection belongs right after the connection is made; IsOneCreateTableStatement
 * reads the leading keywords itself, then leaves it to SQLite on that connection to find the
 * statement's end. Both get the connection through Database::handle().
 */
#include "wizard/OutputGuard.h"

#include <sqlite3.h>

#include <cctype>
#include <string_view>

#include "engine/Database.h"

namespace ostrell {
namespace {

// SQLite calls this while compiling a statement; SQLITE_DENY makes the compile fail, so a refused
// ATTACH never reaches execution.
int DenyAttach(void*, int action, const char*, const char*, const char*, const char*) {
  return (action == SQLITE_ATTACH || action == SQLITE_DETACH) ? SQLITE_DENY : SQLITE_OK;
}

// Skips blanks and SQL comments from `pos`.
size_t SkipBlanks(std::string_view sql, size_t pos) {
  while (pos < sql.size()) {
    const unsigned char c = static_cast<unsigned char>(sql[pos]);
    if (std::isspace(c)) {
      ++pos;
    } else if (sql.compare(pos, 2, "--") == 0) {
      const size_t end = sql.find('\n', pos);
      pos = end == std::string_view::npos ? sql.size() : end + 1;
    } else if (sql.compare(pos, 2, "/*") == 0) {
      const size_t end = sql.find("*/", pos + 2);
      pos = end == std::string_view::npos ? sql.size() : end + 2;
    } else {
      break;
    }
  }
  return pos;
}

// Reads the next keyword (letters only) from `pos`, upper-cased; "" when none stands there.
std::string NextWord(std::string_view sql, size_t& pos) {
  pos = SkipBlanks(sql, pos);
  std::string word;
  while (pos < sql.size() && std::isalpha(static_cast<unsigned char>(sql[pos]))) {
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[pos])));
    ++pos;
  }
  return word;
}

}  // namespace

void RestrictOutputConnection(Database& db) {
  sqlite3* handle = db.handle();
  if (handle == nullptr) return;
  sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
  sqlite3_set_authorizer(handle, DenyAttach, nullptr);
}

bool IsOneCreateTableStatement(Database& db, const std::string& sql, std::string& why) {
  size_t pos = 0;
  std::string word = NextWord(sql, pos);
  if (word != "CREATE") {
    why = "not a CREATE TABLE statement";
    return false;
  }
  word = NextWord(sql, pos);
  if (word == "VIRTUAL") word = NextWord(sql, pos);
  if (word != "TABLE") {
    why = "not a CREATE TABLE statement";
    return false;
  }

  sqlite3* handle = db.handle();
  if (handle == nullptr) return true;
  // Let SQLite find where the first statement ends; anything after it but blanks, comments and
  // semicolons is a second statement.
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail);
  // Finalizing a null statement does nothing, and `tail` stays valid because it points into `sql`.
  sqlite3_finalize(statement);
  if (rc != SQLITE_OK || tail == nullptr) return true;  // executing it reports the error
  // "CREATE TABLE t(a); -- x" leaves " -- x" and passes; a further "DROP TABLE u" would stop at D
  // and fail.
  std::string_view rest(tail, sql.c_str() + sql.size() - tail);
  size_t at = SkipBlanks(rest, 0);
  while (at < rest.size() && rest[at] == ';') at = SkipBlanks(rest, at + 1);
  if (at < rest.size()) {
    why = "more than one statement";
    return false;
  }
  return true;
}

}  // namespace ostrell
