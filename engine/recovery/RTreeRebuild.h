// An R*Tree whose nodes the damage cut apart, made again from the entries its surviving leaf nodes
// hold: its declaration runs anew and every entry (with its auxiliary values) goes back in.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace ostrell::recovery {

// `table` of `out`, declared by `declaration` (module rtree or rtree_i32). A node is taken as a
// leaf only where the row id table points into it and no node names it as its parent, so an inner
// node's child pointers never become entries. Runs in a savepoint of its own; triggers on the
// table are made again. False with `why`: the table is left as it was. `entries`: how many came back.
bool RebuildRTree(sqlite3* out, const std::string& table, const std::string& declaration, std::int64_t& entries,
                  std::string& why);

}  // namespace ostrell::recovery
