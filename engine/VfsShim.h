// The pass-through methods of a VFS shim: a layer registered over a lower VFS that handles some
// calls itself and hands every other one, unchanged, to the layer below. The protect layer, the
// codec and the tests' fault layer take from here what they do not handle.
//
// A shim names how it finds the layer below: LowerVfs from its sqlite3_vfs, LowerFile from one
// of its file objects (the lower VFS's file object, which the shim keeps after its own).
#pragma once

#include <sqlite3.h>

namespace ostrell::detail {

template <sqlite3_vfs* (*LowerVfs)(sqlite3_vfs*)>
struct VfsPassThrough {
    static int xDelete(sqlite3_vfs* vfs, const char* name, int syncDir)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xDelete(lower, name, syncDir);
    }
    static int xAccess(sqlite3_vfs* vfs, const char* name, int flags, int* result)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xAccess(lower, name, flags, result);
    }
    static int xFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xFullPathname(lower, name, size, out);
    }
    static void* xDlOpen(sqlite3_vfs* vfs, const char* path)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xDlOpen(lower, path);
    }
    static void xDlError(sqlite3_vfs* vfs, int size, char* out)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        lower->xDlError(lower, size, out);
    }
    static void (*xDlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xDlSym(lower, handle, symbol);
    }
    static void xDlClose(sqlite3_vfs* vfs, void* handle)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        lower->xDlClose(lower, handle);
    }
    static int xRandomness(sqlite3_vfs* vfs, int size, char* out)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xRandomness(lower, size, out);
    }
    static int xSleep(sqlite3_vfs* vfs, int microseconds)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xSleep(lower, microseconds);
    }
    static int xCurrentTime(sqlite3_vfs* vfs, double* now)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xCurrentTime(lower, now);
    }
    static int xGetLastError(sqlite3_vfs* vfs, int size, char* out)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        return lower->xGetLastError ? lower->xGetLastError(lower, size, out) : 0;
    }
    // The shim is version 2 whatever the layer below is: a version 1 layer gets asked for the
    // time in days.
    static int xCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now)
    {
        sqlite3_vfs* lower = LowerVfs(vfs);
        if (lower->iVersion >= 2 && lower->xCurrentTimeInt64)
            return lower->xCurrentTimeInt64(lower, now);
        double days = 0;
        const int rc = lower->xCurrentTime(lower, &days);
        *now = static_cast<sqlite3_int64>(days * 86400000.0);
        return rc;
    }

    // Every method but xOpen passes through; a shim sets its own over these afterwards.
    static void fill(sqlite3_vfs& vfs)
    {
        vfs.xDelete = xDelete;
        vfs.xAccess = xAccess;
        vfs.xFullPathname = xFullPathname;
        vfs.xDlOpen = xDlOpen;
        vfs.xDlError = xDlError;
        vfs.xDlSym = xDlSym;
        vfs.xDlClose = xDlClose;
        vfs.xRandomness = xRandomness;
        vfs.xSleep = xSleep;
        vfs.xCurrentTime = xCurrentTime;
        vfs.xGetLastError = xGetLastError;
        vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    }
};

template <sqlite3_file* (*LowerFile)(sqlite3_file*)>
struct FilePassThrough {
    static int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xRead(lower, buffer, amount, offset);
    }
    static int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xWrite(lower, buffer, amount, offset);
    }
    static int xTruncate(sqlite3_file* file, sqlite3_int64 size)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xTruncate(lower, size);
    }
    static int xSync(sqlite3_file* file, int flags)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xSync(lower, flags);
    }
    static int xFileSize(sqlite3_file* file, sqlite3_int64* size)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xFileSize(lower, size);
    }
    static int xLock(sqlite3_file* file, int level)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xLock(lower, level);
    }
    static int xUnlock(sqlite3_file* file, int level)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xUnlock(lower, level);
    }
    static int xCheckReservedLock(sqlite3_file* file, int* result)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xCheckReservedLock(lower, result);
    }
    static int xFileControl(sqlite3_file* file, int op, void* arg)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xFileControl(lower, op, arg);
    }
    static int xSectorSize(sqlite3_file* file)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xSectorSize(lower);
    }
    static int xDeviceCharacteristics(sqlite3_file* file)
    {
        sqlite3_file* lower = LowerFile(file);
        return lower->pMethods->xDeviceCharacteristics(lower);
    }
    // Shared memory and memory mapping came with later versions of the file methods: a lower file
    // without them has no shared memory and maps nothing.
    static int xShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** address)
    {
        sqlite3_file* lower = LowerFile(file);
        if (lower->pMethods->iVersion < 2)
            return SQLITE_IOERR_SHMMAP;
        return lower->pMethods->xShmMap(lower, region, regionSize, extend, address);
    }
    static int xShmLock(sqlite3_file* file, int offset, int count, int flags)
    {
        sqlite3_file* lower = LowerFile(file);
        if (lower->pMethods->iVersion < 2)
            return SQLITE_IOERR_SHMLOCK;
        return lower->pMethods->xShmLock(lower, offset, count, flags);
    }
    static void xShmBarrier(sqlite3_file* file)
    {
        sqlite3_file* lower = LowerFile(file);
        if (lower->pMethods->iVersion >= 2)
            lower->pMethods->xShmBarrier(lower);
    }
    static int xShmUnmap(sqlite3_file* file, int deleteFlag)
    {
        sqlite3_file* lower = LowerFile(file);
        if (lower->pMethods->iVersion < 2)
            return SQLITE_OK;
        return lower->pMethods->xShmUnmap(lower, deleteFlag);
    }
    static int xUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
    {
        sqlite3_file* lower = LowerFile(file);
        if (lower->pMethods->iVersion < 3)
            return SQLITE_OK;
        return lower->pMethods->xUnfetch(lower, offset, page);
    }
};

}  // namespace ostrell::detail
