#include "engine/salvage/PageSource.h"

#include "engine/Database.h"
#include "engine/ProtectVfs.h"

#include "engine/codec/Codec.h"
#include "engine/salvage/PageEvidence.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/RecordDecoder.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ostrell::salvage {

namespace {

constexpr std::uint64_t kLockBytePageOffset = 1073741824;

bool validPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

void setError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// The page size a -wal (header offset 8) or -journal (header offset 24) beside `file` names, when
// its magic is right; 0 otherwise. Only read, never kept open.
std::uint32_t companionPageSize(const std::string& file)
{
    struct Companion {
        const char* suffix;
        std::size_t magicLength;
        const unsigned char magic[8];
        std::size_t sizeOffset;
    };
    static const Companion kCompanions[] = {
        {"-wal", 3, {0x37, 0x7f, 0x06}, 8},  // the fourth byte (0x82 or 0x83) names the checksum order
        {"-journal", 8, {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7}, 24},
    };
    for (const Companion& companion : kCompanions) {
        const int fd = ::open((file + companion.suffix).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        unsigned char h[28] = {};
        const ssize_t got = ::pread(fd, h, sizeof h, 0);
        ::close(fd);
        if (got != ssize_t(sizeof h) || std::memcmp(h, companion.magic, companion.magicLength) != 0)
            continue;
        const std::uint32_t size = be32(h + companion.sizeOffset);
        if (validPageSize(size))
            return size;
    }
    return 0;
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
        const int rc =
            mFile->pMethods->xRead(mFile, into, static_cast<int>(amount), static_cast<sqlite3_int64>(offset));
        // A short read has zero-filled the rest, as a read past the end should.
        return rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ;
    }

private:
    sqlite3* mDb;
    sqlite3_file* mFile;
};

}  // namespace

PageSource::PageSource(std::unique_ptr<Reader> reader, bool repair, std::uint32_t companionPageSize)
    : mReader(std::move(reader))
{
    readGeometry(repair, companionPageSize);
}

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
    return std::unique_ptr<PageSource>(new PageSource(std::make_unique<ConnectionReader>(db, handle), false));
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
    return std::unique_ptr<PageSource>(
        new PageSource(std::make_unique<DescriptorReader>(fd), true, companionPageSize(file)));
}

