// The protecting layer's file object and what the connections to one main file share: the
// overlays that take every write, the locks kept between the connections of this process, and the
// WAL shared memory. The layer's file methods (ProtectVfs.cpp) and its lock and shared-memory
// methods (ProtectLocks.cpp) work on it. Private to the layer.
#pragma once

#include "engine/ProtectGuard.h"
#include "engine/salvage/WalFrames.h"

#include <sqlite3.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ostrell::protect {

// The view of one file: untouched it is the file's bytes on disk; once written, truncated or
// deleted, it is the written extents over the disk bytes below lowerLimit, zeros elsewhere.
// Extents are kept as written (never merged), so a read that meets no extent reaches the lower
// VFS in the very shape SQLite asked for, which a page codec below relies on.
struct Overlay {
    bool touched = false;
    bool exists = true;                            // false after a delete, until opened again with create
    sqlite3_int64 size = 0;                        // logical size, when touched
    sqlite3_int64 lowerLimit = 0;                  // bytes at or above it never come from disk
    std::map<sqlite3_int64, std::string> extents;  // by start offset; never overlapping

    void clear()
    {
        touched = true;
        size = 0;
        lowerLimit = 0;
        extents.clear();
    }

    // Removes the bytes in [start, end) from the extents, keeping what lies outside.
    void cut(sqlite3_int64 start, sqlite3_int64 end)
    {
        auto it = extents.lower_bound(start);
        if (it != extents.begin()) {
            auto before = std::prev(it);
            const sqlite3_int64 beforeEnd = before->first + static_cast<sqlite3_int64>(before->second.size());
            if (beforeEnd > start) {
                if (beforeEnd > end)
                    extents.emplace(end, before->second.substr(static_cast<std::size_t>(end - before->first)));
                before->second.resize(static_cast<std::size_t>(start - before->first));
            }
        }
        while (it != extents.end() && it->first < end) {
            const sqlite3_int64 itEnd = it->first + static_cast<sqlite3_int64>(it->second.size());
            if (itEnd > end) {
                std::string tail = it->second.substr(static_cast<std::size_t>(end - it->first));
                it = extents.erase(it);
                extents.emplace(end, std::move(tail));
                break;
            }
            it = extents.erase(it);
        }
    }
};

struct ProtectFile;

// Everything shared by the connections that have the same main file open through the layer: the
// overlays of the main file, its -journal and -wal, the file locks and the WAL shared memory.
struct Group {
    std::mutex mutex;
    std::string mainName;                  // empty for a file that belongs to no open main file
    std::map<std::string, Overlay> files;  // by full file name; entries live as long as the group
    Guard guard;
    std::optional<salvage::WalFrames> wal;  // the -wal as found at its first open

    int sharedCount = 0;
    const ProtectFile* reserved = nullptr;
    const ProtectFile* pending = nullptr;
    const ProtectFile* exclusive = nullptr;

    std::vector<std::unique_ptr<char[]>> shmRegions;
    int shmRegionSize = 0;
    int shmUsers = 0;
    int shmShared[SQLITE_SHM_NLOCK] = {};
    const ProtectFile* shmExclusive[SQLITE_SHM_NLOCK] = {};
};

struct Instance {
    sqlite3_vfs vfs{};
    sqlite3_vfs* lower = nullptr;
    std::string name;
    std::mutex registryMutex;
    std::map<std::string, std::weak_ptr<Group>> groups;  // by main file name

    // The group of a file name: the main file's own or that of the main file a -journal/-wal
    // belongs to. Null when no connection has that main file open.
    std::shared_ptr<Group> findGroup(const std::string& fileName)
    {
        std::lock_guard<std::mutex> guard(registryMutex);
        for (const char* suffix : {"", "-journal", "-wal"}) {
            const std::size_t length = std::strlen(suffix);
            if (fileName.size() < length || fileName.compare(fileName.size() - length, length, suffix) != 0)
                continue;
            auto it = groups.find(fileName.substr(0, fileName.size() - length));
            if (it != groups.end()) {
                if (auto group = it->second.lock())
                    return group;
            }
        }
        return nullptr;
    }

    std::shared_ptr<Group> groupOfMain(const std::string& mainName)
    {
        std::lock_guard<std::mutex> guard(registryMutex);
        std::weak_ptr<Group>& slot = groups[mainName];
        std::shared_ptr<Group> group = slot.lock();
        if (!group) {
            group = std::make_shared<Group>();
            group->mainName = mainName;
            slot = group;
        }
        for (auto it = groups.begin(); it != groups.end();) {
            it = it->second.expired() ? groups.erase(it) : std::next(it);
        }
        return group;
    }
};

struct FileState {
    std::shared_ptr<Group> group;
    Overlay* overlay = nullptr;
    bool isMain = false;
    bool watched = false;      // the main file or its WAL: what the guard keeps unchanged
    bool lowerLocked = false;  // a shared lock taken through the lower VFS
    int lockLevel = SQLITE_LOCK_NONE;
    bool shmMapped = false;
    unsigned shmSharedMask = 0;
    unsigned shmExclusiveMask = 0;
};

// The file object: this struct, then the lower VFS's file object.
struct ProtectFile {
    sqlite3_file base;
    Instance* instance;
    FileState* state;
    sqlite3_file* lower;  // its pMethods is null when the file has no copy on disk
};

inline bool hasLower(const ProtectFile* file) { return file->lower->pMethods != nullptr; }
inline ProtectFile* asFile(sqlite3_file* base) { return reinterpret_cast<ProtectFile*>(base); }

// Drops the shared-memory locks `file` holds and its use of the group's regions; the group's
// mutex is held.
void unmapShm(ProtectFile* file, Group& group);

// The lock and shared-memory methods of the layer's files (ProtectLocks.cpp).
int protectLock(sqlite3_file* base, int level);
int protectUnlock(sqlite3_file* base, int level);
int protectCheckReservedLock(sqlite3_file* base, int* result);
int protectShmMap(sqlite3_file* base, int region, int regionSize, int extend, void volatile** address);
int protectShmLock(sqlite3_file* base, int offset, int count, int flags);
void protectShmBarrier(sqlite3_file*);
int protectShmUnmap(sqlite3_file* base, int deleteFlag);

}  // namespace ostrell::protect
