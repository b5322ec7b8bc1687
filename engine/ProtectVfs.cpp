#include "engine/ProtectVfs.h"

#include "engine/VfsShim.h"
#include "engine/salvage/WalFrames.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ostrell {

namespace {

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

// Where SQLite's unix file layer puts its locks: those of the database file at the 1 GiB mark,
// those of a WAL's shared memory (-shm) after its header, the read marks from the fourth on.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kReservedByte = kPendingByte + 1;
constexpr off_t kSharedFirst = kPendingByte + 2;
constexpr off_t kSharedSize = 510;
constexpr off_t kShmLockBase = (22 + SQLITE_SHM_NLOCK) * 4;
constexpr off_t kWalReadLock0 = kShmLockBase + 3;
constexpr int kWalReaders = SQLITE_SHM_NLOCK - 3;
constexpr std::size_t kWalHeaderSize = 32;
// Hands the main file's group's reading of its -wal to ProtectedWalFrames().
constexpr int kFcntlWalFrames = 0x4f535457;

// A byte range lock owned by the open file description (Linux OFD locks). Unlike the process-wide
// locks of F_SETLK, closing another descriptor of the file does not drop it, and it meets the
// locks of other connections of this process as it meets those of other processes.
bool setLock(int fd, short type, off_t start, off_t length)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return true;
    if (errno != EINVAL)
        return false;
#endif
    return ::fcntl(fd, F_SETLK, &lock) == 0;
}

// Whether someone else holds a write lock on the range.
bool writeLockedElsewhere(int fd, off_t start, off_t length)
{
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
#ifdef F_OFD_GETLK
    if (::fcntl(fd, F_OFD_GETLK, &lock) == 0)
        return lock.l_type != F_UNLCK;
#endif
    return ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// What the view of the group was built from: the main file as it was, and the WAL's header
// (empty when there was no WAL with frames). A checkpoint changes the former, a WAL started over
// the latter.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    std::string walHeader;

    // The WAL's header is read only `withWal`.
    static FileIdentity of(const std::string& mainName, bool withWal)
    {
        FileIdentity identity;
        struct stat status {};
        if (::stat(mainName.c_str(), &status) == 0) {
            identity.exists = true;
            identity.device = status.st_dev;
            identity.inode = status.st_ino;
            identity.size = status.st_size;
            identity.modified = status.st_mtim;
        }
        const int wal = withWal ? ::open((mainName + "-wal").c_str(), O_RDONLY | O_CLOEXEC) : -1;
        if (wal >= 0) {
            std::string header(kWalHeaderSize, '\0');
            if (::pread(wal, header.data(), header.size(), 0) == static_cast<ssize_t>(header.size()))
                identity.walHeader = std::move(header);
            ::close(wal);
        }
        return identity;
    }

    // Whether a view built from `this` is still a view of the files as they are now (`now`, its
    // WAL header compared when `withWal`). Frames appended to the WAL change nothing the view reads.
    bool stillHolds(const FileIdentity& now, bool withWal) const
    {
        const bool sameMain = exists == now.exists && device == now.device && inode == now.inode && size == now.size
                              && modified.tv_sec == now.modified.tv_sec && modified.tv_nsec == now.modified.tv_nsec;
        return sameMain && (!withWal || walHeader.empty() || walHeader == now.walHeader);
    }
};

// Holds what a reader holds so that other programs cannot change what the group reads, without
// writing a byte: a shared lock on the main file (no rollback-mode commit, no switch of journal
// mode) and, where another program has the WAL open, the first read mark and one more in its
// -shm (no checkpoint copies frames into the main file, none starts the WAL over). Where there is
// no -shm to lock yet (a WAL database no program has open), it watches instead: from the moment
// the files changed, every read and every new lock of the group fails with SQLITE_BUSY.
struct Guard {
    bool started = false;
    bool held = false;     // the locks alone keep the files as they were
    bool changed = false;  // for good: the view may mix two states
    int mainFd = -1;
    int shmFd = -1;
    FileIdentity identity;

    Guard() = default;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard()
    {
        if (shmFd >= 0)
            ::close(shmFd);
        if (mainFd >= 0)
            ::close(mainFd);
    }

