#include "engine/salvage/PageSource.h"

#include "engine/Database.h"
#include "engine/ProtectVfs.h"

#include "engine/codec/Codec.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ostrell::salvage {

namespace {

constexpr std::uint64_t LockBytePageOffset = 1073741824;

std::uint32_t be16(const unsigned char* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }
std::uint32_t be32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool validPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

void setError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

std::string absolutePath(const std::string& path)
{
    std::error_code failed;
    std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    return failed ? path : absolute.lexically_normal().string();
}

}  // namespace

// Bytes at an offset; reads past the end give zeros. False only on a read error.
class PageSource::Reader {
public:
    virtual ~Reader() = default;
    virtual std::uint64_t size() = 0;
    virtual bool readAt(std::uint64_t offset, char* into, std::size_t amount) = 0;
};

namespace {

class MemoryReader final : public PageSource::Reader {
public:
    MemoryReader(const void* bytes, std::size_t size) : mBytes(static_cast<const char*>(bytes), size) {}
    std::uint64_t size() override { return mBytes.size(); }
    bool readAt(std::uint64_t offset, char* into, std::size_t amount) override
    {
        std::size_t copied = 0;
        if (offset < mBytes.size()) {
            copied = std::min<std::size_t>(amount, mBytes.size() - static_cast<std::size_t>(offset));
            std::memcpy(into, mBytes.data() + offset, copied);
        }
        std::memset(into + copied, 0, amount - copied);
        return true;
    }

private:
    std::string mBytes;
};

class DescriptorReader final : public PageSource::Reader {
public:
    explicit DescriptorReader(int fd) : mFd(fd) {}
    ~DescriptorReader() override { ::close(mFd); }
    std::uint64_t size() override
    {
        struct stat info {};
        return ::fstat(mFd, &info) == 0 && info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    }
    bool readAt(std::uint64_t offset, char* into, std::size_t amount) override
    {
        std::size_t done = 0;
        while (done < amount) {
            const ssize_t got = ::pread(mFd, into + done, amount - done, static_cast<off_t>(offset + done));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        std::memset(into + done, 0, amount - done);
        return true;
    }

private:
    int mFd;
};

// Reads the main file through the connection's own VFS stack (protecting layer over the codec).
// The connection holds a read transaction for the reader's whole life, so the view cannot move.
class ConnectionReader final : public PageSource::Reader {
public:
    ConnectionReader(sqlite3* db, sqlite3_file* file) : mDb(db), mFile(file) {}
    ~ConnectionReader() override
    {
        sqlite3_exec(mDb, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close_v2(mDb);
    }
    std::uint64_t size() override
    {
        sqlite3_int64 bytes = 0;
        if (mFile->pMethods->xFileSize(mFile, &bytes) != SQLITE_OK || bytes < 0)
            return 0;
        return static_cast<std::uint64_t>(bytes);
    }
    bool readAt(std::uint64_t offset, char* into, std::size_t amount) override
    {
        const int rc = mFile->pMethods->xRead(mFile, into, static_cast<int>(amount), static_cast<sqlite3_int64>(offset));
        // A short read has zero-filled the rest, as a read past the end should.
        return rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ;
    }

private:
    sqlite3* mDb;
    sqlite3_file* mFile;
};

}  // namespace

PageSource::PageSource(std::unique_ptr<Reader> reader) : mReader(std::move(reader)) { readGeometry(); }

PageSource::~PageSource() = default;

std::unique_ptr<PageSource> PageSource::openProtected(const std::string& file, const std::string& keyStatement,
                                                      std::string* error)
{
    const char* lower = codec::RegisterCodecVfs();
    const char* vfs = RegisterProtectVfs(lower);
    if (!vfs) {
        setError(error, "cannot register the protecting file layer");
        return nullptr;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(absolutePath(file).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, vfs);
    auto fail = [&](const std::string& what) {
        setError(error, what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close_v2(db);
        return nullptr;
    };
    if (rc != SQLITE_OK)
        return fail("cannot open the file");
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!keyStatement.empty() && sqlite3_exec(db, keyStatement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("the key statement failed");
    // The first read rolls a hot journal back and opens a -wal; this pragma needs no schema, so a
    // damaged schema page does not stop it.
    if ((rc = sqlite3_exec(db, "PRAGMA schema_version;", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail("cannot read the file");
    // Copies every committed -wal frame into the (in-memory) main file, so its pages are read there.
    int walFrames = -1, copiedFrames = -1;
    rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, &walFrames, &copiedFrames);
    if (rc != SQLITE_OK || walFrames != copiedFrames)
        return fail("cannot apply the -wal");
    if (sqlite3_exec(db, "BEGIN; PRAGMA schema_version;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("cannot hold a read transaction");
    sqlite3_file* handle = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &handle) != SQLITE_OK || !handle
        || !handle->pMethods)
        return fail("no file handle");
    return std::unique_ptr<PageSource>(new PageSource(std::make_unique<ConnectionReader>(db, handle)));
}

std::unique_ptr<PageSource> PageSource::openProtected(const Database& input, const std::string& keyStatement,
                                                      std::string* error)
{
    return openProtected(input.file(), keyStatement, error);
}

std::unique_ptr<PageSource> PageSource::openFile(const std::string& file, std::string* error)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, "cannot open " + file + ": " + std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<PageSource>(new PageSource(std::make_unique<DescriptorReader>(fd)));
}

std::unique_ptr<PageSource> PageSource::fromBytes(const void* bytes, std::size_t size)
{
    return std::unique_ptr<PageSource>(new PageSource(std::make_unique<MemoryReader>(bytes, size)));
}

bool PageSource::read(std::uint32_t pgno, std::string& out)
{
    // A page cut short by the end of the file is not read: zeros in place of its missing bytes
    // could make up values.
    if (pgno == 0 || pgno > mPageCount || std::uint64_t(pgno) * mPageSize > mFileSize)
        return false;
    out.resize(mPageSize);
    return mReader->readAt(std::uint64_t(pgno - 1) * mPageSize, out.data(), mPageSize);
}

bool PageSource::isReservedPage(std::uint32_t pgno) const
{
    const std::uint64_t lockBytePage = LockBytePageOffset / mPageSize + 1;
    if (pgno == lockBytePage)
        return true;
    if (mHeader.largestRootPage == 0 || pgno < 2)
        return false;
    const std::uint64_t perMap = mUsableSize / 5 + 1;  // the map page and the pages it covers
    std::uint64_t mapPage = (pgno - 2) / perMap * perMap + 2;
    if (mapPage == lockBytePage)
        ++mapPage;
    return mapPage == pgno;
}

void PageSource::readGeometry()
{
    mFileSize = mReader->size();
    unsigned char h[100] = {};
    if (!mReader->readAt(0, reinterpret_cast<char*>(h), sizeof h))
        std::memset(h, 0, sizeof h);
    mHeader.magicValid = std::memcmp(h, "SQLite format 3", 16) == 0;
    const std::uint32_t stored = be16(h + 16) == 1 ? 65536 : be16(h + 16);
    mHeader.pageSizeValid = validPageSize(stored);
    mPageSize = mHeader.pageSizeValid ? stored : detectPageSize();
    mUsableSize = mPageSize - h[20] >= 480 ? mPageSize - h[20] : mPageSize;
    mHeader.changeCounter = be32(h + 24);
    mHeader.storedPageCount = be32(h + 28);
    mHeader.firstFreelistTrunk = be32(h + 32);
    mHeader.freelistPages = be32(h + 36);
    mHeader.schemaFormat = be32(h + 44);
    mHeader.largestRootPage = be32(h + 52);
    mHeader.userVersion = be32(h + 60);
    mHeader.applicationId = be32(h + 68);
    const std::uint32_t encoding = be32(h + 56);
    mHeader.encodingValid = encoding >= 1 && encoding <= 3;
    mEncoding = mHeader.encodingValid ? static_cast<int>(encoding) : EncodingUtf8;

    // A trailing partial page counts (read() refuses it, so a walk reports it); page numbers stop
    // at 2^32-2.
    const std::uint64_t filePages = std::min<std::uint64_t>((mFileSize + mPageSize - 1) / mPageSize, 0xfffffffe);
    const bool countTrusted = mHeader.storedPageCount != 0 && std::memcmp(h + 24, h + 92, 4) == 0;
    mHeader.pageCountValid = countTrusted && mHeader.storedPageCount <= filePages;
    mPageCount = mHeader.pageCountValid ? mHeader.storedPageCount : static_cast<std::uint32_t>(filePages);
}

// When the header's page size is damaged: the smallest size at which nearly as many page starts
// look like b-tree page headers as at the best size. Larger multiples of the true size also land
// on page starts, smaller ones land inside pages, hence the smallest of the good ones.
std::uint32_t PageSource::detectPageSize() const
{
    constexpr std::uint64_t Window = 4u << 20;  // bytes looked at
    std::uint32_t bestSize = 4096;
    double bestScore = -1;
    std::vector<std::pair<std::uint32_t, double>> scores;
    std::string page;
    for (std::uint32_t size = 512; size <= 65536; size *= 2) {
        const std::uint64_t pages = std::min(mFileSize, Window) / size;
        if (pages < 2)
            break;
        std::uint64_t plausible = 0;
        page.resize(size);
        for (std::uint64_t p = 1; p < pages; ++p) {
            if (!mReader->readAt(p * size, page.data(), size))
                continue;
            const auto* b = reinterpret_cast<const unsigned char*>(page.data());
            const bool interior = b[0] == 0x02 || b[0] == 0x05;
            if (!interior && b[0] != 0x0a && b[0] != 0x0d)
                continue;
            const std::uint32_t cells = be16(b + 3);
            const std::uint32_t content = be16(b + 5) == 0 ? 65536 : be16(b + 5);
            const std::uint32_t headerEnd = (interior ? 12 : 8) + 2 * cells;
            if (headerEnd > size || content > size || (cells > 0 && content < headerEnd))
                continue;
            if (cells > 0 && (be16(b + (interior ? 12 : 8)) < headerEnd || be16(b + (interior ? 12 : 8)) >= size))
                continue;
            ++plausible;
        }
        const double score = double(plausible) / double(pages - 1);
        scores.emplace_back(size, score);
        if (score > bestScore) {
            bestScore = score;
            bestSize = size;
        }
    }
    for (const auto& [size, score] : scores) {
        if (bestScore > 0 && score >= 0.9 * bestScore)
            return size;
    }
    return bestSize;
}

}  // namespace ostrell::salvage
