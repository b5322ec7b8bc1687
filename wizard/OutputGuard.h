// OutputGuard: limits what the output connection can be made to do by text taken from the
// damaged file. The CREATE statements the run executes come from the input's schema, which a
// crafted or damaged file controls.
#pragma once

#include <string>

namespace ostrell {

class Database;

// Makes `db` unable to attach or detach databases (no statement it runs can reach another
// file through ATTACH). Call right after the connection is created.
void RestrictOutputConnection(Database& db);

// True when `sql` is exactly one CREATE TABLE or CREATE VIRTUAL TABLE statement (trailing
// blanks, comments and semicolons allowed), as SQLite on `db` parses it. When false, `why`
// says what is wrong. A statement SQLite cannot compile (for example a table that already
// exists) passes this check: executing it reports the database's own error.
bool IsOneCreateTableStatement(Database& db, const std::string& sql, std::string& why);

}  // namespace ostrell
