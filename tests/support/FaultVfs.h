// "ostrell-test-faults": a file layer for tests that makes the disk fail on purpose, the way a
// real disk fails under a recovery: a write or a sync that errors, a disk that is full, a page
// of the input that cannot be read.
//
// The layer is registered over SQLite's default VFS and made the default itself, before the
// program's codec layer registers (the codec settles on the default VFS of that moment as its
// lower layer). So it sits where the disk is: under every connection of the process, the
// engine's own (input, output, the page reader) as well as the plain C API ones the tests use.
// Files of databases no fault is armed for pass straight through.
//
// Use: construct a FaultInjection at the start of the test, before any connection is opened,
// and check installed(); arm() a fault for one database file (armed faults can change while a
// run goes on, e.g. from an observer). At most one fault is armed at a time; the destructor
// disarms it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ostrell::test {

// Which file of a database a fault hits.
enum class FaultFile { Main, Journal, Wal };
// The file operations the layer counts.
enum class FaultOp { Read, Write, Sync };

// One fault. Once it fires it keeps firing: a broken disk stays broken.
struct Fault {
    enum class Kind { None, FailWrite, FailSync, Full, FailRead };

    // The `nth` xWrite on that file of `database` since arming (counting from 1) and every later
    // one fail with SQLITE_IOERR_WRITE; nothing is written.
    static Fault failWrite(const std::filesystem::path& database, FaultFile file, int nth);
    // The `nth` xSync on that file (counting from 1) and every later one fail with SQLITE_IOERR_FSYNC.
    static Fault failSync(const std::filesystem::path& database, FaultFile file, int nth);
    // The disk is full once `pages` pages of `pageSize` bytes were written to the database's
    // files (main, journal and -wal together) since arming: every later write that does not fit
    // fails with SQLITE_FULL and writes nothing.
    static Fault fullAfterPages(const std::filesystem::path& database, std::int64_t pages, int pageSize);
    // Every xRead of the main file that touches page `page` (counting from 1, at offset
    // (page-1)*pageSize) fails with SQLITE_IOERR_READ.
    static Fault failReadOfPage(const std::filesystem::path& database, std::int64_t page, int pageSize);

    // What the fault does, for test messages.
    std::string describe() const;

    Kind kind = Kind::None;
    std::filesystem::path database;
    FaultFile file = FaultFile::Main;
    int nth = 1;
    std::int64_t pages = 0;  // Full: the room left; FailRead: the page that cannot be read
    int pageSize = 4096;
};

// The process's fault layer, armed for the lifetime of this object.
class FaultInjection {
public:
    // Installs the layer (once per process) and arms nothing yet.
    FaultInjection();
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;

    // False when the layer could not go under the codec (a connection was opened earlier in the
    // process); why() says so. Faults armed then would never fire.
    bool installed() const;
    const std::string& why() const;

    // Arms `fault` in place of the one armed before; the counters start again from zero.
    void arm(const Fault& fault);
    void disarm();

    // How many calls the armed fault made fail so far.
    int fired() const;
    // How many `op` calls reached that file of the armed fault's database since arming.
    int calls(FaultFile file, FaultOp op) const;
};

}  // namespace ostrell::test
