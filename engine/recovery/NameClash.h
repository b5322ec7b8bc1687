// Schema rows of tables whose names differ only in case (written there by hand): SQLite reads one
// of them under both names, and the output can hold only one of them. Which one keeps the name is
// decided by the file's evidence: the row shape of each schema row's tree against its own
// declaration, then the newest schema row. The others are not created; the rows of their own trees
// are kept in lost_and_found with the reason, never in the table that kept the name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct sqlite3;

namespace ostrell::salvage {
class TableRows;
}

namespace ostrell::recovery {

struct NameClash {
    std::uint32_t root = 0;   // the root page this schema row names
    bool keep = false;        // this row keeps the name; its rows are read from its own tree
    bool sharesTree = false;  // not kept, and its root is the kept row's: it has no rows of its own
    std::string reason;       // why it was not kept
};

// The clashing schema rows of `input` (a connection that reads the schema leniently), by their exact
// names; tables whose names clash with no other are not listed. `pages` reads the input's trees.
std::map<std::string, NameClash> ResolveNameClashes(sqlite3* input, salvage::TableRows& pages);

}  // namespace ostrell::recovery
