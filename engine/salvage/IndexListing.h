// What the indexes of a table list: each row's indexed values with its row id. An orphan row that
// an index of table T lists with the same row id and values is T's, whatever its shape fits.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/salvage/OrphanPlacer.h"

namespace ostrell::salvage {

class BtreeWalker;

class IndexListing {
public:
    // Reads the entries of `indexes` whose row id is among `wanted` (sorted): the rows of orphan
    // pages, so that the listing stays as small as they are.
    void read(BtreeWalker& walker, const std::vector<OrphanIndex>& indexes, const std::vector<std::int64_t>& wanted);

    // Whether one of `indexes` (those given to read()) lists the row `rowid` with its `fields`.
    bool lists(const std::vector<OrphanIndex>& indexes, std::int64_t rowid, const std::vector<Field>& fields) const;

private:
    std::vector<std::pair<std::int64_t, std::uint64_t>> mEntries;  // (row id, key digest), sorted
};

}  // namespace ostrell::salvage
