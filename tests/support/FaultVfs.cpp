/*
 * Puts a SQLite VFS over the default one and makes reads, writes or syncs of one chosen database's
 * files fail on demand. install() registers it once per process; from then on xOpen tags each file
 * with its role and the database it belongs to. xRead, xWrite and xSync ask decide() first and
 * reach the lower file only when it returns SQLITE_OK. decide() counts the call and checks it
 * against the armed Fault in state(), which FaultInjection replaces and reads under the same
 * mutex. Registration has to come before the codec layer's, otherwise install() refuses.
 */
#include "FaultVfs.h"

#include "engine/VfsShim.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>

namespace ostrell::test {
namespace fs = std::filesystem;

namespace {

constexpr const char* kVfsName = "ostrell-test-faults";
// The codec layer's registered name: if it exists before this layer, it already wraps another.
constexpr const char* kCodecVfsName = "ostrell-codec";

// Other covers files that are never counted or failed, such as temporary ones; their handles carry
// no path.
enum class Role { Other, Main, Journal, Wal };

// Both the armed path and the opened names pass through here, so two spellings of one file compare
// equal as strings. weakly_canonical also accepts a file that does not exist yet; on an error the
// path is used as given.
std::string canonicalPath(const fs::path& path)
{
    std::error_code error;
    fs::path result = fs::weakly_canonical(fs::absolute(path, error), error);
    return (error ? path : result).string();
}

// What is armed, and what the armed database's files have seen since. Read and written under the
// mutex: the run reads its input on a thread of its own.
struct State {
    std::mutex mutex;
    Fault fault;
    std::string database;  // canonical path of fault.database
    int fired = 0;
    std::int64_t bytesWritten = 0;
    // The indexes follow the order of the enumerators: calls[1][2] counts the syncs of the
    // journal.
    std::array<std::array<int, 3>, 3> calls{};  // [FaultFile][FaultOp]
};

State& state()
{
    static State s;
    return s;
}

// The handle SQLite sees. `base` must stay the first member, because SQLite's sqlite3_file pointer
// is cast to this struct and back. The lower layer's file lies directly behind it in the same
// block. SQLite supplies raw memory and runs no constructor or destructor, so the path is a
// pointer that xOpen allocates and xClose deletes.
struct FaultFileHandle {
    sqlite3_file base;
    sqlite3_file* lower;
    Role role;
    std::string* path;  // canonical path of the main database file this file belongs to
};

FaultFileHandle* asFault(sqlite3_file* file) { return reinterpret_cast<FaultFileHandle*>(file); }
sqlite3_file* lowerOf(sqlite3_file* file) { return asFault(file)->lower; }
using FilePassThrough = detail::FilePassThrough<lowerOf>;

// SQLite keeps a pointer to the registered struct, so it has to live as long as the process. Its
// pAppData holds the VFS underneath.
sqlite3_vfs gVfs{};
sqlite3_vfs* lowerVfs() { return static_cast<sqlite3_vfs*>(gVfs.pAppData); }
sqlite3_vfs* lowerOf(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

FaultFile toFaultFile(Role role)
{
    // Role::Other would come out as Main here, but decide() returns before it asks for such a
    // file.
    return role == Role::Journal ? FaultFile::Journal : role == Role::Wal ? FaultFile::Wal : FaultFile::Main;
}

// Counts the call and says which error code it must end with (SQLITE_OK: none).
int decide(sqlite3_file* file, FaultOp op, sqlite3_int64 offset, int amount)
{
    FaultFileHandle* f = asFault(file);
    // This test must stay ahead of the path comparison: a file with this role has a null path.
    if (f->role == Role::Other)
        return SQLITE_OK;
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Calls on other databases leave before the counting, so the counters describe the armed
    // database alone.
    if (s.fault.kind == Fault::Kind::None || *f->path != s.database)
        return SQLITE_OK;
    const FaultFile which = toFaultFile(f->role);
    // The current call is included in the count, whether it goes on to fail or not. With nth = 3,
    // two calls pass and the third and all later ones fail.
    const int count = ++s.calls[static_cast<int>(which)][static_cast<int>(op)];
    int code = SQLITE_OK;
    switch (s.fault.kind) {
    case Fault::Kind::FailWrite:
        if (op == FaultOp::Write && which == s.fault.file && count >= s.fault.nth)
            code = SQLITE_IOERR_WRITE;
        break;
    case Fault::Kind::FailSync:
        if (op == FaultOp::Sync && which == s.fault.file && count >= s.fault.nth)
            code = SQLITE_IOERR_FSYNC;
        break;
    case Fault::Kind::Full:
        if (op == FaultOp::Write) {
            // With 2 pages of 4096 the room is 8192 bytes: two page writes fit exactly, and the
            // third would make 12288 and fails. A refused write adds nothing, so a smaller one may
            // still fit afterwards. Writing the same page twice uses room twice.
            if (s.bytesWritten + amount > s.fault.pages * s.fault.pageSize)
                code = SQLITE_FULL;
            else
                s.bytesWritten += amount;
        }
        break;
    case Fault::Kind::FailRead: {
        // Page 3 of 4096 bytes starts at 8192. A read fails when its range overlaps the page: 100
        // bytes at 8192 do, while 4096 bytes at 4096 end exactly where the page begins and pass.
        const sqlite3_int64 pageStart = (s.fault.pages - 1) * s.fault.pageSize;
        if (op == FaultOp::Read && which == FaultFile::Main && offset < pageStart + s.fault.pageSize
            && offset + amount > pageStart)
            code = SQLITE_IOERR_READ;
        break;
    }
    case Fault::Kind::None: break;
    }
    if (code != SQLITE_OK)
        ++s.fired;
    return code;
}

// ---- file methods: the three that can fail; the rest pass through ----

int xClose(sqlite3_file* file)
{
    FaultFileHandle* f = asFault(file);
    // The lower file has no methods when it was never opened, and then there is nothing to close.
    // The path is deleted whatever the lower close returns.
    const int rc = f->lower->pMethods ? f->lower->pMethods->xClose(f->lower) : SQLITE_OK;
    delete f->path;
    f->path = nullptr;
    return rc;
}

int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    // A failing read returns before the lower layer is called, so the buffer is left as it was.
    if (const int code = decide(file, FaultOp::Read, offset, amount))
        return code;
    return FilePassThrough::xRead(file, buffer, amount, offset);
}

int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (const int code = decide(file, FaultOp::Write, offset, amount))
        return code;
    return FilePassThrough::xWrite(file, buffer, amount, offset);
}

int xSync(sqlite3_file* file, int flags)
{
    // A sync has no range; decide() looks at offset and amount only for reads and writes.
    if (const int code = decide(file, FaultOp::Sync, 0, 0))
        return code;
    return FilePassThrough::xSync(file, flags);
}

// Version 2: no xFetch, so memory mapping never reads past the faults.
const sqlite3_io_methods kIoMethods = {
    2,                                       /* iVersion */
    xClose,                                  /* xClose */
    xRead,                                   /* xRead */
    xWrite,                                  /* xWrite */
    FilePassThrough::xTruncate,              /* xTruncate */
    xSync,                                   /* xSync */
    FilePassThrough::xFileSize,              /* xFileSize */
    FilePassThrough::xLock,                  /* xLock */
    FilePassThrough::xUnlock,                /* xUnlock */
    FilePassThrough::xCheckReservedLock,     /* xCheckReservedLock */
    FilePassThrough::xFileControl,           /* xFileControl */
    FilePassThrough::xSectorSize,            /* xSectorSize */
    FilePassThrough::xDeviceCharacteristics, /* xDeviceCharacteristics */
    FilePassThrough::xShmMap,                /* xShmMap */
    FilePassThrough::xShmLock,               /* xShmLock */
    FilePassThrough::xShmBarrier,            /* xShmBarrier */
    FilePassThrough::xShmUnmap,              /* xShmUnmap */
    nullptr,                                 /* xFetch */
    nullptr,                                 /* xUnfetch */
};

// The main file a database, journal or -wal file belongs to.
std::string databaseOf(const char* name, Role role)
{
    std::string path(name);
    // "a.db-journal" gives "a.db". A main file has no suffix to remove, and a name that consists
    // of the suffix alone is kept whole.
    const std::string suffix = role == Role::Journal ? "-journal" : role == Role::Wal ? "-wal" : "";
    if (!suffix.empty() && path.size() > suffix.size()
        && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        path.erase(path.size() - suffix.size());
    return canonicalPath(path);
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* lower = lowerVfs();
    FaultFileHandle* f = asFault(file);
    // The block arrives uninitialized. Zeroing it makes both method pointers null, which xClose
    // and the early return below rely on.
    std::memset(f, 0, sizeof *f);
    // The lower file begins right after this struct; install() adds the lower szOsFile to the size
    // so that it fits.
    f->lower = reinterpret_cast<sqlite3_file*>(f + 1);
    // SQLite passes a null name for a temporary file, which belongs to no database a fault could
    // name.
    f->role = !name                                ? Role::Other
              : (flags & SQLITE_OPEN_MAIN_DB)      ? Role::Main
              : (flags & SQLITE_OPEN_MAIN_JOURNAL) ? Role::Journal
              : (flags & SQLITE_OPEN_WAL)          ? Role::Wal
                                                   : Role::Other;
    if (f->role != Role::Other) {
        // Allocated before the lower open, so that running out of memory leaves no open file
        // behind.
        f->path = new (std::nothrow) std::string(databaseOf(name, f->role));
        if (!f->path)
            return SQLITE_NOMEM;
    }
    const int rc = lower->xOpen(lower, name, f->lower, flags, outFlags);
    if (rc != SQLITE_OK) {
        delete f->path;
        f->path = nullptr;
        // SQLite calls xClose after a failed open if the methods are set. They stay null, which is
        // why the path is deleted here.
        f->base.pMethods = nullptr;
        return rc;
    }
    f->base.pMethods = &kIoMethods;
    return SQLITE_OK;
}

struct Installation {
    bool ok = false;
    std::string why;
};

const Installation& install()
{
    // The lambda runs once, at the first call, even with several threads. A failure is kept as
    // well: later callers get the same answer and no second attempt is made.
    static const Installation installation = [] {
        Installation result;
        if (sqlite3_initialize() != SQLITE_OK) {
            result.why = "SQLite did not initialize";
            return result;
        }
        if (sqlite3_vfs_find(kCodecVfsName)) {
            result.why = "the codec's file layer was registered first: the fault layer must be installed before "
                         "any connection is opened";
            return result;
        }
        sqlite3_vfs* lower = sqlite3_vfs_find(nullptr);
        // This layer announces version 2, whose added time method needs a counterpart below.
        if (!lower || lower->iVersion < 2) {
            result.why = "no default file layer of version 2 or later to stand on";
            return result;
        }
        gVfs.iVersion = 2;
        // SQLite allocates this many bytes for each file it opens: the handle first, then the
        // lower layer's own file.
        gVfs.szOsFile = static_cast<int>(sizeof(FaultFileHandle)) + lower->szOsFile;
        gVfs.mxPathname = lower->mxPathname;
        gVfs.zName = kVfsName;
        gVfs.pAppData = lower;
        // Every VFS method passes through; only the files it opens count and fail.
        detail::VfsPassThrough<lowerOf>::fill(gVfs);
        // Comes after fill(), so that this xOpen is the one that stays.
        gVfs.xOpen = xOpen;
        // The 1 makes the layer the default, so connections that name no VFS go through it.
        if (sqlite3_vfs_register(&gVfs, 1) != SQLITE_OK) {
            result.why = "SQLite refused to register the fault layer";
            return result;
        }
        result.ok = true;
        return result;
    }();
    return installation;
}

}  // namespace

Fault Fault::failWrite(const fs::path& database, FaultFile file, int nth)
{
    Fault fault;
    fault.kind = Kind::FailWrite;
    fault.database = database;
    fault.file = file;
    fault.nth = nth;
    return fault;
}

Fault Fault::failSync(const fs::path& database, FaultFile file, int nth)
{
    // The fields are those of a failing write; only the kind differs.
    Fault fault = failWrite(database, file, nth);
    fault.kind = Kind::FailSync;
    return fault;
}

Fault Fault::fullAfterPages(const fs::path& database, std::int64_t pages, int pageSize)
{
    Fault fault;
    fault.kind = Kind::Full;
    fault.database = database;
    fault.pages = pages;
    fault.pageSize = pageSize;
    return fault;
}

Fault Fault::failReadOfPage(const fs::path& database, std::int64_t page, int pageSize)
{
    // For this kind `pages` holds the number of the unreadable page, not an amount of room.
    Fault fault = fullAfterPages(database, page, pageSize);
    fault.kind = Kind::FailRead;
    return fault;
}

std::string Fault::describe() const
{
    // Indexed by FaultFile, so the order must match the enumerators. A result reads "write 2 on
    // the journal of a.db fails".
    static const char* const kFiles[] = {"main file", "journal", "-wal"};
    const std::string where = std::string(kFiles[static_cast<int>(file)]) + " of " + database.filename().string();
    switch (kind) {
    case Kind::FailWrite: return "write " + std::to_string(nth) + " on the " + where + " fails";
    case Kind::FailSync: return "sync " + std::to_string(nth) + " on the " + where + " fails";
    case Kind::Full: return "disk full after " + std::to_string(pages) + " pages of " + database.filename().string();
    case Kind::FailRead: return "page " + std::to_string(pages) + " of " + database.filename().string() + " unreadable";
    case Kind::None: break;
    }
    return "no fault";
}

FaultInjection::FaultInjection() { install(); }

// The layer stays registered until the process ends, so a fault left armed would reach into the
// next test.
FaultInjection::~FaultInjection() { disarm(); }

bool FaultInjection::installed() const { return install().ok; }

const std::string& FaultInjection::why() const { return install().why; }

void FaultInjection::arm(const Fault& fault)
{
    State& s = state();
    // Fault, path and counters change under one lock, so a run in progress sees either the old
    // fault with its counts or the new one starting from zero.
    std::lock_guard lock(s.mutex);
    s.fault = fault;
    s.database = canonicalPath(fault.database);
    s.fired = 0;
    s.bytesWritten = 0;
    s.calls = {};
}

// Arming a default Fault, of kind None, also resets the counters: read fired() and calls() before
// disarming.
void FaultInjection::disarm() { arm(Fault{}); }

int FaultInjection::fired() const
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.fired;
}

int FaultInjection::calls(FaultFile file, FaultOp op) const
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.calls[static_cast<int>(file)][static_cast<int>(op)];
}

}  // namespace ostrell::test
