// What keeps other programs from changing the files the protecting layer reads, without writing a
// byte: byte range locks where SQLite's unix file layer puts them, and a watch on the files where
// there is nothing to lock yet. Private to the layer.
#pragma once

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace ostrell::protect {

// Where SQLite's unix file layer puts its locks: those of the database file at the 1 GiB mark,
// those of a WAL's shared memory (-shm) after its header, the read marks from the fourth on.
inline constexpr off_t kPendingByte = 0x40000000;
inline constexpr off_t kReservedByte = kPendingByte + 1;
inline constexpr off_t kSharedFirst = kPendingByte + 2;
inline constexpr off_t kSharedSize = 510;
inline constexpr off_t kShmLockBase = (22 + SQLITE_SHM_NLOCK) * 4;
inline constexpr off_t kWalReadLock0 = kShmLockBase + 3;
inline constexpr int kWalReaders = SQLITE_SHM_NLOCK - 3;
inline constexpr std::size_t kWalHeaderSize = 32;

// A byte range lock owned by the open file description (Linux OFD locks). Unlike the process-wide
// locks of F_SETLK, closing another descriptor of the file does not drop it, and it meets the
// locks of other connections of this process as it meets those of other processes.
inline bool setLock(int fd, short type, off_t start, off_t length)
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
inline bool writeLockedElsewhere(int fd, off_t start, off_t length)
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

}  // namespace ostrell::protect
