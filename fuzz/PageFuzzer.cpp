// libFuzzer entry for the page-level salvage: every input is read as a database image in memory.
// Built only with -DOSTRELL_FUZZ=ON by clang; fuzz/run-fuzzer.sh builds, seeds and runs it.
#include <cstdint>
#include <cstdlib>

#include "SalvageOnce.h"

namespace {

// FNV-1a over the input: the salvage only ever reads it.
std::uint64_t Hash(const uint8_t* data, size_t size)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::uint64_t before = Hash(data, size);
    ostrell::fuzz::SalvageOnce(data, size);
    if (Hash(data, size) != before)
        std::abort();
    return 0;
}
