/*
 * Checks how recorded stack frames turn into readable lines, mainly through two tables of worked
 * cases. A frame has the form name%result%parameters; the first table runs such frames through
 * CleanMangledFunction and expects an empty line where a frame is dropped. The second table feeds
 * bare type codes to ParseParams, whose element names are the ones seen between the brackets of
 * those lines. The CleanStack tests then take whole stacks: order, dropped frames, an absent stack
 * and a large set of odd character mixes.
 */
#include "reporting/StackCleaner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace StackCleaner = ostrell::reporting::StackCleaner;

namespace {

// The behaviour text becomes part of the test's name through caseName, so rows must still differ
// after their punctuation has turned into underscores.
struct FrameCase {
    const char* behaviour;
    // Name, result codes and parameter codes, split by percent signs. In
    // App.IsEventImplemented%b%o<App>s the result is b and the parameters are o<App>s; the leading
    // App equals the first part of the name, so it is left out as the receiver and the line reads
    // Function App.IsEventImplemented( string ) as boolean.
    const char* frame;
    const char* line;  // "" when the frame is dropped
};

// Worked examples first, then the rules that matter at their edges.
const FrameCase kFrames[] = {
    {"window method keeps its receiver", "MainWindow.MainWindow.DoRecover%%o<MainWindow.MainWindow>",
     "Sub MainWindow.MainWindow.DoRecover( MainWindow.MainWindow )"},
    {"window method with two strings", "MainWindow.MainWindow.DoLogError%%o<MainWindow.MainWindow>ss",
     "Sub MainWindow.MainWindow.DoLogError( MainWindow.MainWindow, string, string )"},
    {"one-part class loses its receiver", "App.Event_Open%%o<App>", "Sub App.Event_Open()"},
    {"function with result and receiver", "App.IsEventImplemented%b%o<App>s",
     "Function App.IsEventImplemented( string ) as boolean"},
    {"empty parameter field", "Utils.AppVersion%s%", "Function Utils.AppVersion() as string"},
    {"module function", "DBModule.SQLiteEscape%s%s", "Function DBModule.SQLiteEscape( string ) as string"},
    {"array result", "StackCleaner.ParseParams%A1s%s", "Function StackCleaner.ParseParams( string ) as string()"},
    {"extension with byref", "DBModule.$GetInsertSQLVM%i8%o<SQLiteDatabase>si8&s",
     "Function DBModule.GetInsertSQLVM( extends SQLiteDatabase, string, int64, byref string ) as int64"},
    {"extension with float result", "modHiDPT.$ScalingFactor%f4%o<Window>",
     "Function modHiDPT.ScalingFactor( extends Window ) as single"},
    {"assignment method", "MemoryBlock.=Int32Value%%o<MemoryBlock>i8i4",
     "Sub MemoryBlock.Int32Value( int64, assigns int32 )"},
    {"paramarray of unsigned", "Bitwise.*BitAnd%u8%u8u8A1u8",
     "Function Bitwise.BitAnd( uint64, uint64, paramarray uint64() ) as uint64"},
    {"paramarray extension", "String.*$Trim%s%sA1s",
     "Function String.Trim( extends string, paramarray string() ) as string"},
    {"shared method mark stays", "EndOfLine.!CR.Get%s%", "Function EndOfLine.!CR.Get() as string"},
    {"plain name dropped", "Pref.Init", ""},
    {"skip list main", "_Main", ""},

    {"every skip list name dropped 1", "Corvex._RuntimeRegisterAppObject%%o<Application>", ""},
    {"every skip list name dropped 2", "_NewAppInstance", ""},
    {"every skip list name dropped 3", "% main", ""},
    {"every skip list name dropped 4", "Corvex._RuntimeRun", ""},
    {"skip list only on whole names: longer frame kept", "Corvex._RuntimeRun%%", "Sub Corvex._RuntimeRun()"},
    {"skip list only on whole names: prefix kept", "Corvex._RuntimeRegisterAppObject%%o<Application>s",
     "Sub Corvex._RuntimeRegisterAppObject( Application, string )"},
    {"skip list only on whole names: frame form of a skipped name kept", "_Main%%", "Sub _Main()"},
    {"one separator is not frame form", "Pref.Close%s", ""},
    {"empty frame dropped", "", ""},
    {"all fields empty", "%%", "Sub ()"},
    {"fields beyond the third ignored", "M.F%s%b%i4%junk", "Function M.F( boolean ) as string"},
    {"empty result gives Sub", "M.Run%%si4", "Sub M.Run( string, int32 )"},
    {"receiver rule needs equal first field", "App.Helper%%o<Application>", "Sub App.Helper( Application )"},
    {"receiver rule on name without dots", "Go%%o<Go>i4", "Sub Go( int32 )"},
    {"receiver rule sees other markers in the name", "App=.Value%%o<App>i4", "Sub App.Value( App, assigns int32 )"},
    {"receiver rule not applied with extension mark", "App.$Ext%%o<App>", "Sub App.Ext( extends App )"},
    {"extension mark on a non-first dot field", "App.$Ext%%o<App>s", "Sub App.Ext( extends App, string )"},
    {"event handler", "Window1.#Event_Paint%%o<Window1>o<Graphics>", "Event Window1.Event_Paint( Graphics )"},
    {"event with result keeps its result", "App.#Event_UnhandledException%b%o<App>o<RuntimeException>",
     "Event App.Event_UnhandledException( RuntimeException ) as boolean"},
    {"every marker removed", "M.$$F##%%ss", "Event M.F( extends string, string )"},
    {"assigns and paramarray together", "M.*=F%%sA1s", "Sub M.F( string, paramarray assigns string() )"},
    {"two dimensions then int32", "M.F%%A2i4", "Sub M.F( int32(,) )"},
    {"three dimensions", "M.F%%A3s", "Sub M.F( string(,,) )"},
    {"byref before array", "M.F%%&A1s", "Sub M.F( byref string() )"},
    {"dotted class name copied whole", "M.F%%o<MainWindow.MainWindow>", "Sub M.F( MainWindow.MainWindow )"},
    {"unnamed codes produce no element", "M.F%%vsxi4", "Sub M.F( string, int32 )"},
    // Where an element is missing the missing part is left out and nothing throws.
    {"result of unnamed codes only counts as no result", "M.F%v%s", "Sub M.F( string )"},
    {"extension mark without parameters", "M.$F%s%", "Function M.F() as string"},
    {"assignment mark without parameters", "M.=F%%", "Sub M.F()"},
    {"paramarray mark without parameters", "M.*F%%", "Sub M.F()"},
    {"array code at the end", "M.F%%sA1", "Sub M.F( string )"},
    {"byref at the end", "M.F%%s&", "Sub M.F( string )"},
    {"array code with nothing at all", "M.F%A2%", "Sub M.F()"},
    {"unterminated class name", "M.F%%so<Foo", "Sub M.F( string )"},
    {"integer code cut short", "M.F%%si", "Sub M.F( string )"},
};

// Holds no state; it ties the row type to the suite so that TEST_P can fetch a row with
// GetParam().
class CleanMangledFunctionTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CleanMangledFunctionTest, GivesReadableLine)
{
    const FrameCase& c = GetParam();
    // The raw frame and the row's text are added to a failure because the generated test name has
    // lost its punctuation.
    EXPECT_EQ(StackCleaner::CleanMangledFunction(c.frame), c.line) << c.behaviour << ": " << c.frame;
}

