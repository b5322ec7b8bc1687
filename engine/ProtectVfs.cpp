/*
 * Lets SQLite write to a database while the database, journal and WAL files on disk are only read.
 * RegisterProtectVfs() stacks a VFS on a lower one; protectOpen() then ties a file to a group and
 * to its overlay there, and installs the I/O methods. Writes, truncations and deletions change the
 * overlay in memory, and reads lay its extents over the disk bytes. The main file has to be opened
 * first, so that its journal and WAL find its group. The group's mutex covers the overlays, the
 * lock state and the guard that watches for changes by other programs.
 */
#include "engine/ProtectVfs.h"

#include "engine/ProtectFile.h"
#include "engine/VfsShim.h"
#include "engine/salvage/WalFrames.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ostrell {

using namespace protect;

namespace {

// Hands the main file's group's reading of its -wal to ProtectedWalFrames().
constexpr int kFcntlWalFrames = 0x4f535457;

// Reads [offset, offset + amount) of the file as it is below the overlay's extents.
int readBase(ProtectFile* file, const Overlay& overlay, char* out, sqlite3_int64 amount, sqlite3_int64 offset)
{
    // Disk bytes count only below lowerLimit; what lies above reads as zeros. With lowerLimit
    // 8192, a read of 8192 bytes at 4096 takes 4096 from disk and zeroes the other 4096. An offset
    // past the limit clamps to 0 and leaves the disk alone.
    const sqlite3_int64 fromDisk = std::clamp<sqlite3_int64>(overlay.lowerLimit - offset, 0, amount);
    if (fromDisk > 0) {
        if (!hasLower(file))
            std::memset(out, 0, static_cast<std::size_t>(fromDisk));
        else {
            // A short read is no error here: by SQLite's xRead contract the lower layer has zeroed
            // the rest of the buffer.
            const int rc = file->lower->pMethods->xRead(file->lower, out, static_cast<int>(fromDisk), offset);
            if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
                return rc;
        }
    }
    if (fromDisk < amount)
        std::memset(out + fromDisk, 0, static_cast<std::size_t>(amount - fromDisk));
    return SQLITE_OK;
}

// Switches a file from plain disk reads to the overlay, and must run before the first extent is
// stored. The disk size is taken once, as both the visible size and the limit of disk bytes. If it
// cannot be had, the overlay stays untouched and reads still go to the disk file.
int touch(ProtectFile* file, Overlay& overlay)
{
    if (overlay.touched)
        return SQLITE_OK;
    sqlite3_int64 size = 0;
    if (hasLower(file)) {
        const int rc = file->lower->pMethods->xFileSize(file->lower, &size);
        if (rc != SQLITE_OK)
            return rc;
    }
    overlay.touched = true;
    overlay.size = size;
    overlay.lowerLimit = size;
    return SQLITE_OK;
}

int protectClose(sqlite3_file* base);
int protectRead(sqlite3_file* base, void* buffer, int amount, sqlite3_int64 offset);
int readThrough(ProtectFile* file, void* buffer, int amount, sqlite3_int64 offset);
int protectWrite(sqlite3_file* base, const void* buffer, int amount, sqlite3_int64 offset);
int protectTruncate(sqlite3_file* base, sqlite3_int64 size);
// Nothing to flush: what was written lives in memory only.
int protectSync(sqlite3_file*, int) { return SQLITE_OK; }
int protectFileSize(sqlite3_file* base, sqlite3_int64* size);
int protectFileControl(sqlite3_file* base, int op, void* arg);
int protectSectorSize(sqlite3_file* base);
int protectDeviceCharacteristics(sqlite3_file* base);
int protectFetch(sqlite3_file*, sqlite3_int64, int, void** address)
{
    // Never hand out a mapping of the file: every read goes through the overlay.
    *address = nullptr;
    // SQLITE_OK with a null address makes SQLite fall back to xRead.
    return SQLITE_OK;
}
int protectUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// The entries go by position. Version 3 tells SQLite that both the shared memory methods and the
// fetch pair are there.
const sqlite3_io_methods kProtectIoMethods = {
    3,
    protectClose,
    protectRead,
    protectWrite,
    protectTruncate,
    protectSync,
    protectFileSize,
    protectLock,
    protectUnlock,
    protectCheckReservedLock,
    protectFileControl,
    protectSectorSize,
    protectDeviceCharacteristics,
    protectShmMap,
    protectShmLock,
    protectShmBarrier,
    protectShmUnmap,
    protectFetch,
    protectUnfetch,
};

// Gives up what this connection holds in the group, then closes the disk file. The overlay belongs
// to the group, so other connections keep seeing what was written through this one.
int protectClose(sqlite3_file* base)
{
    ProtectFile* file = asFile(base);
    FileState* state = file->state;
    {
        std::lock_guard<std::mutex> guard(state->group->mutex);
        if (state->isMain) {
            unmapShm(file, *state->group);
            if (state->lockLevel > SQLITE_LOCK_NONE) {
                Group& group = *state->group;
                if (group.exclusive == file)
                    group.exclusive = nullptr;
                if (group.pending == file)
                    group.pending = nullptr;
                if (group.reserved == file)
                    group.reserved = nullptr;
                // A connection counts once in sharedCount whatever its level, as the higher locks
                // are taken on top of the shared one. So one decrement is right for SHARED and for
                // EXCLUSIVE alike.
                --group.sharedCount;
            }
        }
    }
    int rc = SQLITE_OK;
    if (hasLower(file))
        rc = file->lower->pMethods->xClose(file->lower);
    // Must stay outside the block above: the state may hold the last reference to the group, and
    // the mutex would be destroyed while still locked.
    delete state;
    file->state = nullptr;
    file->base.pMethods = nullptr;
    return rc;
}

// Reads under the group's mutex and refuses with SQLITE_BUSY once the guard has seen a change,
// since pages from before and after it must not be mixed. The bytes may already be in the buffer
// when the second look fails; the return code is what tells the caller to drop them.
int protectRead(sqlite3_file* base, void* buffer, int amount, sqlite3_int64 offset)
{
    ProtectFile* file = asFile(base);
    std::lock_guard<std::mutex> guard(file->state->group->mutex);
    Group& group = *file->state->group;
    if (group.guard.changed)
        return SQLITE_BUSY;
    const int rc = readThrough(file, buffer, amount, offset);
    // Looked at after the read: a change that the bytes read could show is then visible.
    if (file->state->watched && group.guard.started) {
        group.guard.check(group.mainName);
        if (group.guard.changed)
            return SQLITE_BUSY;
        // Only a read that covers both bytes 18 and 19 can tell the format. One of 100 bytes at 0
        // does, and the numbers are at buffer + 18; one of 16 bytes at 24 does not.
        if (file->state->isMain && rc == SQLITE_OK && offset <= 18 && offset + amount >= 20)
            group.guard.noteFormatNumbers(static_cast<const unsigned char*>(buffer) + (18 - offset));
    }
    return rc;
}

// The bytes as the group sees them: the overlay over the disk file.
int readThrough(ProtectFile* file, void* buffer, int amount, sqlite3_int64 offset)
{
    // The caller holds the group's mutex. Until something is written the lower file answers alone,
    // its short reads included.
    Overlay& overlay = *file->state->overlay;
    if (!overlay.touched) {
        if (!hasLower(file)) {
            std::memset(buffer, 0, static_cast<std::size_t>(amount));
            return SQLITE_IOERR_SHORT_READ;
        }
        return file->lower->pMethods->xRead(file->lower, buffer, amount, offset);
    }
    char* out = static_cast<char*>(buffer);
    const sqlite3_int64 available = std::clamp<sqlite3_int64>(overlay.size - offset, 0, amount);
    const sqlite3_int64 end = offset + available;
    sqlite3_int64 position = offset;
    // upper_bound() finds the first extent that starts after the offset, so the one before it may
    // still cover the offset. For an extent of 50 bytes at 100, a read at 120 needs this step
    // back.
    auto it = overlay.extents.upper_bound(offset);
    if (it != overlay.extents.begin())
        --it;
    // Each turn fills either a gap or a piece of one extent, and relies on extents being sorted
    // and not overlapping. With size 300 and 50 bytes stored at 100, a read of 200 at 80 takes 20
    // bytes from the base, 50 from the extent and 130 from the base.
    while (position < end) {
        while (it != overlay.extents.end() && it->first + static_cast<sqlite3_int64>(it->second.size()) <= position)
            ++it;
        const sqlite3_int64 next = it == overlay.extents.end() ? end : std::min(end, it->first);
        if (position < next) {
            // A gap between extents: the file's own bytes.
            const int rc = readBase(file, overlay, out + (position - offset), next - position, position);
            if (rc != SQLITE_OK)
                return rc;
            position = next;
            continue;
        }
        const sqlite3_int64 length =
            std::min(end, it->first + static_cast<sqlite3_int64>(it->second.size())) - position;
        std::memcpy(out + (position - offset), it->second.data() + (position - it->first),
                    static_cast<std::size_t>(length));
        position += length;
    }
    // SQLite expects the missing tail zeroed along with the short read code. With size 300, a read
    // of 100 at 250 gives 50 bytes and 50 zeros.
    if (available < amount) {
        std::memset(out + available, 0, static_cast<std::size_t>(amount - available));
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int protectWrite(sqlite3_file* base, const void* buffer, int amount, sqlite3_int64 offset)
{
    ProtectFile* file = asFile(base);
    std::lock_guard<std::mutex> guard(file->state->group->mutex);
    Overlay& overlay = *file->state->overlay;
    if (const int rc = touch(file, overlay); rc != SQLITE_OK)
        return rc;
    const sqlite3_int64 end = offset + amount;
    // The old bytes have to go first: emplace() leaves an existing key as it is, so an extent
    // already starting at this offset would win over the new data.
    overlay.cut(offset, end);
    overlay.extents.emplace(offset, std::string(static_cast<const char*>(buffer), static_cast<std::size_t>(amount)));
    overlay.size = std::max(overlay.size, end);
    return SQLITE_OK;
}

int protectTruncate(sqlite3_file* base, sqlite3_int64 size)
{
    ProtectFile* file = asFile(base);
    std::lock_guard<std::mutex> guard(file->state->group->mutex);
    Overlay& overlay = *file->state->overlay;
    if (const int rc = touch(file, overlay); rc != SQLITE_OK)
        return rc;
    if (size < overlay.size) {
        overlay.cut(size, std::numeric_limits<sqlite3_int64>::max());
        // Keeps cut-off disk bytes from coming back when the file grows again. After a disk file
        // of 8192 bytes is truncated to 4096 and then written at 8192, bytes 4096 to 8191 read as
        // zeros. Growing by truncation moves the size alone.
        overlay.lowerLimit = std::min(overlay.lowerLimit, size);
    }
    overlay.size = size;
    return SQLITE_OK;
}

int protectFileSize(sqlite3_file* base, sqlite3_int64* size)
{
    ProtectFile* file = asFile(base);
    std::lock_guard<std::mutex> guard(file->state->group->mutex);
    const Overlay& overlay = *file->state->overlay;
    if (overlay.touched) {
        *size = overlay.size;
        return SQLITE_OK;
    }
    if (!hasLower(file)) {
        *size = 0;
        return SQLITE_OK;
    }
    return file->lower->pMethods->xFileSize(file->lower, size);
}

int protectFileControl(sqlite3_file* base, int op, void* arg)
{
    ProtectFile* file = asFile(base);
    switch (op) {
    case SQLITE_FCNTL_SIZE_HINT:
    case SQLITE_FCNTL_CHUNK_SIZE:
        // Would grow the file on disk.
        return SQLITE_OK;
    // Reports a mapping size of 0, in line with protectFetch().
    case SQLITE_FCNTL_MMAP_SIZE: *static_cast<sqlite3_int64*>(arg) = 0; return SQLITE_OK;
    // Hands out a copy made under the mutex, so the caller shares nothing with the group.
    // SQLITE_NOTFOUND until a valid WAL has been read for it.
    case kFcntlWalFrames: {
        std::lock_guard<std::mutex> guard(file->state->group->mutex);
        const Group& group = *file->state->group;
        if (!file->state->isMain || !group.wal)
            return SQLITE_NOTFOUND;
        *static_cast<salvage::WalFrames*>(arg) = *group.wal;
        return SQLITE_OK;
    }
    default: break;
    }
    if (!hasLower(file))
        return SQLITE_NOTFOUND;
    const int rc = file->lower->pMethods->xFileControl(file->lower, op, arg);
    if (op == SQLITE_FCNTL_VFSNAME && rc == SQLITE_OK) {
        // Puts this layer's name before the lower one's, as in "ostrell-protect/unix". The %z
        // frees the lower string once it has been copied.
        char** name = static_cast<char**>(arg);
        *name = sqlite3_mprintf("%s/%z", file->instance->name.c_str(), *name);
    }
    return rc;
}

int protectSectorSize(sqlite3_file* base)
{
    ProtectFile* file = asFile(base);
    return hasLower(file) ? file->lower->pMethods->xSectorSize(file->lower) : 4096;
}

int protectDeviceCharacteristics(sqlite3_file* base)
{
    ProtectFile* file = asFile(base);
    return hasLower(file) ? file->lower->pMethods->xDeviceCharacteristics(file->lower) : 0;
}

Instance* instanceOf(sqlite3_vfs* vfs) { return static_cast<Instance*>(vfs->pAppData); }

// Reads the -wal frame by frame as it is first opened. Where frames after a damaged one count that
// SQLite would stop before, the overlay serves SQLite the repaired WAL instead of the file's bytes.
// Whole frames are read, as SQLite's own WAL recovery reads them, so a codec below answers alike.
void readWal(ProtectFile* file, Group& group, Overlay& overlay)
{
    sqlite3_int64 size = 0;
    if (file->lower->pMethods->xFileSize(file->lower, &size) != SQLITE_OK)
        return;
    // Goes straight to the lower file: protectOpen() already holds the group's mutex, which
    // protectRead() would lock again, and the file has no state yet. A short read counts as a
    // failure.
    const salvage::WalRead read = [file](std::int64_t offset, std::size_t amount, unsigned char* out) {
        return file->lower->pMethods->xRead(file->lower, out, static_cast<int>(amount), offset) == SQLITE_OK;
    };
    salvage::WalFrames wal = salvage::ReadWalFrames(size, read);
    if (!wal.valid)
        return;
    if (wal.needsRepair()) {
        std::string repaired = salvage::RepairedWal(wal, read);
        if (!repaired.empty()) {
            overlay.clear();
            // The size is taken before the string is moved away. When no repaired WAL comes back,
            // the overlay is left alone and SQLite reads the file's own bytes.
            overlay.size = static_cast<sqlite3_int64>(repaired.size());
            overlay.extents.emplace(0, std::move(repaired));
        }
    }
    group.wal = std::move(wal);
}

int protectOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* base, int flags, int* outFlags)
{
    Instance* instance = instanceOf(vfs);
    sqlite3_vfs* lowerVfs = instance->lower;
    constexpr int kKept = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_SUPER_JOURNAL;
    // These files get the lower layer's own methods, so later calls on them bypass this one.
    if (!name || !(flags & kKept)) {
        // Temporary files are none of the input's business.
        return lowerVfs->xOpen(lowerVfs, name, base, flags, outFlags);
    }

    ProtectFile* file = asFile(base);
    // Leaves pMethods null until the open has succeeded. SQLite calls xClose on a failed open if
    // it is set, and protectClose() needs a state. The lower file's object lies right behind this
    // one, in the room that szOsFile asks for.
    std::memset(file, 0, sizeof(ProtectFile));
    file->instance = instance;
    file->lower = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(ProtectFile));
    file->lower->pMethods = nullptr;

    const std::string fileName = name;
    const bool isMain = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    std::shared_ptr<Group> group;
    if (isMain)
        group = instance->groupOfMain(fileName);
    else if (!(flags & SQLITE_OPEN_SUPER_JOURNAL))
        group = instance->findGroup(fileName);
    if (!group)
        group = std::make_shared<Group>();  // a file of its own, in memory only

    // The disk file is only ever read.
    const int lowerFlags =
        (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_DELETEONCLOSE))
        | SQLITE_OPEN_READONLY;

