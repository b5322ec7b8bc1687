// The declaration of a table under which its rows are copied without computing a generated column
// (see SchemaCopy::rowsDeclaration()), made from the text of its own declaration.
#pragma once

#include <string>
#include <vector>

namespace ostrell::recovery {

// The declaration of a table under which its rows are copied without computing a generated column:
// a stored one (hidden 3) loses its GENERATED ALWAYS AS (...) STORED and becomes an ordinary column
// in the same place, a virtual one (hidden 2) computes NULL and loses its NOT NULL. `hidden` holds
// each column's kind in order. Empty when the declaration is not of the shape expected; the caller
// compares what SQLite makes of the result with the input's table in any case.
std::string DeclarationForRows(const std::string& sql, const std::vector<int>& hidden);

}  // namespace ostrell::recovery

namespace ostrell::recovery {

// The declaration with the type of every column whose `keep` entry is false taken out (or, with
// `type` not empty, replaced by it, as a STRICT table needs one), so that the column takes every
// value as it is given. `keep` holds one entry per column in order. Empty when the declaration is
// not of the shape expected.
std::string DeclarationWithoutTypes(const std::string& sql, const std::vector<bool>& keep, const std::string& type);

}  // namespace ostrell::recovery