// googletest takes only letters, digits and underscores in these names and wants them unique
// within the suite. A blank or colon becomes an underscore, so "empty parameter field" gives
// empty_parameter_field.
std::string caseName(const ::testing::TestParamInfo<FrameCase>& info)
{
    std::string name;
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char in the loop.
    for (const char* p = info.param.behaviour; *p != '\0'; ++p)
        name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Frames, CleanMangledFunctionTest, ::testing::ValuesIn(kFrames), caseName);

// googletest finds this overload through the namespace of FrameCase, so it must stay beside the
// struct. With it a parameter prints as its frame, not as the raw bytes of three pointers.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.frame; }

struct CodesCase {
    const char* behaviour;
    // Codes as they stand in the result or parameter field of a frame. A2i4 is an array mark with
    // two dimensions followed by a four-byte integer, which gives int32(,): one comma fewer than
    // there are dimensions.
    const char* codes;
    // One string per decoded element, in reading order. A mark applies to the element that follows
    // it, so in sA1& the trailing marks add no entry and only string is expected.
    std::vector<std::string> elements;
};

const CodesCase kCodes[] = {
    {"empty", "", {}},
    {"integers of every size",
     "i1i2i4i8u1u2u4u8",
     {"int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64"}},
    {"non digit size counts as zero", "ixuy", {"int0", "uint0"}},
    {"simple codes", "bscf4f8", {"boolean", "string", "color", "single", "double"}},
    {"float of other size gives nothing and next code is read", "f2s", {"string"}},
    {"float size consumes the next character", "fss", {"string"}},
    {"class names", "o<A.B>o<C>", {"A.B", "C"}},
    {"nested angle brackets: inner > ends the name", "o<Dictionary<String>>s", {"DictionaryString", "string"}},
    {"angle brackets after another code read as codes", "s<bi4>", {"string", "boolean", "int32"}},
    {"arrays then byref in recorded order", "&A2i4A1s&b", {"byref int32(,)", "string()", "byref boolean"}},
    {"array of zero dimensions", "A0s", {"string()"}},
    {"array with non digit count", "Axs", {"string()"}},
    {"array of class", "A1o<Foo>", {"Foo()"}},
    {"two marks on one position", "A1A2s", {"string()(,)"}},
    {"double byref", "&&s", {"byref byref string"}},
    {"marks without element ignored", "sA1&", {"string"}},
};

