// The pages of a database file as the page-level salvage reads them, never writing a byte of the
// input.
//
// Two ways to get them:
//   - openProtected(): through a connection of its own on the protecting layer (and the codec under
//     it), so committed -wal frames count, a hot journal is rolled back and encrypted pages are
//     decrypted, all in memory. This is SQLite's own view of the file.
//   - openFile() / fromBytes(): the bytes as they are, no -wal, journal or key: for files SQLite
//     refuses to open, and for the fuzzer.
// Page size, reserved bytes, page count and text encoding come from the file header, checked, and
// from the file size or the pages themselves where the header is damaged. openProtected() takes
// them as SQLite does; openFile() and fromBytes() repair every field the pages contradict (see
// DatabaseHeader::Repaired), so a file whose header is overwritten still reads as the database its
// pages are.
//
// Threading: a PageSource is used by one thread at a time (it reads through one connection or one
// file descriptor and keeps no locks of its own).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ostrell {
class Database;
}

namespace ostrell::salvage {

// Text encodings as the header stores them; the same numbers as SQLite's SQLITE_UTF8,
// SQLITE_UTF16LE and SQLITE_UTF16BE, so they can be passed to sqlite3_bind_text64 as they are.
inline constexpr int EncodingUtf8 = 1;
inline constexpr int EncodingUtf16le = 2;
inline constexpr int EncodingUtf16be = 3;

// The header fields a salvage needs, as read from page 1 (zero where the header is unreadable).
struct DatabaseHeader {
    // The fields whose stored value the source did not use because the pages (or the file size)
    // contradict it; PageSource's accessors give the values used instead.
    struct Repaired {
        bool magic = false;            // the magic text is missing, yet the file is read as a database
        bool pageSize = false;         // invalid, or well-formed pages are found at another size
        bool reservedBytes = false;    // the pages account for another usable size
        bool encoding = false;         // invalid or zero: taken from the schema records' text
        bool pageCount = false;        // a non-zero count that disagrees with the file: its size is used
        bool largestRootPage = false;  // beyond the file: not an auto-vacuum file after all
        bool any() const { return magic || pageSize || reservedBytes || encoding || pageCount || largestRootPage; }
    };

    bool magicValid = false;           // "SQLite format 3\0"
    bool pageSizeValid = false;        // the stored page size was a power of two 512..65536
    bool pageCountValid = false;       // the stored page count was used (non-zero, valid-for matches, fits the file)
    bool encodingValid = false;        // 1, 2 or 3 was stored
    Repaired repaired;                 // always all false for openProtected()
    std::uint32_t storedPageSize = 0;  // as stored (1 read as 65536), possibly invalid
    std::uint32_t storedReservedBytes = 0;
    std::uint32_t storedEncoding = 0;
    std::uint32_t changeCounter = 0;
    std::uint32_t storedPageCount = 0;
    std::uint32_t firstFreelistTrunk = 0;
    std::uint32_t freelistPages = 0;
    std::uint32_t schemaFormat = 0;
    std::uint32_t largestRootPage = 0;  // non-zero: auto-vacuum file with pointer-map pages
    std::uint32_t userVersion = 0;
    std::uint32_t applicationId = 0;
};

class PageSource {
public:
    // Reads the input the way SQLite sees it. `keyStatement` is the key statement the input was
    // opened with ("" for a plain file), run on this source's own connection. Fails (nullptr,
    // `error` set when given) when SQLite cannot open the file or apply the -wal completely; the
    // caller then falls back to openFile(). While the source lives, the caller's own protected
    // connections to the same file share its in-memory copy; none of them may hold a read
    // transaction while the source is being opened (the -wal could not be checkpointed).
    static std::unique_ptr<PageSource> openProtected(const std::string& file, const std::string& keyStatement,
                                                     std::string* error = nullptr);
    // The same, for the file of an open input connection.
    static std::unique_ptr<PageSource> openProtected(const Database& input, const std::string& keyStatement,
                                                     std::string* error = nullptr);
    // The file's bytes only (read-only descriptor), the header repaired from the pages where they
    // contradict it. A -wal or -journal beside the file is not read, except for the page size its
    // header names, which settles a page size the pages leave open. nullptr when the file cannot
    // be opened.
    static std::unique_ptr<PageSource> openFile(const std::string& file, std::string* error = nullptr);
    // A copy of `bytes` as the file, the header repaired as by openFile().
    static std::unique_ptr<PageSource> fromBytes(const void* bytes, std::size_t size);

    ~PageSource();
    PageSource(const PageSource&) = delete;
    PageSource& operator=(const PageSource&) = delete;

    std::uint32_t pageSize() const { return mPageSize; }
    std::uint32_t usableSize() const { return mUsableSize; }  // page size minus reserved bytes
    std::uint32_t pageCount() const { return mPageCount; }    // pages 1..pageCount may be read
    int textEncoding() const { return mEncoding; }            // EncodingUtf8, ...
    const DatabaseHeader& header() const { return mHeader; }
    std::uint64_t fileSize() const { return mFileSize; }

    // Page `pgno` (1-based) into `out`, resized to pageSize(). False, `out` unspecified, when the
    // page lies beyond pageCount(), is cut short by the end of the file, or cannot be read.
    [[nodiscard]] bool read(std::uint32_t pgno, std::string& out);

    // True for pages that never hold b-tree or overflow content: the lock-byte page and, in
    // auto-vacuum files, the pointer-map pages.
    bool isReservedPage(std::uint32_t pgno) const;

    // The backend that reads bytes at an offset; internal.
    class Reader;

private:
    struct SizeScore;

    // `repair`: take the fields the pages contradict from the pages; `companionPageSize` is the page
    // size a -wal or -journal names (0 when none).
    PageSource(std::unique_ptr<Reader> reader, bool repair, std::uint32_t companionPageSize = 0);
    void readGeometry(bool repair, std::uint32_t companionPageSize);
    SizeScore scorePageSize(std::uint32_t size, std::uint32_t usableGuess) const;
    int detectEncoding();
    bool pointsPast(std::uint32_t count, std::uint64_t filePages);

    std::unique_ptr<Reader> mReader;
    std::uint64_t mFileSize = 0;
    std::uint32_t mPageSize = 4096;
    std::uint32_t mUsableSize = 4096;
    std::uint32_t mPageCount = 0;
    int mEncoding = EncodingUtf8;
    DatabaseHeader mHeader;
};

}  // namespace ostrell::salvage
