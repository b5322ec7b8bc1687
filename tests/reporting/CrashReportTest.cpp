/*
 * Pins the exact text built for a thrown exception: the class name, an empty line, the cleaned
 * frames, a line "=" and the raw frames. The exceptions are filled in by hand and the whole string
 * is compared, so a changed line end fails a test.
 */
#include "reporting/CrashReport.h"

#include <gtest/gtest.h>

namespace {

using ostrell::reporting::BuildReportText;
using ostrell::reporting::ThrownException;

// Frames and raw frames are separate lists and need not have the same length.
ThrownException exception(std::vector<std::string> frames, std::vector<std::string> raw, bool hasStack = true)
{
    ThrownException e;
    e.className = "ostrell::DatabaseError";
    e.hasStack = hasStack;
    e.frames = std::move(frames);
    e.rawFrames = std::move(raw);
    return e;
}

TEST(CrashReportTest, LaysOutClassCleanedAndRawFrames)
{
    // "main" is dropped and the App parameter of an App method goes as its receiver, while all
    // three raw frames stay.
    const auto e = exception({"MainWindow.DoRecover%%", "main", "App.Event_Open%%o<App>"},
                             {"bin/ostrell(a+0x1) [0x1]", "bin/ostrell(main+0x2) [0x2]", "bin/ostrell(b+0x3) [0x3]"});
    EXPECT_EQ(BuildReportText(e), "Error: ostrell::DatabaseError\n"
                                  "\n"
                                  "Sub MainWindow.DoRecover()\n"
                                  "Sub App.Event_Open()\n"
                                  "=\n"
                                  "bin/ostrell(a+0x1) [0x1]\n"
                                  "bin/ostrell(main+0x2) [0x2]\n"
                                  "bin/ostrell(b+0x3) [0x3]");
}

TEST(CrashReportTest, OnlyDroppedFramesLeaveAnEmptyLine)
{
    // Both names are dropped, yet the empty cleaned part still takes up its line before "=".
    const auto e = exception({"_Main", "Pref.Init"}, {"raw1", "raw2"});
    EXPECT_EQ(BuildReportText(e), "Error: ostrell::DatabaseError\n\n\n=\nraw1\nraw2");
}

TEST(CrashReportTest, EmptyRawStackEndsWithEqualsLine)
{
    EXPECT_EQ(BuildReportText(exception({"M.F%%"}, {})), "Error: ostrell::DatabaseError\n\nSub M.F()\n=\n");
}

TEST(CrashReportTest, ExceptionWithoutStack)
{
    // Gives the same layout as an empty stack.
    EXPECT_EQ(BuildReportText(exception({}, {}, false)), "Error: ostrell::DatabaseError\n\n\n=\n");
}

TEST(CrashReportTest, AbsentExceptionGivesEmptyText) { EXPECT_EQ(BuildReportText(std::nullopt), ""); }

}  // namespace