    std::lock_guard<std::mutex> guard(group->mutex);
    auto found = group->files.find(fileName);
    // Has to be known before files[fileName] below, which creates the entry. A file deleted in the
    // overlay stays gone, even if still on disk, until it is opened with SQLITE_OPEN_CREATE.
    const bool known = found != group->files.end();
    if (known && !found->second.exists && !(flags & SQLITE_OPEN_CREATE))
        return SQLITE_CANTOPEN;

    int rc = SQLITE_CANTOPEN;
    if (!(flags & SQLITE_OPEN_SUPER_JOURNAL)) {
        int lowerOutFlags = 0;
        rc = lowerVfs->xOpen(lowerVfs, name, file->lower, lowerFlags, &lowerOutFlags);
        if (rc != SQLITE_OK) {
            if (file->lower->pMethods)
                file->lower->pMethods->xClose(file->lower);
            file->lower->pMethods = nullptr;
        }
    }
    // A journal or WAL may begin in memory without a disk file; a main file may not, unless the
    // group already has it. Returning here leaves no entry behind for a failed open.
    if (rc != SQLITE_OK && (isMain || !(flags & SQLITE_OPEN_CREATE)) && !(known && found->second.exists))
        return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;

    Overlay& overlay = group->files[fileName];
    if (!known) {
        if (rc != SQLITE_OK)
            overlay.clear();  // a new file that exists only here
    } else if (!overlay.exists) {
        // Created anew after a deletion: it must start empty, not with the old bytes still on
        // disk. An overlay that exists and was written to matches none of these branches and keeps
        // its content.
        overlay.clear();
        overlay.exists = true;
    } else if (!overlay.touched && rc != SQLITE_OK) {
        overlay.clear();
    }

