// A memory allocator for SQLite tuned to the recovery's pattern: millions of statements prepared,
// run and released, each making and freeing the same few dozen small objects. Freed blocks are
// kept per thread in size classes and handed out again without a lock; a thread keeps at most a
// few hundred kilobytes per class, and bigger blocks go straight to the C library.
#pragma once

namespace ostrell {

// Makes SQLite use the allocator. Only effective before SQLite initializes itself (otherwise
// nothing changes); not done in sanitizer builds, which must see every allocation.
void InstallSqliteAllocator();

}  // namespace ostrell
