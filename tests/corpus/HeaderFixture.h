// A small healthy database for the header tests: four tables over many pages, with values that
// overflow their pages, a UNIQUE index and a table without row ids, written with a chosen number
// of reserved bytes per page and text encoding. Built with the SQLite C library, not the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ostrell::test {

// Creates `file` (which must not exist) at 4096-byte pages.
void MakeHeaderFixture(const std::filesystem::path& file, int reservedBytes = 0, const std::string& encoding = "UTF-8");

// Overwrites `width` bytes at `offset` of `file` with `value`, big-endian (as the header stores it).
void WriteHeaderField(const std::filesystem::path& file, std::int64_t offset, int width, std::uint32_t value);

}  // namespace ostrell::test
