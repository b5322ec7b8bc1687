// The planner's answers are codes with their detail, never words: what each refusal is, and that
// a refused output leaves the input and whatever stands at the output's place as they were.
#include "engine/recovery/RecoveryPlanner.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "TestDatabases.h"
#include "engine/Database.h"
#include "engine/codec/Codec.h"
#include "tests/engine/codec/EncryptedFixture.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;
using recovery::PlanOutcome;
using recovery::PlanStatus;
using recovery::RecoveryPlanner;

fs::path makeDatabase(const TempDir& dir, const std::string& name)
{
    const fs::path file = dir.file(name);
    runSql(file, "CREATE TABLE t(x INTEGER PRIMARY KEY, y); INSERT INTO t VALUES(3, 'three');");
    return file;
}

struct OpenCase {
    const char* name;
    std::function<fs::path(const TempDir&)> input;
    std::string key;
    PlanStatus status;
    std::string detail;  // "*": any text but ""
};

class OpeningTheInput : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpeningTheInput, AnswersItsCodeAndDetail)
{
    TempDir dir;
    const fs::path input = GetParam().input(dir);
    RecoveryPlanner planner;
    const PlanOutcome outcome = planner.openInput(input.string(), GetParam().key);
    EXPECT_EQ(outcome.status, GetParam().status);
    if (GetParam().detail == "*")
        EXPECT_FALSE(outcome.detail.empty());
    else
        EXPECT_EQ(outcome.detail, GetParam().detail);
    EXPECT_EQ(planner.input() != nullptr && outcome.ok(), outcome.ok());
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningTheInput,
                         ::testing::Values(OpenCase{"Healthy",
                                                    [](const TempDir& d) { return makeDatabase(d, "in.db"); }, "",
                                                    PlanStatus::Ok, ""},
                                           OpenCase{"Folder",
                                                    [](const TempDir& d) {
                                                        fs::create_directory(d.file("folder.db"));
                                                        return d.file("folder.db");
                                                    },
                                                    "", PlanStatus::InputNotRegularFile, "a folder"},
                                           OpenCase{"NamedPipe",
                                                    [](const TempDir& d) {
                                                        EXPECT_EQ(::mkfifo(d.file("pipe.db").c_str(), 0600), 0);
                                                        return d.file("pipe.db");
                                                    },
                                                    "", PlanStatus::InputNotRegularFile, "a named pipe"},
                                           OpenCase{"Missing", [](const TempDir& d) { return d.file("gone.db"); }, "",
                                                    PlanStatus::InputUnopenable, "*"},
                                           OpenCase{"Text",
                                                    [](const TempDir& d) {
                                                        std::ofstream(d.file("notes.txt")) << std::string(4096, 'n');
                                                        return d.file("notes.txt");
                                                    },
                                                    "", PlanStatus::InputNotADatabase, ""},
                                           OpenCase{"RandomBytesWithoutKey",
                                                    [](const TempDir& d) {
                                                        std::mt19937 random(7);
                                                        std::string bytes(8192, '\0');
                                                        for (char& c : bytes)
                                                            c = static_cast<char>(random());
                                                        std::ofstream(d.file("secret.db"), std::ios::binary) << bytes;
                                                        return d.file("secret.db");
                                                    },
                                                    "", PlanStatus::InputSeemsEncrypted, ""},
                                           OpenCase{"RandomBytesWithAKey",
                                                    [](const TempDir& d) {
                                                        std::mt19937 random(7);
                                                        std::string bytes(8192, '\0');
                                                        for (char& c : bytes)
                                                            c = static_cast<char>(random());
                                                        std::ofstream(d.file("secret.db"), std::ios::binary) << bytes;
                                                        return d.file("secret.db");
                                                    },
                                                    "it's me", PlanStatus::InputWrongKey, ""}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// A key given for a file whose first page shows SQLite's header in clear fails every attempt as
// before, without the slow derivation of a single key; an encrypted file still opens.
TEST(OpeningTheInput, DerivesNoKeyWhereTheFirstPageRulesOutEveryLayout)
{
    TempDir dir;
    const fs::path plain = makeDatabase(dir, "plain.db");
    ASSERT_EQ(codec::testing::CreateEncryptedDatabase(dir.file("secret.db"), "aes256:it's me",
                                                      "CREATE TABLE t(x); INSERT INTO t VALUES(1);"),
              "");
    const std::uint64_t before = codec::PassphraseDerivations();
    {
        RecoveryPlanner planner;
        EXPECT_EQ(planner.openInput(plain.string(), "it's me").status, PlanStatus::InputWrongKey);
    }
    EXPECT_EQ(codec::PassphraseDerivations(), before);
    RecoveryPlanner planner;
    EXPECT_TRUE(planner.openInput(dir.file("secret.db").string(), "it's me").ok());
    EXPECT_EQ(planner.inputCipher(), "aes256");
}

// SQLite's own message is the same for a missing file, a link loop and a name too long: the detail
// is the system's reason instead.
INSTANTIATE_TEST_SUITE_P(SystemReasons, OpeningTheInput,
                         ::testing::Values(OpenCase{"Missing", [](const TempDir& d) { return d.file("gone.db"); }, "",
                                                    PlanStatus::InputUnopenable, "No such file or directory"},
                                           OpenCase{"InALinkLoop",
                                                    [](const TempDir& d) {
                                                        fs::create_symlink("loop.db", d.file("loop.db"));
                                                        return d.file("loop.db");
                                                    },
                                                    "", PlanStatus::InputUnopenable,
                                                    "Too many levels of symbolic links"},
                                           // Every part a valid name, the whole longer than SQLite takes.
                                           OpenCase{"LongerThanSqliteTakes",
                                                    [](const TempDir& d) {
                                                        return d.file(std::string(200, 'x') + "/"
                                                                      + std::string(200, 'y') + "/"
                                                                      + std::string(200, 'z'));
                                                    },
                                                    "", PlanStatus::InputUnopenable, "File name too long"}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

struct OutputCase {
    const char* name;
    const char* input;
    const char* output;
    // Puts what stands at the output's place (the input is written first).
    std::function<void(const TempDir&)> setUp;
    PlanStatus status;
    std::string detail;
};

class CreatingTheOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(CreatingTheOutput, RefusesWhatWouldHarmAndTouchesNothing)
{
    const OutputCase& c = GetParam();
    TempDir dir;
    const fs::path input = makeDatabase(dir, c.input);
    c.setUp(dir);
    const std::string before = readBytes(input);
    const fs::path output = dir.file(c.output);
    const fs::file_type outputType = fs::symlink_status(output).type();

    const PlanOutcome checked = RecoveryPlanner::CheckOutput(input.string(), output.string());
    EXPECT_EQ(checked.status, c.status);
    EXPECT_EQ(checked.detail, c.detail);
    RecoveryPlanner planner;
    ASSERT_TRUE(planner.openInput(input.string(), "").ok());
    const PlanOutcome created = planner.createOutput(output.string());
    EXPECT_EQ(created.status, c.status);
    EXPECT_EQ(created.detail, c.detail);
    EXPECT_EQ(planner.output(), nullptr);
    planner.reset();
    EXPECT_EQ(readBytes(input), before);
    EXPECT_EQ(fs::symlink_status(output).type(), outputType);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreatingTheOutput,
    ::testing::Values(
        OutputCase{"TheInputItself", "in.db", "in.db", [](const TempDir&) {}, PlanStatus::OutputIsInput, ""},
        OutputCase{"TheInputsJournal", "in.db", "in.db-journal", [](const TempDir&) {},
                   PlanStatus::OutputBelongsToInput, ""},
        OutputCase{"TheInputIsTheOutputsWal", "data.db-wal", "data.db", [](const TempDir&) {},
                   PlanStatus::OutputBelongsToInput, ""},
        OutputCase{"TheInputIsTheShmOfTheFileTheOutputLinksTo", "real.db-shm", "link.db",
                   [](const TempDir& d) {
                       std::ofstream(d.file("real.db")) << "old output";
                       fs::create_symlink("real.db", d.file("link.db"));
                   },
                   PlanStatus::OutputBelongsToInput, ""},
        OutputCase{"TheOutputsJournalIsAHardLinkToTheInput", "in.db", "out.db",
                   [](const TempDir& d) { fs::create_hard_link(d.file("in.db"), d.file("out.db-journal")); },
                   PlanStatus::OutputBelongsToInput, ""},
        OutputCase{"AFolder", "in.db", "folder.db", [](const TempDir& d) { fs::create_directory(d.file("folder.db")); },
                   PlanStatus::OutputNotRegularFile, "a folder"},
        OutputCase{"ANamedPipe", "in.db", "pipe.db",
                   [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("pipe.db").c_str(), 0600), 0); },
                   PlanStatus::OutputNotRegularFile, "a named pipe"}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

// A name the file system takes, but not with "-journal" added: the output could be created and
// then never written. Refused before anything is made.
TEST(CreatingTheOutput, RefusesANameItsJournalCannotHave)
{
    TempDir dir;
    const fs::path input = makeDatabase(dir, "in.db");
    const fs::path output = dir.file(std::string(250, 'w'));
    RecoveryPlanner planner;
    ASSERT_TRUE(planner.openInput(input.string(), "").ok());
    const PlanOutcome created = planner.createOutput(output.string());
    EXPECT_EQ(created.status, PlanStatus::OutputUncreatable);
    EXPECT_EQ(created.detail, "File name too long");
    EXPECT_EQ(planner.output(), nullptr);
    EXPECT_FALSE(fs::exists(output));
}

// An old output is replaced; the new one is created empty, ATTACH denied.
TEST(CreatingTheOutput, ReplacesAnOldOutputFile)
{
    TempDir dir;
    const fs::path input = makeDatabase(dir, "in.db");
    runSql(dir.file("out.db"), "CREATE TABLE old(x);");
    RecoveryPlanner planner;
    ASSERT_TRUE(planner.openInput(input.string(), "").ok());
    ASSERT_TRUE(planner.createOutput(dir.file("out.db").string()).ok());
    ASSERT_NE(planner.output(), nullptr);
    (void)planner.output()->execute("ATTACH DATABASE '" + dir.file("other.db").string() + "' AS other;");
    EXPECT_TRUE(planner.output()->error());
    planner.reset();
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT count(*) FROM sqlite_master"), "0");
}

}  // namespace
}  // namespace ostrell::test