    // Takes the locks at the group's first read. SQLITE_BUSY while a writer holds the file.
    int start(const std::string& mainName)
    {
        if (mainFd < 0)
            mainFd = ::open(mainName.c_str(), O_RDONLY | O_CLOEXEC);
        if (mainFd >= 0) {
            // As SQLite does: the pending byte first, so that a writer waiting for its exclusive
            // lock is not starved, and none while a writer has started a transaction.
            if (!setLock(mainFd, F_RDLCK, kPendingByte, 1))
                return SQLITE_BUSY;
            const bool locked =
                !writeLockedElsewhere(mainFd, kReservedByte, 1) && setLock(mainFd, F_RDLCK, kSharedFirst, kSharedSize);
            setLock(mainFd, F_UNLCK, kPendingByte, 1);
            if (!locked)
                return SQLITE_BUSY;
            if (lockShm(mainName) == SQLITE_BUSY) {
                setLock(mainFd, F_UNLCK, kSharedFirst, kSharedSize);
                return SQLITE_BUSY;
            }
        }
        identity = FileIdentity::of(mainName, true);
        held = mainFd >= 0 && (shmFd >= 0 || (!mayUseWal() && identity.walHeader.empty()));
        started = true;
        return SQLITE_OK;
    }

    bool holdsMainFile() const { return started && mainFd >= 0; }

    // Between the first read and now, were the files changed? Once locks hold them, no more
    // looking is needed. Only a program that has the -shm can write the WAL (one in exclusive
    // locking mode would need the main file, which is held), so while there is none the main file
    // alone is looked at: two calls of stat() per read.
    void check(const std::string& mainName)
    {
        if (held || changed)
            return;
        struct stat status {};
        const bool shmExists = ::stat((mainName + "-shm").c_str(), &status) == 0;
        const bool nowLocked = shmExists && mainFd >= 0 && lockShm(mainName) == SQLITE_OK && shmFd >= 0;
        if (!identity.stillHolds(FileIdentity::of(mainName, shmExists), shmExists)) {
            changed = true;
            return;
        }
        held = nowLocked;
    }

    // The file format numbers (header bytes 18 and 19) as a read through the shims below gave
    // them, an encrypted header decrypted: a database in rollback mode is held by the shared lock
    // alone, as start() finds for a header in clear, and needs no more looking at per read.
    void noteFormatNumbers(const unsigned char* versions)
    {
        if (started && !held && !changed && mainFd >= 0 && identity.walHeader.empty())
            held = versions[0] == 1 && versions[1] == 1;
    }

private:
    // A database in WAL mode (file format numbers 2) can be checkpointed into by a program that
    // opens it while we read; one in rollback mode cannot, as long as the shared lock is held.
    // An encrypted header reads as neither.
    bool mayUseWal() const
    {
        unsigned char versions[2] = {};
        if (::pread(mainFd, versions, sizeof versions, 18) != static_cast<ssize_t>(sizeof versions))
            return false;  // empty or tiny: no database that a WAL could belong to yet
        return !(versions[0] == 1 && versions[1] == 1);
    }

    // Read locks in an existing -shm, as a reader of the WAL takes them. SQLITE_OK also when there
    // is no -shm (shmFd stays -1); SQLITE_BUSY when a checkpoint or a recovery is under way.
    int lockShm(const std::string& mainName)
    {
        const int fd = ::open((mainName + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return SQLITE_OK;
        if (setLock(fd, F_RDLCK, kWalReadLock0, 1)) {
            for (int reader = 1; reader < kWalReaders; ++reader) {
                if (setLock(fd, F_RDLCK, kWalReadLock0 + reader, 1)) {
                    shmFd = fd;
                    return SQLITE_OK;
                }
            }
        }
        ::close(fd);
        return SQLITE_BUSY;
    }
};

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

bool hasLower(const ProtectFile* file) { return file->lower->pMethods != nullptr; }

// Reads [offset, offset + amount) of the file as it is below the overlay's extents.
int readBase(ProtectFile* file, const Overlay& overlay, char* out, sqlite3_int64 amount, sqlite3_int64 offset)
{
    const sqlite3_int64 fromDisk = std::clamp<sqlite3_int64>(overlay.lowerLimit - offset, 0, amount);
    if (fromDisk > 0) {
        if (!hasLower(file))
            std::memset(out, 0, static_cast<std::size_t>(fromDisk));
        else {
            const int rc = file->lower->pMethods->xRead(file->lower, out, static_cast<int>(fromDisk), offset);
            if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
                return rc;
        }
    }
    if (fromDisk < amount)
        std::memset(out + fromDisk, 0, static_cast<std::size_t>(amount - fromDisk));
    return SQLITE_OK;
}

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
int protectSync(sqlite3_file*, int) { return SQLITE_OK; }
int protectFileSize(sqlite3_file* base, sqlite3_int64* size);
int protectLock(sqlite3_file* base, int level);
int protectUnlock(sqlite3_file* base, int level);
int protectCheckReservedLock(sqlite3_file* base, int* result);
int protectFileControl(sqlite3_file* base, int op, void* arg);
int protectSectorSize(sqlite3_file* base);
int protectDeviceCharacteristics(sqlite3_file* base);
int protectShmMap(sqlite3_file* base, int region, int regionSize, int extend, void volatile** address);
int protectShmLock(sqlite3_file* base, int offset, int count, int flags);
void protectShmBarrier(sqlite3_file*) { std::atomic_thread_fence(std::memory_order_seq_cst); }
int protectShmUnmap(sqlite3_file* base, int deleteFlag);
int protectFetch(sqlite3_file*, sqlite3_int64, int, void** address)
{
    // Never hand out a mapping of the file: every read goes through the overlay.
    *address = nullptr;
    return SQLITE_OK;
}
int protectUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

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

ProtectFile* asFile(sqlite3_file* base) { return reinterpret_cast<ProtectFile*>(base); }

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
                --group.sharedCount;
            }
        }
    }
    int rc = SQLITE_OK;
    if (hasLower(file))
        rc = file->lower->pMethods->xClose(file->lower);
    delete state;
    file->state = nullptr;
    file->base.pMethods = nullptr;
    return rc;
}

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
        if (file->state->isMain && rc == SQLITE_OK && offset <= 18 && offset + amount >= 20)
            group.guard.noteFormatNumbers(static_cast<const unsigned char*>(buffer) + (18 - offset));
    }
    return rc;
}

