// The codec's VFS shim. Its file object is CodecFile followed by the lower VFS's file object. Main
// database files, their rollback journals and WAL files, and temporary files are wrapped; every other
// file (super-journals) is opened directly by the lower VFS in the space SQLite gave us.
//
// Keying happens in xFileControl(SQLITE_FCNTL_PRAGMA) for the pragmas key and hexkey, once per key
// statement: the key is derived there and the file's format is found by checking page 1 against each
// candidate format. A new (empty) file gets an encrypted empty page 1 right away, so that SQLite reads
// the page size and reserve of the chosen format from it like from any existing file.
//
// Journal and WAL files find the state of their main database through a private file control sent
// to the main file's top-level object (sqlite3_database_file_object), so other shims may sit above.
#include "engine/VfsShim.h"
#include "engine/codec/Codec.h"
#include "engine/codec/CodecFile.h"
#include "engine/codec/KeyText.h"
#include "engine/codec/PageCipher.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <new>
#include <string>

namespace ostrell::codec {

using namespace internal;

namespace {

constexpr const char* kVfsName = "ostrell-codec";

constexpr int kLowerOffset = static_cast<int>((sizeof(CodecFile) + 7) & ~std::size_t{7});

sqlite3_vfs gVfs;

sqlite3_vfs* lowerVfs() { return static_cast<sqlite3_vfs*>(gVfs.pAppData); }
CodecFile* asCodec(sqlite3_file* file) { return reinterpret_cast<CodecFile*>(file); }
sqlite3_file* lowerFile(sqlite3_file* file) { return asCodec(file)->lower; }
sqlite3_vfs* lowerOf(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }
using PassThrough = detail::FilePassThrough<lowerFile>;

// --- io methods -----------------------------------------------------------------------------------------------

int xClose(sqlite3_file* file)
{
    CodecFile* f = asCodec(file);
    int rc = SQLITE_OK;
    if (f->lower->pMethods)
        rc = f->lower->pMethods->xClose(f->lower);
    if (f->role == Role::Main)
        delete f->state;
    delete f->temp;
    f->state = nullptr;
    f->temp = nullptr;
    return rc;
}

int xRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset)
{
    return readThrough(asCodec(file), out, amount, offset);
}

int xWrite(sqlite3_file* file, const void* in, int amount, sqlite3_int64 offset)
{
    return writeThrough(asCodec(file), in, amount, offset);
}

int xFileControl(sqlite3_file* file, int op, void* arg)
{
    CodecFile* f = asCodec(file);
    if (f->role == Role::Main) {
        if (op == kFcntlCodecState) {
            *static_cast<MainState**>(arg) = f->state;
            return SQLITE_OK;
        }
        if (op == SQLITE_FCNTL_PRAGMA) {
            char** a = static_cast<char**>(arg);
            const bool isKey = a[1] && sqlite3_stricmp(a[1], "key") == 0;
            const bool isHexKey = a[1] && sqlite3_stricmp(a[1], "hexkey") == 0;
            if (isKey || isHexKey) {
                // Only a key statement with a value keys the file; the statement yields no row.
                if (a[2])
                    applyKey(f, a[2], isHexKey);
                return SQLITE_OK;
            }
        }
    }
    return PassThrough::xFileControl(file, op, arg);
}

int xFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    CodecFile* f = asCodec(file);
    // Memory-mapped pages would bypass decryption: only a file without a key may use them.
    if (f->role != Role::Main || f->state->mode != Mode::Plain || f->lower->pMethods->iVersion < 3) {
        *out = nullptr;
        return SQLITE_OK;
    }
    return f->lower->pMethods->xFetch(f->lower, offset, amount, out);
}

const sqlite3_io_methods kIoMethods = {
    3,
    xClose,
    xRead,
    xWrite,
    PassThrough::xTruncate,
    PassThrough::xSync,
    PassThrough::xFileSize,
    PassThrough::xLock,
    PassThrough::xUnlock,
    PassThrough::xCheckReservedLock,
    xFileControl,
    PassThrough::xSectorSize,
    PassThrough::xDeviceCharacteristics,
    PassThrough::xShmMap,
    PassThrough::xShmLock,
    PassThrough::xShmBarrier,
    PassThrough::xShmUnmap,
    xFetch,
    PassThrough::xUnfetch,
};

// --- vfs methods ----------------------------------------------------------------------------------------------

