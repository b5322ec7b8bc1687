#pragma once
// ThrowTrace: the stack of an exception, as it was where the exception was thrown.
//
// Linking this library replaces the C++ run-time's throw entry (__cxa_throw) by one that
// records the return addresses of the throwing thread (a cheap backtrace, no symbol lookup)
// together with the address of the exception object, and then throws as usual. The most
// recent throws of all threads are kept in a small ring, so an exception caught on a worker
// thread and handed to the user-interface thread as a std::exception_ptr still finds its
// stack. Symbols are looked up only when a report is made.
//
// Only throws that go through the program's own code are seen; an exception thrown inside a
// shared library (e.g. by the C++ library itself) has no recorded stack. Rethrowing ("throw;",
// std::rethrow_exception) keeps the stack of the original throw. Needs the GNU C++ run-time.
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace ostrell::reporting {

struct ThrownException {
    // Name of the most derived class of the exception object, demangled ("ostrell::DatabaseError").
    std::string className;
    // Whether a stack was recorded for the exception (false: both lists are empty).
    bool hasStack = false;
    // One frame name per active call, innermost first: the program's own functions in the
    // stack cleaner's frame-name form, other frames as plain names that the cleaner drops.
    std::vector<std::string> frames;
    // The same frames as the platform writes them ("file(symbol+offset) [address]"), the file
    // reduced to its name: a folder may name the user.
    std::vector<std::string> rawFrames;
};

// Describes a caught exception; nullopt for a null exception_ptr. Never throws.
std::optional<ThrownException> DescribeException(const std::exception_ptr& exception) noexcept;

// A raw frame with its file's directories dropped: "/home/u/bin/ostrell(f+0x1) [0x2]" becomes
// "ostrell(f+0x1) [0x2]". The result holds no "/".
std::string RawFrameWithoutDirectories(const std::string& frame);

// How many throws the ring keeps.
inline constexpr int kRememberedThrows = 64;

}  // namespace ostrell::reporting
