// An interior page whose child pointers are current but whose divider keys are from an older state
// of the tree, as a torn write leaves it: every child still points at an intact leaf of its table,
// while the keys between them say that most of those leaves' row ids belong elsewhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "CorpusGenerator.h"

namespace ostrell::corpus {

enum class StaleKind {
    // Each key the one of the child before it (the first halfway down to the lowest row id): every
    // child but the first and the last lies wholly outside its range.
    ShiftedByOne,
    // Each key halfway down to the one before it: the upper half of every child lies outside.
    LoweredByHalf,
};

// The interior page one level below `table`'s root that stands in the middle of its siblings; the
// root itself when the leaves hang from it.
uint32_t MiddleInteriorPage(const FileLayout& layout, const std::string& table);

// Rewrites the divider keys of `page` (a table interior page of `table`) the way `kind` says; its
// child pointers stay. Throws std::runtime_error when the page is no interior page of the table.
DamageReport MakeDividersStale(const std::filesystem::path& file, const FileLayout& layout, const std::string& table,
                               uint32_t page, StaleKind kind);

}  // namespace ostrell::corpus
