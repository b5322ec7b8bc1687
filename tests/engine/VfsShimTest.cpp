// The VFS shims' shared pass-through methods: a shim made of nothing else must leave SQLite's
// files exactly as the layer below would, and the methods later file versions brought must not
// be called on a lower file that lacks them.
#include "engine/VfsShim.h"

#include "EngineTestSupport.h"

#include <cstring>
#include <string>

using ostrell::test::RawDb;
using ostrell::test::TempDir;

namespace {

struct ShimFile {
    sqlite3_file base;
    sqlite3_file* lower;
};

sqlite3_file* lowerOf(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->lower; }
sqlite3_vfs* lowerOf(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }
using Files = ostrell::detail::FilePassThrough<lowerOf>;

int shimClose(sqlite3_file* file)
{
    sqlite3_file* lower = lowerOf(file);
    return lower->pMethods ? lower->pMethods->xClose(lower) : SQLITE_OK;
}

// Version 2, as the fault layer: no memory mapping.
const sqlite3_io_methods kShimMethods = {
    2,
    shimClose,
    Files::xRead,
    Files::xWrite,
    Files::xTruncate,
    Files::xSync,
    Files::xFileSize,
    Files::xLock,
    Files::xUnlock,
    Files::xCheckReservedLock,
    Files::xFileControl,
    Files::xSectorSize,
    Files::xDeviceCharacteristics,
    Files::xShmMap,
    Files::xShmLock,
    Files::xShmBarrier,
    Files::xShmUnmap,
    nullptr,
    nullptr,
};

int shimOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* lower = lowerOf(vfs);
    ShimFile* f = reinterpret_cast<ShimFile*>(file);
    f->lower = reinterpret_cast<sqlite3_file*>(f + 1);
    std::memset(f->lower, 0, static_cast<std::size_t>(lower->szOsFile));
    const int rc = lower->xOpen(lower, name, f->lower, flags, outFlags);
    f->base.pMethods = rc == SQLITE_OK ? &kShimMethods : nullptr;
    return rc;
}

// A shim over SQLite's default VFS that only passes through.
const char* passThroughVfs()
{
    static sqlite3_vfs vfs{};
    static const char* const kName = [] {
        sqlite3_vfs* lower = sqlite3_vfs_find(nullptr);
        vfs.iVersion = 2;
        vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + lower->szOsFile;
        vfs.mxPathname = lower->mxPathname;
        vfs.zName = "ostrell-pass-through-test";
        vfs.pAppData = lower;
        ostrell::detail::VfsPassThrough<lowerOf>::fill(vfs);
        vfs.xOpen = shimOpen;
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
    }();
    return kName;
}

void exec(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << (message ? message : "");
    sqlite3_free(message);
}

class PassThroughShim : public ::testing::TestWithParam<const char*> {};

// Writes, a rolled-back change, a second connection and a checkpoint go through the shim (in WAL
// mode also the shared memory); the file must then read back whole without the shim.
TEST_P(PassThroughShim, FileReadsBackWholeWithoutTheShim)
{
    ASSERT_NE(passThroughVfs(), nullptr);
    TempDir dir;
    const std::string path = dir.file("shim.db");
    sqlite3* db = nullptr;
    sqlite3* reader = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, flags, passThroughVfs()), SQLITE_OK);
    exec(db, std::string("PRAGMA journal_mode=") + GetParam() + ";");
    exec(db, "CREATE TABLE t(a INTEGER PRIMARY KEY, b BLOB);"
             "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 500)"
             " INSERT INTO t SELECT i, zeroblob(300 + i) FROM s;");
    exec(db, "BEGIN; DELETE FROM t WHERE a > 100; ROLLBACK;");
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, passThroughVfs()), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT count(*) FROM t;", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 500);
    sqlite3_finalize(count);
    sqlite3_close(reader);
    exec(db, "PRAGMA wal_checkpoint(TRUNCATE);");
    ASSERT_EQ(sqlite3_close(db), SQLITE_OK);

    RawDb plain(path);
    EXPECT_EQ(plain.scalar("PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(plain.scalar("SELECT count(*) || ' ' || sum(length(b)) FROM t;"), "500 275250");
}

INSTANTIATE_TEST_SUITE_P(JournalModes, PassThroughShim, ::testing::Values("DELETE", "TRUNCATE", "WAL"),
                         [](const auto& info) { return std::string(info.param); });

// A lower file of the first version has no shared memory and no memory mapping: the shim answers
// for it instead of calling methods that are not there (they are null here).
TEST(PassThroughShim, FirstVersionLowerFileIsNeverAskedForLaterMethods)
{
    sqlite3_io_methods firstVersion{};
    firstVersion.iVersion = 1;
    sqlite3_file lower{&firstVersion};
    ShimFile shim{{&kShimMethods}, &lower};
    sqlite3_file* file = &shim.base;

    void volatile* region = nullptr;
    EXPECT_EQ(Files::xShmMap(file, 0, 32768, 1, &region), SQLITE_IOERR_SHMMAP);
    EXPECT_EQ(Files::xShmLock(file, 0, 1, SQLITE_SHM_LOCK | SQLITE_SHM_SHARED), SQLITE_IOERR_SHMLOCK);
    Files::xShmBarrier(file);
    EXPECT_EQ(Files::xShmUnmap(file, 0), SQLITE_OK);
    EXPECT_EQ(Files::xUnfetch(file, 0, nullptr), SQLITE_OK);
}

}  // namespace
