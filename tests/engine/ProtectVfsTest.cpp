// The protecting file layer on its own: files seen through it behave like ordinary files while
// the disk copy never changes.
#include "engine/ProtectVfs.h"

#include "EngineTestSupport.h"

#include <cstring>
#include <memory>
#include <random>

using ostrell::test::fileBytes;
using ostrell::test::TempDir;

namespace {

// One file opened through the layer, with the raw VFS calls.
class LayerFile {
public:
    // The VFS states how large its file object is, and sqlite3_file is only the head of it, so the
    // memory is allocated by szOsFile and not by sizeof.
    LayerFile(sqlite3_vfs* vfs, const std::string& path, int flags) : mVfs(vfs)
    {
        mMemory.reset(new char[static_cast<std::size_t>(vfs->szOsFile)]);
        mFile = reinterpret_cast<sqlite3_file*>(mMemory.get());
        // Clears pMethods, which the destructor tests, so an open that fails without setting it is
        // not followed by a close.
        std::memset(mFile, 0, static_cast<std::size_t>(vfs->szOsFile));
        mRc = vfs->xOpen(vfs, path.c_str(), mFile, flags, nullptr);
    }
    ~LayerFile()
    {
        // By SQLite's rule a file whose pMethods is set must be closed, even if xOpen reported an
        // error. The memory is released after this, when the members are destroyed.
        if (mFile->pMethods)
            mFile->pMethods->xClose(mFile);
    }
    int openResult() const { return mRc; }
    sqlite3_file* file() const { return mFile; }

    std::string read(sqlite3_int64 offset, int amount, int* rc = nullptr) const
    {
        // The filler '?' exposes bytes the layer leaves untouched: on a short read a VFS must fill
        // the rest of the buffer with zeros.
        std::string out(static_cast<std::size_t>(amount), '?');
        const int result = mFile->pMethods->xRead(mFile, out.data(), amount, offset);
        if (rc)
            *rc = result;
        return out;
    }
    int write(sqlite3_int64 offset, const std::string& data) const
    {
        return mFile->pMethods->xWrite(mFile, data.data(), static_cast<int>(data.size()), offset);
    }
    int truncate(sqlite3_int64 size) const { return mFile->pMethods->xTruncate(mFile, size); }
    sqlite3_int64 size() const
    {
        // The result code is not passed on; a size that was never set comes back as -1.
        sqlite3_int64 result = -1;
        mFile->pMethods->xFileSize(mFile, &result);
        return result;
    }

private:
    sqlite3_vfs* mVfs;
    // Owns the bytes mFile points into.
    std::unique_ptr<char[]> mMemory;
    sqlite3_file* mFile = nullptr;
    int mRc = SQLITE_ERROR;
};

// Without the create flag; the missing-file test adds it itself.
constexpr int kMainFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB;
constexpr int kJournalFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL;

sqlite3_vfs* layer()
{
    // Registers the layer over the default VFS, then looks it up by the name returned. Registering
    // again is harmless, so each test can call this.
    sqlite3_vfs* vfs = sqlite3_vfs_find(ostrell::RegisterProtectVfs(nullptr));
    EXPECT_NE(vfs, nullptr);
    return vfs;
}

// Replaces any earlier content. The stream closes on return, so the bytes are on disk before a
// test opens the file through the layer.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TEST(ProtectVfs, RegistrationIsRepeatable)
{
    const char* first = ostrell::RegisterProtectVfs(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, "ostrell-protect");
    // Compares pointers, not text: repeated registration must return the very same name string.
    // Naming the default VFS explicitly counts as the same base as null.
    EXPECT_EQ(ostrell::RegisterProtectVfs(nullptr), first);
    EXPECT_EQ(ostrell::RegisterProtectVfs(sqlite3_vfs_find(nullptr)->zName), first);
    // An unknown base is refused even though the layer is already registered.
    EXPECT_EQ(ostrell::RegisterProtectVfs("no such vfs"), nullptr);
    EXPECT_NE(sqlite3_vfs_find(nullptr), sqlite3_vfs_find(first));  // never the default
}

// Random writes, truncations and reads against a plain model of the file's bytes.
TEST(ProtectVfs, BehavesLikeTheFileItCovers)
{
    TempDir dir;
    const std::string path = dir.file("model.db");
    // The fixed seed makes each run take the same steps and lets the original bytes be generated
    // again at the end.
    std::mt19937 random(7);
    std::string model(20000, '\0');
    for (char& c : model)
        c = static_cast<char>('a' + random() % 26);
    writeFile(path, model);

    {
        LayerFile file(layer(), path, kMainFlags);
        ASSERT_EQ(file.openResult(), SQLITE_OK);
        for (int step = 0; step < 3000; ++step) {
            // Of the ten values, 0 to 3 write, 4 truncates and 5 to 9 read.
            const int action = static_cast<int>(random() % 10);
            if (action < 4) {
                // Offsets reach past the initial 20000 bytes, so some writes leave a gap.
                const sqlite3_int64 offset = random() % 30000;
                std::string data(1 + random() % 5000, '\0');
                for (char& c : data)
                    c = static_cast<char>('A' + random() % 26);
                ASSERT_EQ(file.write(offset, data), SQLITE_OK);
                // A gap reads as zeros: writing 100 bytes at 25000 to a file of 20000 makes it
                // 25100 long, with zeros from 20000 to 24999.
                if (model.size() < offset + data.size())
                    model.resize(static_cast<std::size_t>(offset) + data.size(), '\0');
                model.replace(static_cast<std::size_t>(offset), data.size(), data);
            } else if (action == 4) {
                // The size may exceed the current one; the file must then grow with zeros, as
                // resize does to the model.
                const sqlite3_int64 size = random() % 30000;
                ASSERT_EQ(file.truncate(size), SQLITE_OK);
                model.resize(static_cast<std::size_t>(size), '\0');
            } else {
                const sqlite3_int64 offset = random() % 32000;
                const int amount = 1 + static_cast<int>(random() % 6000);
                int rc = SQLITE_ERROR;
                const std::string got = file.read(offset, amount, &rc);
                std::string expected(static_cast<std::size_t>(amount), '\0');
                // With 20000 bytes in the file, reading 3000 at 19000 expects 1000 bytes of data,
                // then 2000 zeros and a short read. A read starting at or past the end expects
                // only zeros.
                if (offset < static_cast<sqlite3_int64>(model.size()))
                    expected.replace(0, std::min<std::size_t>(amount, model.size() - offset),
                                     model.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(amount)));
                // A read that ends exactly at the end of the file still counts as whole.
                const bool whole = offset + amount <= static_cast<sqlite3_int64>(model.size());
                ASSERT_EQ(rc, whole ? SQLITE_OK : SQLITE_IOERR_SHORT_READ) << "step " << step;
                ASSERT_EQ(got, expected) << "step " << step << " offset " << offset << " amount " << amount;
            }
            ASSERT_EQ(file.size(), static_cast<sqlite3_int64>(model.size()));
        }
    }
    // Shows that the steps really changed the content, so an unchanged disk file means something.
    EXPECT_NE(fileBytes(path), model);
    // The same seed, drawn from in the same order as at the start, gives the first 20000 letters
    // again.
    std::mt19937 again(7);
    std::string original(20000, '\0');
    for (char& c : original)
        c = static_cast<char>('a' + again() % 26);
    EXPECT_EQ(fileBytes(path), original);
}

