// libFuzzer entry: every input is written as a database file and recovered end to end, and must be
// left as it was. An input of the size of the small healthy seed is taken as a damaged copy of it:
// no table of the output may hold a row that only another of its tables held.
// Built only with -DOSTRELL_FUZZ=ON by clang; fuzz/run-fuzzer.sh builds, seeds and runs it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CorpusGenerator.h"
#include "PlacementCheck.h"
#include "RecoverOnce.h"

namespace fs = std::filesystem;

namespace {

// A folder of this process on a memory file system where there is one: the run commits once per
// table, and syncing to a disk would slow every input down.
fs::path WorkFolder()
{
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path folder = base / ("ostrell-fuzz-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path folder = WorkFolder();
    static const bool cleanUpAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        return true;
    }();
    (void)cleanUpAtExit;
    static const ostrell::fuzz::HealthyRows healthy = [] {
        const fs::path file = folder / "healthy.sqlite";
        ostrell::corpus::WriteSmallDatabase(file);
        ostrell::fuzz::HealthyRows rows(file);
        fs::remove(file);
        return rows;
    }();

    const fs::path input = folder / "input.sqlite", output = folder / "output.sqlite";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    ostrell::fuzz::RecoverOnce(input, output, 64);
    // The input is only ever read: a run that changed a byte of it is a failure like a crash.
    {
        std::ifstream in(input, std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (after.size() != size || (size != 0 && std::memcmp(after.data(), data, size) != 0))
            std::abort();
    }
    if (size == healthy.fileSize()) {
        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        fs::remove(entry.path(), ignored);
    return 0;
}