    // Done at the WAL's first open in the group only, before SQLite reads it. Later, the overlay
    // may hold frames of our own.
    if ((flags & SQLITE_OPEN_WAL) && !known && rc == SQLITE_OK && !group->mainName.empty() && !group->wal)
        readWal(file, *group, overlay);

    auto* state = new FileState;
    // This reference keeps the group alive, and with it the overlay that the next line points to.
    state->group = group;
    state->overlay = &overlay;
    state->isMain = isMain;
    state->watched = isMain || (flags & SQLITE_OPEN_WAL) != 0;
    file->state = state;
    file->base.pMethods = &kProtectIoMethods;
    if (outFlags)
        *outFlags = flags;
    return SQLITE_OK;
}

int protectDelete(sqlite3_vfs* vfs, const char* name, int)
{
    // Nothing is ever deleted on disk: the file only disappears from the overlay.
    if (!name)
        return SQLITE_OK;
    const std::string fileName = name;
    std::shared_ptr<Group> group = instanceOf(vfs)->findGroup(fileName);
    if (!group)
        return SQLITE_OK;
    std::lock_guard<std::mutex> guard(group->mutex);
    Overlay& overlay = group->files[fileName];
    overlay.clear();
    // The entry is marked, not erased: open files may still point to it, and it is what hides the
    // disk file from later opens.
    overlay.exists = false;
    return SQLITE_OK;
}

