// The page-level salvage over one input held in memory, its header repaired from its pages: the
// schema read from page 1, then every tree the schema names; the schema found as for a file SQLite
// refuses (page 1's tree, else schema records anywhere) and every tree it names; every page as the
// root of a table tree and of an index tree (so the decoder also meets pages that no schema row
// points at); the audit of the schema's trees and the trees walked as it reads them; the count of
// well-formed pages; the orphan pages; the deleted rows. No SQLite connection, no file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ostrell::fuzz {

struct SalvageOutcome {
    std::uint64_t schemaRows = 0;
    std::uint64_t rows = 0;                 // rows decoded from the trees the schema names
    std::uint64_t unreadable = 0;           // cells and pages lost in those trees
    std::uint64_t foundSchemaRows = 0;      // schema entries found page by page
    std::uint64_t foundRows = 0;            // rows of the trees those name (schema rows included)
    std::uint64_t btreePages = 0;           // well-formed b-tree pages, at most 64
    std::uint64_t orphanPages = 0;          // leaf pages no tree reaches
    std::uint64_t auditContradictions = 0;  // pages the audit found shared, unreached, or roots of lost trees
    std::uint64_t deletedRecords = 0;       // deleted rows found in free space, as a -wal and as a journal
    std::uint64_t valueChecksum = 0;        // over every value read, so that each one is really touched
};

// Never throws for a bad input; a crash, a sanitizer report or a hang here is a bug.
SalvageOutcome SalvageOnce(const std::uint8_t* data, std::size_t size);

}  // namespace ostrell::fuzz
