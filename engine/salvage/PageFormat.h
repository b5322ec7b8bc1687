// The few facts of the file format every part of the salvage reads pages by: page type bytes,
// big-endian fields, and the largest payload SQLite ever makes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ostrell::salvage {

constexpr unsigned char kIndexInterior = 0x02;
constexpr unsigned char kTableInterior = 0x05;
constexpr unsigned char kIndexLeaf = 0x0a;
constexpr unsigned char kTableLeaf = 0x0d;

inline bool IsBtreePageType(unsigned char type)
{
    return type == kIndexInterior || type == kTableInterior || type == kIndexLeaf || type == kTableLeaf;
}

// Fields of the 100-byte file header (page 1), by their offset.
constexpr std::size_t HeaderWriteVersion = 18;  // 2: WAL
constexpr std::size_t HeaderReadVersion = 19;   // 2: WAL
constexpr std::size_t HeaderIncrementalVacuum = 64;
constexpr std::size_t HeaderSize = 100;

// SQLite never makes a payload this large; a bigger size is damage.
constexpr std::uint64_t kMaxPayload = 0x7fffffff;

inline std::uint32_t be16(const unsigned char* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }
inline std::uint32_t be32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace ostrell::salvage
