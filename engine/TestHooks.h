#pragma once
// Crash points: places where a test build can make the program throw on purpose, to see a real
// crash report. They exist only when the build sets OSTRELL_TEST_HOOKS (a test-only CMake
// option, never set for a release); otherwise OSTRELL_CRASH_POINT compiles to nothing.
//
// A crash point throws std::logic_error when the environment variable OSTRELL_TEST_CRASH holds
// its name. Header only and free of Qt, so the engine can carry crash points too.
#ifdef OSTRELL_TEST_HOOKS
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace ostrell::testhooks {

inline void CrashPoint(const char* name)
{
    const char* wanted = std::getenv("OSTRELL_TEST_CRASH");
    if (wanted != nullptr && std::strcmp(wanted, name) == 0)
        throw std::logic_error("crash point reached");
}

}  // namespace ostrell::testhooks

#define OSTRELL_CRASH_POINT(name) ::ostrell::testhooks::CrashPoint(name)
#else
#define OSTRELL_CRASH_POINT(name) ((void)0)
#endif