MainState* ownerState(const char* journalOrWalName)
{
    if (!journalOrWalName)
        return nullptr;
    sqlite3_file* top = sqlite3_database_file_object(journalOrWalName);
    if (!top || !top->pMethods || !top->pMethods->xFileControl)
        return nullptr;
    MainState* state = nullptr;
    if (top->pMethods->xFileControl(top, kFcntlCodecState, &state) != SQLITE_OK)
        return nullptr;
    return state;
}

constexpr int kTempFiles =
    SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_TRANSIENT_DB;

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* lower = lowerVfs();
    Role role;
    MainState* state = nullptr;
    if (flags & SQLITE_OPEN_MAIN_DB) {
        role = Role::Main;
    } else if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) {
        role = (flags & SQLITE_OPEN_WAL) ? Role::Wal : Role::Journal;
        state = ownerState(name);
        if (!state)
            return lower->xOpen(lower, name, file, flags, outFlags);
    } else if (flags & kTempFiles) {
        role = Role::Temp;
    } else {
        return lower->xOpen(lower, name, file, flags, outFlags);
    }
    CodecFile* f = asCodec(file);
    std::memset(f, 0, sizeof *f);
    f->lower = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kLowerOffset);
    std::memset(f->lower, 0, static_cast<std::size_t>(lower->szOsFile));
    const int rc = lower->xOpen(lower, name, f->lower, flags, outFlags);
    if (rc != SQLITE_OK) {
        f->base.pMethods = nullptr;
        return rc;
    }
    f->role = role;
    if (role == Role::Main) {
        state = new (std::nothrow) MainState;
        if (!state) {
            f->lower->pMethods->xClose(f->lower);
            f->base.pMethods = nullptr;
            return SQLITE_NOMEM;
        }
    }
    if (role == Role::Temp) {
        f->temp = new (std::nothrow) TempCipher;
        if (!f->temp || !f->temp->init()) {
            delete f->temp;
            f->temp = nullptr;
            f->lower->pMethods->xClose(f->lower);
            f->base.pMethods = nullptr;
            return SQLITE_NOMEM;
        }
    }
    f->state = state;
    f->playback.magicAt = -1;
    f->playback.pageAt = -1;
    f->base.pMethods = &kIoMethods;
    return SQLITE_OK;
}

}  // namespace

const char* RegisterCodecVfs()
{
    static std::once_flag once;
    static const char* name = nullptr;
    std::call_once(once, [] {
        if (sqlite3_initialize() != SQLITE_OK)
            return;
        sqlite3_vfs* lower = sqlite3_vfs_find(nullptr);
        if (!lower)
            return;
        if (sqlite3_vfs* existing = sqlite3_vfs_find(kVfsName)) {
            name = existing->zName;
            return;
        }
        gVfs = sqlite3_vfs{};
        gVfs.iVersion = 2;
        gVfs.szOsFile = kLowerOffset + lower->szOsFile;
        gVfs.mxPathname = lower->mxPathname;
        gVfs.zName = kVfsName;
        gVfs.pAppData = lower;
        detail::VfsPassThrough<lowerOf>::fill(gVfs);
        gVfs.xOpen = xOpen;
        if (sqlite3_vfs_register(&gVfs, 0) == SQLITE_OK)
            name = kVfsName;
    });
    return name;
}

std::string KeyTextForSameFormat(sqlite3* db, const std::string& keyText)
{
    MainState* state = nullptr;
    if (!db || sqlite3_file_control(db, "main", kFcntlCodecState, &state) != SQLITE_OK || !state
        || state->mode != Mode::Active || std::strcmp(state->cipher->format().name, kAes256Legacy.name) != 0)
        return keyText;
    // Only "aes256:" and a text without a prefix open both layouts; the key after it stays as it is.
    std::size_t prefixLength = 0;
    if (KeyPrefix(keyText, prefixLength) != KeyFamily::Aes256)
        return keyText;
    return "aes256v3:" + keyText.substr(prefixLength);
}

std::string ActiveFormat(sqlite3* db)
{
    MainState* state = nullptr;
    if (!db || sqlite3_file_control(db, "main", kFcntlCodecState, &state) != SQLITE_OK || !state)
        return "";
    switch (state->mode) {
    case Mode::Plain: return "";
    case Mode::Failed: return "none";
    case Mode::Active: break;
    }
    return state->cipher->format().name;
}

}  // namespace ostrell::codec
