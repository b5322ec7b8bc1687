/*
 * Throws real exceptions and checks what DescribeException can tell about them afterwards: the
 * class name, the cleaned frame names and the platform's raw frame texts. ThrowFromDeep makes a
 * stack of known depth, and CatchFrom hands back the caught exception as an exception_ptr, which
 * the tests then describe. Further cases cover a hand-over between threads, a rethrow, a null
 * exception and the finished report text, which must not hold the exception's message.
 */
#include "reporting/ThrowTrace.h"
#include "reporting/CrashReport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace reporting_test {

// Lives in a named namespace because the tests compare the qualified class name and frame names
// letter by letter.
struct DeepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Without noinline the compiler could merge calls, and the number of frames the tests count on
// would change.
[[gnu::noinline]] void ThrowFromDeep(int depth)
{
    if (depth > 0) {
        ThrowFromDeep(depth - 1);
        asm volatile("");  // keeps the recursion a real call
        return;
    }
    // The text is a marker that ReportNamesFunctionButNotMessage looks for in the finished report.
    throw DeepFailure("secret-key-text");
}

[[gnu::noinline]] std::exception_ptr CatchFrom(void (*fn)(int), int arg)
{
    try {
        fn(arg);
    } catch (...) {
        // The exception_ptr keeps the exception object alive after the handler ends, so it can be
        // described later, even on another thread.
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace reporting_test

namespace {

using ostrell::reporting::DescribeException;

TEST(ThrowTraceTest, NamesClassAndThrowingFunction)
{
    // Depth 3 gives four ThrowFromDeep frames, for depths 0, 1, 2 and 3, so the indexes 0 to 3
    // hold them and index 4 is CatchFrom.
    const std::exception_ptr e = reporting_test::CatchFrom(reporting_test::ThrowFromDeep, 3);
    const auto described = DescribeException(e);
    ASSERT_TRUE(described.has_value());
    EXPECT_EQ(described->className, "reporting_test::DeepFailure");
    ASSERT_TRUE(described->hasStack);
    ASSERT_FALSE(described->frames.empty());
    // The innermost frame is the function that threw, in the cleaner's frame-name form.
    EXPECT_EQ(described->frames.front(), "reporting_test.ThrowFromDeep%%i4");
    // Callers follow in order: three more levels of the recursion, then the catching function.
    ASSERT_GE(described->frames.size(), 5u);
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(described->frames[level], "reporting_test.ThrowFromDeep%%i4");
    // CatchFrom also takes a function pointer, yet the expected frame lists only i4: the pointer
    // leaves no code.
    EXPECT_EQ(described->frames[4], "reporting_test.CatchFrom%%i4");
    // The raw frames are the platform's own text, one per frame, naming the executable.
    ASSERT_EQ(described->rawFrames.size(), described->frames.size());
    // The test program's file name is written out here and below, so renaming the executable means
    // changing these checks too.
    EXPECT_NE(described->rawFrames.front().find("reporting_crash_info_test"), std::string::npos)
        << described->rawFrames.front();
    // Only the file's name: the executable's and the libraries' folders may name the user.
    for (const std::string& raw : described->rawFrames) {
        EXPECT_EQ(raw.find('/'), std::string::npos) << raw;
        EXPECT_NE(raw.find(" [0x"), std::string::npos) << raw;
    }
    EXPECT_EQ(described->rawFrames.front().rfind("reporting_crash_info_test(", 0), 0u) << described->rawFrames.front();
}

TEST(ThrowTraceTest, RawFrameKeepsOnlyTheFileName)
{
    struct Case {
        const char* what;
        const char* frame;
        const char* expected;
    };
    // In the row with a parenthesis in the folder, stopping at the first "(" would take the slash
    // after home as the last one and leave part of the path in the result.
    const Case cases[] = {
        {"program with symbol", "/home/ann/build/bin/ostrell(_ZN7ostrell1fEv+0x1a) [0x55d0c0de]",
         "ostrell(_ZN7ostrell1fEv+0x1a) [0x55d0c0de]"},
        {"library without symbol", "/lib/x86_64-linux-gnu/libc.so.6(+0x29d90) [0x7f00aa]",
         "libc.so.6(+0x29d90) [0x7f00aa]"},
        {"folder with a parenthesis", "/home/ann (work)/bin/ostrell(main+0x5) [0x1]", "ostrell(main+0x5) [0x1]"},
        {"file without parentheses", "/opt/x/libfoo.so [0x10]", "libfoo.so [0x10]"},
        {"relative path", "bin/ostrell(+0x10) [0x20]", "ostrell(+0x10) [0x20]"},
        {"already a name", "ostrell(main+0x5) [0x1]", "ostrell(main+0x5) [0x1]"},
        {"address only", "[0x7f00aa]", "[0x7f00aa]"},
        {"unknown", "??", "??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ostrell::reporting::RawFrameWithoutDirectories(c.frame), c.expected) << c.what;
    }
}

TEST(ThrowTraceTest, StackSurvivesHandOverToAnotherThread)
{
    std::exception_ptr e;
    std::thread worker([&] { e = reporting_test::CatchFrom(reporting_test::ThrowFromDeep, 1); });
    // The join comes before the read of e, so the worker's write is finished and visible to this
    // thread.
    worker.join();
    const auto described = DescribeException(e);
    ASSERT_TRUE(described.has_value());
    ASSERT_TRUE(described->hasStack);
    EXPECT_EQ(described->frames.front(), "reporting_test.ThrowFromDeep%%i4");
}

TEST(ThrowTraceTest, RethrowKeepsTheOriginalStack)
{
    std::exception_ptr e;
    try {
        try {
            reporting_test::ThrowFromDeep(0);
        } catch (...) {
            // A bare throw raises the same exception object again, so the expected innermost frame
            // is still ThrowFromDeep and not this test.
            throw;
        }
    } catch (...) {
        e = std::current_exception();
    }
    const auto described = DescribeException(e);
    ASSERT_TRUE(described.has_value() && described->hasStack);
    EXPECT_EQ(described->frames.front(), "reporting_test.ThrowFromDeep%%i4");
}

TEST(ThrowTraceTest, AbsentExceptionIsNotDescribed) { EXPECT_FALSE(DescribeException(nullptr).has_value()); }

TEST(ThrowTraceTest, ReportNamesFunctionButNotMessage)
{
    const std::string text = ostrell::reporting::BuildReportText(
        DescribeException(reporting_test::CatchFrom(reporting_test::ThrowFromDeep, 2)));
    // Searching with rfind from position 0 only matches at the start, so the error line, the blank
    // line and the first cleaned frame must open the report.
    EXPECT_EQ(text.rfind("Error: reporting_test::DeepFailure\n\nSub reporting_test.ThrowFromDeep( int32 )\n", 0), 0u)
        << text;
    EXPECT_EQ(text.find("secret-key-text"), std::string::npos);
}

}  // namespace
