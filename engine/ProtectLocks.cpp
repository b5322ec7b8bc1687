// The protecting layer's locks: those of the main file kept between the connections of this process
// (only a shared lock reaches the disk file), and the WAL shared memory held in the process, never
// in a -shm file.
#include "engine/ProtectFile.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

namespace ostrell::protect {

namespace {

void releaseShmLocks(ProtectFile* file, Group& group)
{
    FileState& state = *file->state;
    for (int i = 0; i < SQLITE_SHM_NLOCK; ++i) {
        if (state.shmSharedMask & (1u << i))
            --group.shmShared[i];
        if (state.shmExclusiveMask & (1u << i))
            group.shmExclusive[i] = nullptr;
    }
    state.shmSharedMask = 0;
    state.shmExclusiveMask = 0;
}

}  // namespace

void unmapShm(ProtectFile* file, Group& group)
{
    releaseShmLocks(file, group);
    if (file->state->shmMapped) {
        file->state->shmMapped = false;
        if (--group.shmUsers == 0) {
            // The next user starts from zeros and rebuilds the index from the WAL, as after a
            // fresh open.
            group.shmRegions.clear();
            group.shmRegionSize = 0;
        }
    }
}

// Locks of the main file are kept between the connections of this process. Only a shared lock
// reaches the disk file, which can be taken on a file opened read-only and still keeps a writer
// in another process from changing the file under us. That one lasts only as long as SQLite's
// read transaction, though, and does not stop a WAL checkpoint: the group's guard holds the file
// from its first read to its last close.
int protectLock(sqlite3_file* base, int level)
{
    ProtectFile* file = asFile(base);
    FileState& state = *file->state;
    if (!state.isMain)
        return SQLITE_OK;
    std::lock_guard<std::mutex> guard(state.group->mutex);
    Group& group = *state.group;
    if (state.lockLevel >= level)
        return SQLITE_OK;
    if (level == SQLITE_LOCK_SHARED) {
        if ((group.pending && group.pending != file) || (group.exclusive && group.exclusive != file))
            return SQLITE_BUSY;
        if (!group.guard.started) {
            if (const int rc = group.guard.start(group.mainName); rc != SQLITE_OK)
                return rc;
        } else {
            group.guard.check(group.mainName);
        }
        if (group.guard.changed)
            return SQLITE_BUSY;
        // The guard's lock already holds the file. Asking again per transaction would only fail
        // while a writer in another program waits at its pending lock for the guard to go.
        if (hasLower(file) && !group.guard.holdsMainFile()) {
            const int rc = file->lower->pMethods->xLock(file->lower, SQLITE_LOCK_SHARED);
            if (rc != SQLITE_OK)
                return rc;
            state.lowerLocked = true;
        }
        ++group.sharedCount;
        state.lockLevel = SQLITE_LOCK_SHARED;
        return SQLITE_OK;
    }
    if (level == SQLITE_LOCK_RESERVED) {
        if ((group.reserved && group.reserved != file) || (group.pending && group.pending != file)
            || (group.exclusive && group.exclusive != file))
            return SQLITE_BUSY;
        group.reserved = file;
        state.lockLevel = SQLITE_LOCK_RESERVED;
        return SQLITE_OK;
    }
    // PENDING or EXCLUSIVE: announce, then wait for the other readers to go.
    if ((group.pending && group.pending != file) || (group.exclusive && group.exclusive != file))
        return SQLITE_BUSY;
    group.pending = file;
    if (level == SQLITE_LOCK_PENDING || group.sharedCount > 1) {
        state.lockLevel = SQLITE_LOCK_PENDING;
        return level == SQLITE_LOCK_PENDING ? SQLITE_OK : SQLITE_BUSY;
    }
    group.exclusive = file;
    state.lockLevel = SQLITE_LOCK_EXCLUSIVE;
    return SQLITE_OK;
}

int protectUnlock(sqlite3_file* base, int level)
{
    ProtectFile* file = asFile(base);
    FileState& state = *file->state;
    if (!state.isMain)
        return SQLITE_OK;
    std::lock_guard<std::mutex> guard(state.group->mutex);
    Group& group = *state.group;
    if (state.lockLevel <= level)
        return SQLITE_OK;
    if (group.exclusive == file)
        group.exclusive = nullptr;
    if (group.pending == file)
        group.pending = nullptr;
    if (level < SQLITE_LOCK_RESERVED && group.reserved == file)
        group.reserved = nullptr;
    int rc = SQLITE_OK;
    if (level == SQLITE_LOCK_NONE) {
        --group.sharedCount;
        if (state.lowerLocked) {
            state.lowerLocked = false;
            rc = file->lower->pMethods->xUnlock(file->lower, SQLITE_LOCK_NONE);
        }
    }
    state.lockLevel = level;
    return rc;
}

int protectCheckReservedLock(sqlite3_file* base, int* result)
{
    ProtectFile* file = asFile(base);
    FileState& state = *file->state;
    *result = 0;
    if (!state.isMain)
        return SQLITE_OK;
    {
        std::lock_guard<std::mutex> guard(state.group->mutex);
        const Group& group = *state.group;
        if (group.reserved || group.pending || group.exclusive) {
            *result = 1;
            return SQLITE_OK;
        }
    }
    if (hasLower(file))
        return file->lower->pMethods->xCheckReservedLock(file->lower, result);
    return SQLITE_OK;
}

int protectShmMap(sqlite3_file* base, int region, int regionSize, int extend, void volatile** address)
{
    ProtectFile* file = asFile(base);
    FileState& state = *file->state;
    *address = nullptr;
    if (!state.isMain)
        return SQLITE_IOERR_SHMMAP;
    std::lock_guard<std::mutex> guard(state.group->mutex);
    Group& group = *state.group;
    if (!state.shmMapped) {
        state.shmMapped = true;
        ++group.shmUsers;
    }
    if (group.shmRegionSize == 0)
        group.shmRegionSize = regionSize;
    if (regionSize != group.shmRegionSize)
        return SQLITE_IOERR_SHMSIZE;
    if (static_cast<std::size_t>(region) >= group.shmRegions.size()) {
        if (!extend)
            return SQLITE_OK;
        while (group.shmRegions.size() <= static_cast<std::size_t>(region)) {
            auto memory = std::make_unique<char[]>(static_cast<std::size_t>(regionSize));  // zeroed
            group.shmRegions.push_back(std::move(memory));
        }
    }
    *address = group.shmRegions[static_cast<std::size_t>(region)].get();
    return SQLITE_OK;
}

int protectShmLock(sqlite3_file* base, int offset, int count, int flags)
{
    ProtectFile* file = asFile(base);
    FileState& state = *file->state;
    if (offset < 0 || count < 1 || offset + count > SQLITE_SHM_NLOCK)
        return SQLITE_IOERR_SHMLOCK;
    std::lock_guard<std::mutex> guard(state.group->mutex);
    Group& group = *state.group;
    if (flags & SQLITE_SHM_UNLOCK) {
        for (int i = offset; i < offset + count; ++i) {
            const unsigned bit = 1u << i;
            if ((flags & SQLITE_SHM_SHARED) && (state.shmSharedMask & bit)) {
                --group.shmShared[i];
                state.shmSharedMask &= ~bit;
            }
            if ((flags & SQLITE_SHM_EXCLUSIVE) && (state.shmExclusiveMask & bit)) {
                group.shmExclusive[i] = nullptr;
                state.shmExclusiveMask &= ~bit;
            }
        }
        return SQLITE_OK;
    }
    if (flags & SQLITE_SHM_SHARED) {
        for (int i = offset; i < offset + count; ++i) {
            if (group.shmExclusive[i] && group.shmExclusive[i] != file)
                return SQLITE_BUSY;
        }
        for (int i = offset; i < offset + count; ++i) {
            const unsigned bit = 1u << i;
            if (!(state.shmSharedMask & bit)) {
                ++group.shmShared[i];
                state.shmSharedMask |= bit;
            }
        }
        return SQLITE_OK;
    }
    for (int i = offset; i < offset + count; ++i) {
        const int ownShare = (state.shmSharedMask & (1u << i)) ? 1 : 0;
        if ((group.shmExclusive[i] && group.shmExclusive[i] != file) || group.shmShared[i] - ownShare > 0)
            return SQLITE_BUSY;
    }
    for (int i = offset; i < offset + count; ++i) {
        group.shmExclusive[i] = file;
        state.shmExclusiveMask |= 1u << i;
    }
    return SQLITE_OK;
}

int protectShmUnmap(sqlite3_file* base, int)
{
    ProtectFile* file = asFile(base);
    std::lock_guard<std::mutex> guard(file->state->group->mutex);
    unmapShm(file, *file->state->group);
    return SQLITE_OK;
}

void protectShmBarrier(sqlite3_file*) { std::atomic_thread_fence(std::memory_order_seq_cst); }

}  // namespace ostrell::protect