TEST(ProtectVfs, DeleteAndCreateHappenOnlyInMemory)
{
    TempDir dir;
    const std::string path = dir.file("db");
    writeFile(path, std::string(4096, 'm'));
    writeFile(path + "-journal", std::string(1024, 'j'));
    sqlite3_vfs* vfs = layer();

    LayerFile main(vfs, path, kMainFlags);  // the journal belongs to an open main file
    ASSERT_EQ(main.openResult(), SQLITE_OK);
    int exists = -1;
    ASSERT_EQ(vfs->xAccess(vfs, (path + "-journal").c_str(), SQLITE_ACCESS_EXISTS, &exists), SQLITE_OK);
    EXPECT_EQ(exists, 1);
    {
        // The block closes the journal before it is deleted below.
        LayerFile journal(vfs, path + "-journal", kJournalFlags);
        ASSERT_EQ(journal.openResult(), SQLITE_OK);
        EXPECT_EQ(journal.read(0, 4), "jjjj");
        EXPECT_EQ(journal.write(0, std::string(28, '\0')), SQLITE_OK);
    }
    // The last argument, 0, asks for no sync of the folder.
    EXPECT_EQ(vfs->xDelete(vfs, (path + "-journal").c_str(), 0), SQLITE_OK);
    ASSERT_EQ(vfs->xAccess(vfs, (path + "-journal").c_str(), SQLITE_ACCESS_EXISTS, &exists), SQLITE_OK);
    EXPECT_EQ(exists, 0);
    // fileBytes reads the disk without the layer, so it shows that neither the write nor the
    // delete got there.
    EXPECT_EQ(fileBytes(path + "-journal"), std::string(1024, 'j'));

    {
        // Opened again with create: a new, empty file, in memory.
        LayerFile journal(vfs, path + "-journal", kJournalFlags);
        ASSERT_EQ(journal.openResult(), SQLITE_OK);
        // The size is 0 and not 1024: after the delete, opening the name must not bring the disk
        // copy back.
        EXPECT_EQ(journal.size(), 0);
        EXPECT_EQ(journal.write(0, "fresh"), SQLITE_OK);
        EXPECT_EQ(journal.read(0, 5), "fresh");
    }
    {
        // A WAL that does not exist on disk is made in memory only.
        LayerFile wal(vfs, path + "-wal", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_WAL);
        ASSERT_EQ(wal.openResult(), SQLITE_OK);
        EXPECT_EQ(wal.write(0, "frames"), SQLITE_OK);
        EXPECT_EQ(wal.read(0, 6), "frames");
    }
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_EQ(fileBytes(path + "-journal"), std::string(1024, 'j'));
    EXPECT_EQ(fileBytes(path), std::string(4096, 'm'));
}

TEST(ProtectVfs, MissingMainFileIsNotCreated)
{
    TempDir dir;
    // Even with the create flag the open must fail, and no empty file may be left behind.
    LayerFile main(layer(), dir.file("absent.db"), kMainFlags | SQLITE_OPEN_CREATE);
    EXPECT_NE(main.openResult(), SQLITE_OK);
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent.db")));
}

}  // namespace
