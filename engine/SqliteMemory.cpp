/*
 * Serves SQLite's memory calls, with a header before each payload that tells Free, Size and
 * Realloc which size class it came from or how big it is. Malloc rounds a request up to its class
 * and pops a block from the calling thread's list, or asks the C library when the list is empty.
 * Free pushes onto the list of the thread that frees, which need not be the one that allocated, so
 * the lists need no lock. Once a thread's lists are destroyed, both go straight to the C library.
 */
#include "engine/SqliteMemory.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OSTRELL_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define OSTRELL_SANITIZED_BUILD 1
#endif
#endif

namespace ostrell {

namespace {

// Every block starts with a 16-byte header (keeping SQLite's 8-byte alignment and the C
// library's 16): the size class, or the requested size for a block too big for any class.
constexpr std::size_t kHeader = 16;
// The top bit tells the two header forms apart: class indexes stay below 60 and requested sizes
// fit in an int, so neither can set it.
constexpr std::uint64_t kLargeFlag = std::uint64_t{1} << 63;

// Sizes 16 to 512 in steps of 16, then four classes per doubling up to 64 KiB.
constexpr int kClassCount = 32 + 4 * 7;
constexpr std::array<std::size_t, kClassCount> MakeClassSizes() {
    std::array<std::size_t, kClassCount> sizes{};
    int i = 0;
    for (std::size_t s = 16; s <= 512; s += 16) sizes[i++] = s;
    for (std::size_t base = 512; base < 65536; base *= 2)
        for (int q = 1; q <= 4; ++q) sizes[i++] = base + base / 4 * std::size_t(q);
    return sizes;
}
constexpr std::array<std::size_t, kClassCount> kClassSizes = MakeClassSizes();
constexpr std::size_t kLargest = kClassSizes[kClassCount - 1];
// What one thread may keep of one class.
constexpr std::size_t kKeepBytesPerClass = 256 * 1024;

// n must not exceed kLargest, or the loop runs off the table. 100 gives (100 + 15) / 16 - 1 = 6,
// the 112-byte class; 600 gives 32, the 640-byte class.
int ClassOf(std::size_t n) {
    if (n <= 512) return n == 0 ? 0 : int((n + 15) / 16) - 1;
    int i = 32;
    while (kClassSizes[i] < n) ++i;
    return i;
}

// Lives in the payload of a freed block, so linking costs no extra memory; the header before it
// still holds the class for the next user.
struct FreeBlock {
    FreeBlock* next;
};

struct ThreadCache {
    FreeBlock* heads[kClassCount] = {};
    std::uint32_t counts[kClassCount] = {};
    ~ThreadCache();
};

thread_local bool tCacheGone = false;   // trivially destructible: still readable after the cache
thread_local ThreadCache tCache;

ThreadCache::~ThreadCache() {
    // Set first, so that an SQLite call made later in the thread's exit bypasses the lists instead
    // of touching a destroyed object.
    tCacheGone = true;
    for (int c = 0; c < kClassCount; ++c) {
        while (FreeBlock* block = heads[c]) {
            heads[c] = block->next;
            std::free(reinterpret_cast<char*>(block) - kHeader);
        }
    }
}

std::uint64_t& HeaderOf(void* payload) {
    return *reinterpret_cast<std::uint64_t*>(static_cast<char*>(payload) - kHeader);
}

void* Malloc(int requested) {
    if (requested < 0) return nullptr;
    const std::size_t n = std::size_t(requested);
    if (n > kLargest) {
        char* base = static_cast<char*>(std::malloc(n + kHeader));
        if (!base) return nullptr;
        *reinterpret_cast<std::uint64_t*>(base) = kLargeFlag | ((n + 7) & ~std::size_t{7});
        return base + kHeader;
    }
    const int c = ClassOf(n);
    if (!tCacheGone) {
        ThreadCache& cache = tCache;
        if (FreeBlock* block = cache.heads[c]) {
            cache.heads[c] = block->next;
            --cache.counts[c];
            return block;
        }
    }
    char* base = static_cast<char*>(std::malloc(kClassSizes[c] + kHeader));
    if (!base) return nullptr;
    *reinterpret_cast<std::uint64_t*>(base) = std::uint64_t(c);
    return base + kHeader;
}

void Free(void* payload) {
    if (!payload) return;
    const std::uint64_t header = HeaderOf(payload);
    char* base = static_cast<char*>(payload) - kHeader;
    if (header & kLargeFlag) {
        std::free(base);
        return;
    }
    const int c = int(header);
    if (!tCacheGone) {
        ThreadCache& cache = tCache;
        // Tested before the push: 64 KiB blocks stop at four, 16-byte blocks at 16384, and further
        // ones go back to the C library.
        if (cache.counts[c] * kClassSizes[c] < kKeepBytesPerClass) {
            auto* block = static_cast<FreeBlock*>(payload);
            block->next = cache.heads[c];
            cache.heads[c] = block;
            ++cache.counts[c];
            return;
        }
    }
    std::free(base);
}

int Size(void* payload) {
    if (!payload) return 0;
    const std::uint64_t header = HeaderOf(payload);
    if (header & kLargeFlag) return int(header & ~kLargeFlag);
    return int(kClassSizes[std::size_t(header)]);
}

void* Realloc(void* payload, int requested) {
    if (!payload) return Malloc(requested);
    const int have = Size(payload);
    const std::uint64_t header = HeaderOf(payload);
    // A block of 112 bytes stays for requests of 97 to 112; 96 moves to a smaller block, so
    // shrinking gives memory back.
    if (!(header & kLargeFlag) && requested <= have && requested > (int(header) == 0 ? 0 : int(kClassSizes[std::size_t(header) - 1])))
        return payload;   // still the right class
    void* fresh = Malloc(requested);
    if (!fresh) return nullptr;
    std::memcpy(fresh, payload, std::size_t(have < requested ? have : requested));
    Free(payload);
    return fresh;
}

// Lets SQLite plan with the real block size: 100 gives its class size, 112; beyond the classes,
// 70001 gives 70008, the next multiple of 8.
int Roundup(int n) {
    if (n <= 0) return 16;
    const std::size_t size = std::size_t(n);
    if (size > kLargest) return int((size + 7) & ~std::size_t{7});
    return int(kClassSizes[std::size_t(ClassOf(size))]);
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

void InstallSqliteAllocator() {
#ifndef OSTRELL_SANITIZED_BUILD
    static const sqlite3_mem_methods methods = {Malloc, Free, Realloc, Size, Roundup, Init, Shutdown, nullptr};
    sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
#endif
}

}  // namespace ostrell