std::unique_ptr<PageSource> PageSource::fromBytes(const void* bytes, std::size_t size)
{
    return std::unique_ptr<PageSource>(new PageSource(std::make_unique<MemoryReader>(bytes, size), true));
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
    const std::uint64_t lockBytePage = kLockBytePageOffset / mPageSize + 1;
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

// How well the pages of the file read at one page size: a sample spread over the whole file (not
// only its start, which a damage may have hit), each page checked strictly.
struct PageSource::SizeScore {
    std::uint32_t size = 0;
    std::uint32_t sampled = 0;
    std::uint32_t wellFormed = 0;                 // of them, well-formed with `reserved` reserved bytes
    std::uint32_t reserved = 0;                   // the reserved bytes most well-formed pages account for
    std::array<std::uint32_t, 256> byReserved{};  // well-formed pages per reserved-byte count
};

PageSource::SizeScore PageSource::scorePageSize(std::uint32_t size, std::uint32_t usableGuess) const
{
    // Bounded work per size: at most 2048 pages or 8 MiB, whichever is less (but 64 pages at least).
    constexpr std::uint64_t kByteBudget = 8u << 20;
    SizeScore score;
    score.size = size;
    const std::uint64_t pages = std::min<std::uint64_t>(mFileSize / size, 0xfffffffe);
    if (pages == 0)
        return score;
    const std::uint64_t budget = std::clamp<std::uint64_t>(kByteBudget / size, 64, 2048);
    const std::uint64_t sample = std::min(pages, budget);
    std::string page(size, '\0');
    BtreePageCheck check;
    for (std::uint64_t i = 0; i < sample; ++i) {
        // Evenly spread, first and last page included.
        const std::uint64_t pgno = sample == pages ? i + 1 : 1 + i * (pages - 1) / (sample - 1);
        const std::uint64_t offset = (pgno - 1) * size;
        if (offset == kLockBytePageOffset || !mReader->readAt(offset, page.data(), size))
            continue;
        ++score.sampled;
        const PageCheck result =
            check.check(reinterpret_cast<const unsigned char*>(page.data()), size, usableGuess, pgno == 1);
        if (result.wellFormed)
            ++score.byReserved[size - result.usable];
    }
    for (std::uint32_t reserved = 0; reserved < score.byReserved.size(); ++reserved) {
        if (score.byReserved[reserved] > score.wellFormed) {
            score.wellFormed = score.byReserved[reserved];
            score.reserved = reserved;
        }
    }
    return score;
}

void PageSource::readGeometry(bool repair, std::uint32_t companionPageSize)
{
    mFileSize = mReader->size();
    unsigned char h[100] = {};
    if (!mReader->readAt(0, reinterpret_cast<char*>(h), sizeof h))
        std::memset(h, 0, sizeof h);
    mHeader.magicValid = std::memcmp(h, "SQLite format 3", 16) == 0;
    const std::uint32_t stored = be16(h + 16) == 1 ? 65536 : be16(h + 16);
    mHeader.storedPageSize = stored;
    mHeader.pageSizeValid = validPageSize(stored);
    mHeader.storedReservedBytes = h[20];
    mHeader.changeCounter = be32(h + 24);
    mHeader.storedPageCount = be32(h + 28);
    mHeader.firstFreelistTrunk = be32(h + 32);
    mHeader.freelistPages = be32(h + 36);
    mHeader.schemaFormat = be32(h + 44);
    mHeader.largestRootPage = be32(h + 52);
    mHeader.userVersion = be32(h + 60);
    mHeader.applicationId = be32(h + 68);
    const std::uint32_t encoding = be32(h + 56);
    mHeader.storedEncoding = encoding;
    mHeader.encodingValid = encoding >= 1 && encoding <= 3;

    // The stored reserved bytes, when they leave a usable size SQLite accepts.
    const std::uint32_t storedReserved = h[20];
    auto usableGuess = [&](std::uint32_t size) { return size - storedReserved >= 480 ? size - storedReserved : size; };
    // A size's score; pages whose cells overflow are sized by the usable size, so a second look
    // with the usable size the first one found, when that differs from the guess.
    auto scored = [&](std::uint32_t size) {
        SizeScore score = scorePageSize(size, usableGuess(size));
        if (score.wellFormed > 0 && size - score.reserved != usableGuess(size)) {
            SizeScore again = scorePageSize(size, size - score.reserved);
            if (again.wellFormed >= score.wellFormed)
                score = again;
        }
        return score;
    };

    SizeScore chosen;
    if (repair) {
        bool settled = false;
        if (mHeader.pageSizeValid) {
            chosen = scored(stored);
            // Pages agree with the stored size: no other size needs a look. Wrong sizes make
            // practically no page well-formed, so an eighth of the sample is plenty.
            settled = chosen.wellFormed >= std::min<std::uint32_t>(2, chosen.sampled)
                      && chosen.wellFormed * 8 >= chosen.sampled && chosen.wellFormed > 0;
        }
        if (!settled) {
            SizeScore best;
            for (std::uint32_t size = 512; size <= 65536; size *= 2) {
                SizeScore score = mHeader.pageSizeValid && size == stored ? chosen : scored(size);
                // Counted, not in proportion: one lucky page of a 64 KiB sample of one must not
                // beat dozens of pages at the true size.
                const bool better =
                    score.wellFormed > best.wellFormed
                    || (score.wellFormed == best.wellFormed && score.wellFormed > 0 && size == companionPageSize);
                if (better)
                    best = score;
            }
            // The stored size stands unless another size reads clearly better.
            const bool storedHolds =
                mHeader.pageSizeValid && chosen.wellFormed > 0 && chosen.wellFormed * 2 >= best.wellFormed;
            if (!storedHolds && best.wellFormed > 0)
                chosen = best;
        }
        if (chosen.wellFormed > 0) {
            mPageSize = chosen.size;
        } else {
            mPageSize = mHeader.pageSizeValid ? stored : validPageSize(companionPageSize) ? companionPageSize : 4096;
        }
        mHeader.repaired.pageSize = mPageSize != stored;
        mHeader.repaired.magic = !mHeader.magicValid && chosen.wellFormed > 0;

        // Reserved bytes: what the well-formed pages account for (the end of their content areas),
        // unless the stored count explains them nearly as well; without evidence the stored count
        // when it is possible, else none.
        std::uint32_t reserved = mPageSize - usableGuess(mPageSize);
        if (chosen.wellFormed > 0 && chosen.size == mPageSize) {
            const std::uint32_t storedCount = reserved == storedReserved ? chosen.byReserved[storedReserved] : 0;
            if (storedCount * 2 < chosen.wellFormed)
                reserved = chosen.reserved;
        }
        mUsableSize = mPageSize - reserved;
        mHeader.repaired.reservedBytes = reserved != storedReserved;
    } else {
        if (mHeader.pageSizeValid) {
            mPageSize = stored;
        } else {
            chosen = SizeScore{};
            for (std::uint32_t size = 512; size <= 65536; size *= 2) {
                SizeScore score = scored(size);
                if (score.wellFormed > chosen.wellFormed)
                    chosen = score;
            }
            mPageSize = chosen.wellFormed > 0 ? chosen.size : 4096;
        }
        mUsableSize = usableGuess(mPageSize);
    }

    // A trailing partial page counts (read() refuses it, so a walk reports it); page numbers stop
    // at 2^32-2.
    const std::uint64_t filePages = std::min<std::uint64_t>((mFileSize + mPageSize - 1) / mPageSize, 0xfffffffe);
    const bool countTrusted = mHeader.storedPageCount != 0 && std::memcmp(h + 24, h + 92, 4) == 0;
    mHeader.pageCountValid = countTrusted && mHeader.storedPageCount <= filePages;
    mPageCount = mHeader.pageCountValid ? mHeader.storedPageCount : static_cast<std::uint32_t>(filePages);

    mEncoding = mHeader.encodingValid ? static_cast<int>(encoding) : EncodingUtf8;
    if (!repair)
        return;
    mHeader.repaired.pageCount = countTrusted && !mHeader.pageCountValid;
    // A count below the file's pages stands unless the trees inside it point past it: then the
    // count is stale, and the pages it leaves out belong to the database.
    if (mHeader.pageCountValid && mPageCount < filePages && pointsPast(mPageCount, filePages)) {
        mPageCount = static_cast<std::uint32_t>(filePages);
        mHeader.pageCountValid = false;
        mHeader.repaired.pageCount = true;
    }
    if (mHeader.largestRootPage > mPageCount) {
        mHeader.largestRootPage = 0;
        mHeader.repaired.largestRootPage = true;
    }
    // The schema records spell their type words in the encoding the file was written in, whatever
    // the header says; without such evidence a valid stored encoding stands.
    const int spelled = detectEncoding();
    if (!mHeader.encodingValid || (spelled != 0 && spelled != mEncoding)) {
        mEncoding = spelled != 0 ? spelled : EncodingUtf8;
        mHeader.repaired.encoding = true;
    }
}

// Whether a page among the first `count` points to a page after them (and inside the file): an
// interior b-tree page's child, or the root page of a record on page 1 (the schema table's leaf).
bool PageSource::pointsPast(std::uint32_t count, std::uint64_t filePages)
{
    const auto past = [&](std::uint64_t pgno) { return pgno > count && pgno <= filePages; };
    std::string page;
    std::vector<Field> fields;
    for (std::uint32_t pgno = 1; pgno <= count; ++pgno) {
        if (isReservedPage(pgno) || !read(pgno, page))
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(page.data());
        const std::uint32_t start = pgno == 1 ? HeaderSize : 0;
        const unsigned char type = p[start];
        if (type != kTableInterior && type != kIndexInterior && !(pgno == 1 && type == kTableLeaf))
            continue;
        const std::uint32_t pointers = start + (type == kTableLeaf ? 8 : 12);
        const std::uint32_t cells = std::min(be16(p + start + 3), (mUsableSize - pointers) / 2);
        if (type != kTableLeaf && past(be32(p + start + 8)))
            return true;
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::uint32_t offset = be16(p + pointers + 2 * i);
            if (offset < pointers + 2 * cells || offset + 4 > mUsableSize)
                continue;
            if (type != kTableLeaf) {
                if (past(be32(p + offset)))
                    return true;
                continue;
            }
            // A schema record held whole on the page: its fourth field is a root page.
            std::uint64_t payloadSize = 0, rowid = 0;
            const unsigned char* cell = p + offset;
            const unsigned char* end = p + mUsableSize;
            std::size_t n = readVarint(cell, end, payloadSize);
            if (n == 0 || (cell += n, n = readVarint(cell, end, rowid)) == 0)
                continue;
            cell += n;
            if (payloadSize > std::uint64_t(end - cell))
                continue;
            if (decodeRecord(cell, static_cast<std::size_t>(payloadSize), fields).ok && fields.size() == 5
                && fields[3].kind == KindInteger && past(static_cast<std::uint64_t>(fields[3].integer)))
                return true;
        }
    }
    return false;
}

