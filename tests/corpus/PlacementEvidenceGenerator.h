// A database of table pairs of one shape each, and damage that cuts pages off one table of a pair:
// the orphan leaves fit both tables by their shape, and only the rest of the file (divider keys of
// surviving interior pages, NOT NULL and CHECK constraints) tells which table they belong to, or
// that nothing does.
#pragma once

#include <filesystem>
#include <vector>

#include "CorpusGenerator.h"

namespace ostrell::corpus {

// Writes the healthy file, 1 KiB pages, its table pairs:
//   a (12000 rows, three levels) and b (100 rows): id INTEGER PRIMARY KEY, v TEXT, n REAL
//   c (2000 rows, two levels; qty NULL in every seventh) and d (50 rows, qty NOT NULL):
//     id INTEGER PRIMARY KEY, name TEXT, qty INTEGER, price REAL
//   e (2000 rows, two levels; codes 'E-...') and f (50 rows, CHECK (code GLOB 'F-*')):
//     id INTEGER PRIMARY KEY, code TEXT, at INTEGER, note TEXT
//   h and i (9000 rows each, three levels, the same row ids): k INTEGER PRIMARY KEY, label TEXT,
//     x INTEGER, y INTEGER, z INTEGER
// The small tables' row ids lie far above the large ones', so their gaps hold every orphan leaf.
void WriteEvidenceDatabase(const std::filesystem::path& file);

// The damage recipes on that file; the pages each changes are reported.
//   divider-keys-lost-interior   a's middle interior page zeroed
//   divider-keys-broken-pointer  a's root points past the file where its middle interior page was
//   divider-keys-pointer-to-another-table  a's root points at a leaf of b there instead
//   not-null-root-lost           c's root page zeroed
//   check-root-lost              e's root page zeroed
//   twins-both-interiors-lost    the middle interior pages of h and i zeroed: their leaves overlap
const std::vector<DamageCase>& EvidenceDamageCases();

}  // namespace ostrell::corpus