// The bytes as the group sees them: the overlay over the disk file.
int readThrough(ProtectFile* file, void* buffer, int amount, sqlite3_int64 offset)
{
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
    auto it = overlay.extents.upper_bound(offset);
    if (it != overlay.extents.begin())
        --it;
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

int protectFileControl(sqlite3_file* base, int op, void* arg)
{
    ProtectFile* file = asFile(base);
    switch (op) {
    case SQLITE_FCNTL_SIZE_HINT:
    case SQLITE_FCNTL_CHUNK_SIZE:
        // Would grow the file on disk.
        return SQLITE_OK;
    case SQLITE_FCNTL_MMAP_SIZE: *static_cast<sqlite3_int64*>(arg) = 0; return SQLITE_OK;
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

Instance* instanceOf(sqlite3_vfs* vfs) { return static_cast<Instance*>(vfs->pAppData); }

// Reads the -wal frame by frame as it is first opened. Where frames after a damaged one count that
// SQLite would stop before, the overlay serves SQLite the repaired WAL instead of the file's bytes.
// Whole frames are read, as SQLite's own WAL recovery reads them, so a codec below answers alike.
void readWal(ProtectFile* file, Group& group, Overlay& overlay)
{
    sqlite3_int64 size = 0;
    if (file->lower->pMethods->xFileSize(file->lower, &size) != SQLITE_OK)
        return;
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
    if (!name || !(flags & kKept)) {
        // Temporary files are none of the input's business.
        return lowerVfs->xOpen(lowerVfs, name, base, flags, outFlags);
    }

    ProtectFile* file = asFile(base);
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
    if (rc != SQLITE_OK && (isMain || !(flags & SQLITE_OPEN_CREATE)) && !(known && found->second.exists))
        return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;

    Overlay& overlay = group->files[fileName];
    if (!known) {
        if (rc != SQLITE_OK)
            overlay.clear();  // a new file that exists only here
    } else if (!overlay.exists) {
        overlay.clear();
        overlay.exists = true;
    } else if (!overlay.touched && rc != SQLITE_OK) {
        overlay.clear();
    }

    if ((flags & SQLITE_OPEN_WAL) && !known && rc == SQLITE_OK && !group->mainName.empty() && !group->wal)
        readWal(file, *group, overlay);

    auto* state = new FileState;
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
    std::unique_ptr<Instance>& slot = instances[lower->zName];
    if (slot)
        return slot->name.c_str();

    auto instance = std::make_unique<Instance>();
    instance->lower = lower;
    instance->name = lower == sqlite3_vfs_find(nullptr) ? std::string("ostrell-protect")
                                                        : std::string("ostrell-protect-") + lower->zName;
    sqlite3_vfs& vfs = instance->vfs;
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(sizeof(ProtectFile)) + lower->szOsFile;
    vfs.mxPathname = lower->mxPathname;
    vfs.zName = instance->name.c_str();
    vfs.pAppData = instance.get();
    detail::VfsPassThrough<lowerOf>::fill(vfs);
    vfs.xOpen = protectOpen;
    vfs.xDelete = protectDelete;
    vfs.xAccess = protectAccess;
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) {
        instances.erase(lower->zName);
        return nullptr;
    }
    slot = std::move(instance);
    return slot->name.c_str();
}

}  // namespace ostrell
