/*
 * Runs SQL in a forked child that has its own SQLite connection, and exchanges requests and
 * replies with it over two pipes. Each message is a length followed by its bytes. run() sends one
 * statement text and blocks until the reply, the result code and the last value, comes back. The
 * child loops in serve() until the parent closes its end, which the destructor does before it
 * waits.
 */
#include "OtherProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

namespace ostrell::test {
namespace {

bool writeAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // A pipe may take only part of the data, so the loop goes on from where the last write
        // stopped.
        const ssize_t n = ::write(fd, bytes, size);
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, void* data, std::size_t size)
{
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, bytes, size);
        // Zero means the other side closed its end; this is how serve() learns that it should
        // finish.
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool sendText(int fd, const std::string& text)
{
    // Both ends run on one machine, so the length travels in native byte order: "abc" is sent as 7
    // bytes.
    const auto size = static_cast<std::uint32_t>(text.size());
    return writeAll(fd, &size, sizeof size) && writeAll(fd, text.data(), text.size());
}

bool receiveText(int fd, std::string& text)
{
    std::uint32_t size = 0;
    if (!readAll(fd, &size, sizeof size))
        return false;
    text.assign(size, '\0');
    return readAll(fd, text.data(), size);
}

// The child: runs what arrives until its input ends.
[[noreturn]] void serve(const std::string& path, int in, int out)
{
    sqlite3* db = nullptr;
    std::string sql;
    while (receiveText(in, sql)) {
        if (!db && sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            ::_exit(2);
        std::string last;
        // Called for every row and overwrites the text each time, so the last row's first value
        // remains; NULL becomes "".
        const auto keepLast = [](void* context, int columns, char** values, char**) {
            *static_cast<std::string*>(context) = columns > 0 && values[0] ? values[0] : "";
            return 0;
        };
        const int code = sqlite3_exec(db, sql.c_str(), keepLast, &last, nullptr);
        if (!sendText(out, std::to_string(code) + "\n" + last))
            break;
    }
    sqlite3_close(db);
    ::_exit(0);
}

}  // namespace

OtherProgram::OtherProgram(const std::string& path)
{
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    mPid = ::fork();
    if (mPid == 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        // serve() ends in _exit(), so the child never returns into the test program it was copied
        // from.
        serve(path, toChild[0], fromChild[1]);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    mTo = toChild[1];
    mFrom = fromChild[0];
}

OtherProgram::~OtherProgram()
{
    ::close(mTo);  // the child ends at the end of its input
    ::close(mFrom);
    int status = 0;
    // Has to follow the closes, or both processes would wait for each other. Without the check, a
    // pid of -1 would wait for any child.
    if (mPid > 0)
        ::waitpid(mPid, &status, 0);
}

OtherProgram::Outcome OtherProgram::run(const std::string& sql)
{
    Outcome outcome;
    std::string reply;
    if (!sendText(mTo, sql) || !receiveText(mFrom, reply)) {
        ADD_FAILURE() << "the other program is gone";
        return outcome;
    }
    // Only the first newline separates: "0\na\nb" gives code 0 and the value "a\nb".
    const std::size_t newline = reply.find('\n');
    outcome.code = std::stoi(reply.substr(0, newline));
    outcome.last = reply.substr(newline + 1);
    return outcome;
}

}  // namespace ostrell::test