// The text encoding of a file whose header does not say: the one in which the schema table's
// records read, found on page 1 (every offset tried, in case its b-tree header is damaged), else
// on the first table leaf pages that hold any. UTF-16 spells "table" with a NUL after each letter
// (little-endian) or before it (big-endian). 0 without evidence.
int PageSource::detectEncoding()
{
    constexpr std::uint32_t kPagesLookedAt = 4096;
    std::uint32_t votes[4] = {};
    auto count = [&](unsigned found) {
        for (int encoding = EncodingUtf8; encoding <= EncodingUtf16be; ++encoding)
            if (found & (1u << encoding))
                ++votes[encoding];
    };
    std::string page;
    bool any = false;
    if (read(1, page)) {
        const auto* p = reinterpret_cast<const unsigned char*>(page.data());
        for (std::uint32_t offset = 108; offset + 8 < mUsableSize; ++offset) {
            const unsigned found = SchemaRecordEncodings(p + offset, p + mUsableSize);
            count(found);
            any = any || found != 0;
        }
    }
    for (std::uint32_t pgno = 2; !any && pgno <= std::min(mPageCount, kPagesLookedAt); ++pgno) {
        if (isReservedPage(pgno) || !read(pgno, page) || page[0] != 0x0d)
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(page.data());
        const std::uint32_t cells = std::min(be16(p + 3), (mPageSize - 8) / 6);
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::uint32_t offset = be16(p + 8 + 2 * i);
            if (offset < 8 + 2 * cells || offset + 4 > mUsableSize)
                continue;
            const unsigned found = SchemaRecordEncodings(p + offset, p + mUsableSize);
            count(found);
            any = any || found != 0;
        }
    }
    int best = 0;
    for (int encoding = EncodingUtf8; encoding <= EncodingUtf16be; ++encoding)
        if (votes[encoding] > votes[best])
            best = encoding;
    return best;
}

}  // namespace ostrell::salvage