int protectAccess(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    Instance* instance = instanceOf(vfs);
    if (name) {
        if (std::shared_ptr<Group> group = instance->findGroup(name)) {
            std::lock_guard<std::mutex> guard(group->mutex);
            auto it = group->files.find(name);
            if (it != group->files.end() && it->second.touched) {
                const Overlay& overlay = it->second;
                // As the disk layer answers: an empty file counts as missing.
                *result = overlay.exists && (flags != SQLITE_ACCESS_EXISTS || overlay.size > 0);
                return SQLITE_OK;
            }
        }
    }
    return instance->lower->xAccess(instance->lower, name, flags, result);
}

sqlite3_vfs* lowerOf(sqlite3_vfs* vfs) { return instanceOf(vfs)->lower; }

}  // namespace

// False for a null connection, a main database that is not on this layer, or one with no WAL read
// yet.
bool ProtectedWalFrames(sqlite3* db, salvage::WalFrames& out)
{
    return db && sqlite3_file_control(db, "main", kFcntlWalFrames, &out) == SQLITE_OK;
}

const char* RegisterProtectVfs(const char* lowerVfsName)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Instance>> instances;  // by lower VFS name; never freed

    sqlite3_vfs* lower = sqlite3_vfs_find(lowerVfsName);
    if (!lower)
        return nullptr;
    std::lock_guard<std::mutex> guard(mutex);
    // Keyed by the lower VFS's real name, so a null argument and the default's own name share one
    // instance.
    std::unique_ptr<Instance>& slot = instances[lower->zName];
    if (slot)
        return slot->name.c_str();

    auto instance = std::make_unique<Instance>();
    instance->lower = lower;
    // The default VFS gives "ostrell-protect"; any other has its name appended, which keeps the
    // registered names apart.
    instance->name = lower == sqlite3_vfs_find(nullptr) ? std::string("ostrell-protect")
                                                        : std::string("ostrell-protect-") + lower->zName;
    sqlite3_vfs& vfs = instance->vfs;
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(sizeof(ProtectFile)) + lower->szOsFile;
    vfs.mxPathname = lower->mxPathname;
    // SQLite keeps the pointers to the VFS and its name, so the instance must stay where it is and
    // its name must not change.
    vfs.zName = instance->name.c_str();
    vfs.pAppData = instance.get();
    // Comes before the three assignments below, so that the layer's own methods prevail.
    detail::VfsPassThrough<lowerOf>::fill(vfs);
    vfs.xOpen = protectOpen;
    vfs.xDelete = protectDelete;
    vfs.xAccess = protectAccess;
    // The 0 leaves the default VFS as it was: only connections that ask for this one by name use
    // it.
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) {
        instances.erase(lower->zName);
        return nullptr;
    }
    slot = std::move(instance);
    return slot->name.c_str();
}

}  // namespace ostrell