void PrintTo(const CodesCase& c, std::ostream* os) { *os << c.codes; }

class ParseParamsTest : public ::testing::TestWithParam<CodesCase> {};

TEST_P(ParseParamsTest, GivesElements)
{
    const CodesCase& c = GetParam();
    // Whole lists are compared, so a surplus, lost or swapped element fails the row just as a
    // wrong name does.
    EXPECT_EQ(StackCleaner::ParseParams(c.codes), c.elements) << c.behaviour << ": " << c.codes;
}

// Follows the same scheme as caseName; it is a separate function because the info type carries the
// suite's own parameter type.
std::string codesName(const ::testing::TestParamInfo<CodesCase>& info)
{
    std::string name;
    for (const char* p = info.param.behaviour; *p != '\0'; ++p)
        name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Codes, ParseParamsTest, ::testing::ValuesIn(kCodes), codesName);

TEST(CleanStackTest, KeepsOrderAndDropsEmptyLines)
{
    // Six frames go in and three lines come out. Pref.Init has no percent signs, while _Main and
    // "% main" are skipped names; they sit between kept frames, so a gap left as an empty line
    // would show up in the comparison.
    const std::vector<std::string> stack = {"MainWindow.MainWindow.DoRecover%%o<MainWindow.MainWindow>",
                                            "Pref.Init",
                                            "_Main",
                                            "App.Event_Open%%o<App>",
                                            "% main",
                                            "Utils.AppVersion%s%"};
    const std::vector<std::string> expected = {"Sub MainWindow.MainWindow.DoRecover( MainWindow.MainWindow )",
                                               "Sub App.Event_Open()", "Function Utils.AppVersion() as string"};
    EXPECT_EQ(StackCleaner::CleanStack(stack), expected);
}

// A stack that was never recorded is passed as nullptr; the result is an empty list, the same as
// for a stack with nothing worth showing.
TEST(CleanStackTest, AbsentStackGivesEmptyList) { EXPECT_TRUE(StackCleaner::CleanStack(nullptr).empty()); }

TEST(CleanStackTest, OnlyDroppedFramesGiveEmptyList)
{
    // Both reasons for dropping a frame are here: the first three are skipped names, and
    // Pref.Close is a plain name without the two separators.
    const std::vector<std::string> stack = {"_NewAppInstance", "_Main", "Corvex._RuntimeRun", "Pref.Close"};
    EXPECT_TRUE(StackCleaner::CleanStack(stack).empty());
}

TEST(CleanStackTest, NeverThrowsOnOddFrames)
{
    // Bytes that are not frame names at all still clean without an error.
    std::vector<std::string> stack;
    // The characters that have a meaning in frames: separators, name markers, type codes, digits,
    // angle brackets and the dot. Their 27 values in three nested loops make 27 * 27 * 27 = 19683
    // frames.
    const std::string alphabet = "%$=*#&<>Aiuofbsc0123456789.";
    for (char a : alphabet)
        for (char b : alphabet)
            for (char c : alphabet)
                stack.push_back(std::string{a, b, c, '%', a, '%', b, c});
    // The block form lets one check cover the whole run, and the inner expectation makes sure the
    // frames were really turned into lines and not all dropped.
    EXPECT_NO_THROW({
        const auto lines = StackCleaner::CleanStack(stack);
        EXPECT_FALSE(lines.empty());
    });
}

}  // namespace
