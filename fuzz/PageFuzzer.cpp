// libFuzzer entry for the page-level salvage: every input is read as a database image in memory.
// Built only with -DOSTRELL_FUZZ=ON by clang; fuzz/run-fuzzer.sh builds, seeds and runs it.
#include <cstdint>

#include "SalvageOnce.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ostrell::fuzz::SalvageOnce(data, size);
    return 0;
}
