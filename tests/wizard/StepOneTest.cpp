// Step 1 on the recording fake: the checks of the input and the output, their messages, and the
// promise that neither the input nor what stands at the output's place is ever harmed.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>

#include <unistd.h>

#include "StepInputs.h"
#include "TestDatabases.h"
#include "WizardHarness.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// The whole text is built here because the cases using it compare the shown message character by
// character. `name` is the bare file name, without its folder.
std::string notADatabaseMessage(const std::string& name)
{
    return "Database file " + name
           + " is not a database.\n\n"
             "Its first bytes are neither an SQLite database nor encrypted data.";
}

// `what` brings its own article, as in "a folder" or "a named pipe", since it goes into the
// sentence unchanged.
std::string notARegularFileMessage(const std::string& name, const std::string& what)
{
    return "Database file " + name + " is not a regular file: it is " + what
           + ".\n\nPlease choose the database file itself.";
}

// One text serves both directions of the clash: an output that is a companion of the input
// (StepOneCheck) and an input that is a companion of the output (StepOneNeverHarms). Both names
// are those the user chose, not those of the files that links lead to.
std::string companionClashMessage(const std::string& output, const std::string& input)
{
    return "The output database file " + output + " belongs to the input database file " + input
           + ".\n\nPlease choose another location for the output database.";
}

// `size` bytes that look like encrypted pages.
void writeRandomBytes(const fs::path& file, size_t size)
{
    // The fixed seed gives the same bytes on every run, so a case built on them cannot pass one
    // day and fail the next by chance.
    std::mt19937 random(20240518);
    std::string bytes(size, '\0');
    // The generator yields 32-bit numbers; the cast keeps the low eight bits of each, so one call
    // makes one byte.
    for (char& c : bytes)
        c = static_cast<char>(random());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete when the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

// One input and output pair with the outcome step 1 must give. `setUp` fills the paths through its
// references, and `key` stays empty unless the case sets it.
struct StepOneCase {
    // Also becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Runs before the test body creates old-output.db. A case may therefore name that file as its
    // output, but must not expect to find it yet.
    std::function<void(const TempDir&, fs::path& input, fs::path& output, std::string& key)> setUp;
    // A text beginning with '^' is taken as a regular expression, any other must match exactly.
    // The expressions end in ".+" where the last line is left open; "." matches no line break, so
    // exactly one more line of text must follow.
    std::string expected;  // the one message; "" when the check passes
};

class StepOneCheck : public ::testing::TestWithParam<StepOneCase> {};

// Builds the case's files, remembers their bytes, runs the check once and compares. Whatever the
// outcome, the input must be unchanged. A pass must leave an open, empty output; a refusal must
// show one message and leave an existing output as it was.
TEST_P(StepOneCheck, ShowsItsMessageOrPasses)
{
    TempDir dir;
    fs::path input;
    fs::path output;
    std::string key;
    // Must come before the bytes are remembered, as it creates the files. An ASSERT failing inside
    // a set-up leaves only that lambda; the test records the failure and goes on.
    GetParam().setUp(dir, input, output, key);
    // Reading a named pipe would block: only regular files are compared.
    const auto inputBytes = [&] { return fs::is_regular_file(input) ? readBytes(input) : std::string(); };
    // A missing file, folder, pipe or device counts as an empty text both before and after. A
    // symbolic link is followed, so for alias.db the bytes compared are those of real.db.
    const std::string inputBefore = inputBytes();
    // Made for every case, though only some choose it as their output. Its table `old` is what
    // tells a replaced output from one that was merely opened again.
    runSql(dir.file("old-output.db"), "CREATE TABLE old(x);");
    // Follows links, so an output that is a link to the input counts as existing, and its bytes
    // are then compared through the link.
    const bool outputExisted = fs::exists(output);
    // Used further down only if the output existed.
    const std::string outputBefore = readBytes(output);

    Wizard w;
    w.chooseFiles(input, output, key);
    const bool passed = w.window.SanityCheckStep1();

    // Stands before the branch because it holds for accepted and refused inputs alike.
    EXPECT_EQ(inputBytes(), inputBefore) << "the input must never be written";
    if (GetParam().expected.empty()) {
        EXPECT_TRUE(passed);
        EXPECT_TRUE(w.ui.messages.empty());
        // Stops the test here if there is no output database, as the next line would go through a
        // null pointer.
        ASSERT_TRUE(w.window.db2());
        EXPECT_TRUE(w.window.db2()->isOpen());
        // The output must be a readable database without a single table. In OldOutputIsReplaced
        // this shows that `old` is gone: had the file been kept, the count would be "1".
        EXPECT_EQ(queryText(output, "SELECT count(*) FROM sqlite_master"), "0");
    } else {
        EXPECT_FALSE(passed);
        // Exactly one message over both calls. A missing output folder is reported by chooseFiles
        // already, as OutputFolderChoice shows, so the check must refuse without reporting it a
        // second time. ASSERT also keeps messages[0] below from reading an empty list.
        ASSERT_EQ(w.ui.messages.size(), 1u);
        // front() needs a text that is not empty; the branch above has already taken the empty
        // one.
        if (GetParam().expected.front() == '^') {
            // regex_match has to cover the whole message, so the leading '^' changes nothing in
            // the match and serves only as the mark that selects this branch.
            EXPECT_TRUE(std::regex_match(w.ui.messages[0], std::regex(GetParam().expected))) << w.ui.messages[0];
        } else {
            EXPECT_EQ(w.ui.messages[0], GetParam().expected);
        }
        // A path where nothing stood has nothing to preserve, such as out.db in InputMissing.
        if (outputExisted) {
            EXPECT_EQ(readBytes(output), outputBefore) << "an old output goes only after the input passed";
        }
    }
}

// The cases go from inputs that pass, over inputs that are no database, encrypted or no regular
// file, to outputs that clash with the input. Refused inputs mostly name old-output.db as output,
// so that each also proves the old output survives the refusal.
INSTANTIATE_TEST_SUITE_P(Messages, StepOneCheck,
                         ::testing::Values(
                             StepOneCase{"HealthyInputPasses",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = makeInput(d);
                                             out = d.file("out.db");
                                         },
                                         ""},
                             StepOneCase{"OldOutputIsReplaced",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = makeInput(d);
                                             // Only named here; the test body creates the file
                                             // once this set-up is done.
                                             out = d.file("old-output.db");
                                         },
                                         ""},
                             StepOneCase{"InputMissing",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = d.file("gone.db");
                                             // Neither path exists in this case, so only the
                                             // message is checked. Its second paragraph is left
                                             // open by the expression.
                                             out = d.file("out.db");
                                         },
                                         "^Unable to open database file gone\\.db\\.\n\n.+"},
                             StepOneCase{"TextIsNotADatabase",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = d.file("notes.txt");
                                             // One letter repeated: no SQLite header, and nothing
                                             // like the evenly spread bytes of encrypted data.
                                             std::ofstream(in) << std::string(4096, 'x');
                                             out = d.file("old-output.db");
                                         },
                                         notADatabaseMessage("notes.txt")},
                             StepOneCase{"CsvIsNotADatabase",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = d.file("accounts.csv");
                                             // The stream closes when the lambda returns, so the
                                             // rows are all on disk before the test reads the
                                             // file.
                                             std::ofstream csv(in);
                                             // Writes 400 different rows. For i = 1 the name's
                                             // number is 7919 % 1000 = 919, giving 1,"Name
                                             // 919",31.5; for i = 2 it is 15838 % 1000 = 838,
                                             // giving 2,"Name 838",62.5. Unlike the file of one
                                             // repeated letter, this text varies and must still
                                             // not be taken for encrypted data.
                                             for (int i = 0; i < 400; ++i)
                                                 csv << i << ",\"Name " << i * 7919 % 1000 << "\"," << i * 31 << ".5\n";
                                             out = d.file("old-output.db");
                                         },
                                         notADatabaseMessage("accounts.csv")},
                             StepOneCase{"ZerosAreNotADatabase",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = d.file("zeros.db");
                                             // The string carries its length, so all 65536 zero
                                             // bytes are written; a plain C string would end at
                                             // the first one.
                                             std::ofstream(in) << std::string(65536, '\0');
                                             out = d.file("old-output.db");
                                         },
                                         notADatabaseMessage("zeros.db")},
                             StepOneCase{"TextWithAKeyIsNotADatabase",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string& key) {
                                             in = d.file("notes.txt");
                                             std::ofstream(in) << std::string(4096, 'x');
                                             out = d.file("old-output.db");
                                             // Giving a key must not turn plain text into a "wrong
                                             // password": the message is the same as for this file
                                             // without a key.
                                             key = "it's me";
                                         },
                                         notADatabaseMessage("notes.txt")},
                             StepOneCase{
                                 "RandomBytesSeemEncrypted",
                                 [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                     in = d.file("secret.db");
                                     // The same bytes are used again in KeyFailsEveryAttempt.
                                     // Without a key the message asks for one; with a key it says
                                     // that the key is wrong.
                                     writeRandomBytes(in, 8192);
                                     out = d.file("old-output.db");
                                 },
                                 "Database file secret.db seems encrypted.\n\nPlease provide a valid encryption key."},
                             StepOneCase{"KeyFailsEveryAttempt",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string& key) {
                                             in = d.file("secret.db");
                                             writeRandomBytes(in, 8192);
                                             out = d.file("old-output.db");
                                             // The apostrophe is deliberate test data: inside a
                                             // quoted SQL string it would end the string unless it
                                             // is doubled.
                                             key = "it's me";
                                         },
                                         "Password for database file secret.db is wrong.\n\nPlease provide a valid "
                                         "encryption key."},
                             StepOneCase{"InputIsAFolder",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = d.file("folder.db");
                                             // A folder may carry a database's name; the message
                                             // must come from what stands at the path, not from
                                             // the ending .db.
                                             fs::create_directory(in);
                                             out = d.file("old-output.db");
                                         },
                                         notARegularFileMessage("folder.db", "a folder")},
                             StepOneCase{"InputIsANamedPipe",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = d.file("pipe.db");
                                             // Opening a pipe for reading waits until someone
                                             // writes to it, so a check that opened this input
                                             // first would hang the test instead of failing it.
                                             ASSERT_EQ(::mkfifo(in.c_str(), 0600), 0);
                                             out = d.file("old-output.db");
                                         },
                                         notARegularFileMessage("pipe.db", "a named pipe")},
                             StepOneCase{"InputIsADevice",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = "/dev/null";
                                             // The input here is the system's own device, outside
                                             // the temporary folder. The message names it "null",
                                             // the last part of its path.
                                             out = d.file("old-output.db");
                                         },
                                         notARegularFileMessage("null", "a device")},
                             StepOneCase{"InputIsALinkToAFolder",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             fs::create_directory(d.file("folder"));
                                             in = d.file("link.db");
                                             // The link is followed before the kind of file is
                                             // named, so the expected message says "a folder" and
                                             // not that it is a link.
                                             fs::create_directory_symlink(d.file("folder"), in);
                                             out = d.file("out.db");
                                         },
                                         notARegularFileMessage("link.db", "a folder")},
                             StepOneCase{"OutputFolderMissing",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = makeInput(d);
                                             // Here the message is about the output although the
                                             // input is healthy. The reason after the blank line
                                             // is left to the expression; OutputFolderChoice
                                             // checks its exact words.
                                             out = d.file("no-such-folder") / "out.db";
                                         },
                                         "^Unable to create database file out\\.db\\.\n\n.+"},
                             StepOneCase{"OutputIsTheInput",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = makeInput(d);
                                             // The plainest form of the clash: both paths are
                                             // equal, so the message names input.db twice.
                                             out = in;
                                         },
                                         "The output database file input.db is the input database file input.db.\n\n"
                                         "Please choose another location for the output database."},
                             StepOneCase{
                                 "OutputIsTheInputThroughAnotherPath",
                                 [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                     in = makeInput(d);
                                     // The folder has to exist, because the system resolves
                                     // "sub/.." only by really passing through sub.
                                     fs::create_directory(d.file("sub"));
                                     // As text this differs from the input's path, yet
                                     // sub/.././input.db leads to the same file. Comparing the two
                                     // strings would miss it.
                                     out = d.file("sub") / ".." / "." / "input.db";
                                 },
                                 "^The output database file input\\.db is the input database file input\\.db\\.\n\n.+"},
                             StepOneCase{
                                 "OutputIsASymbolicLinkToTheInput",
                                 [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                     in = makeInput(d);
                                     out = d.file("link.db");
                                     // The output has a name of its own and reaches the input only
                                     // through the link, so the link must be resolved before
                                     // comparing.
                                     fs::create_symlink(in, out);
                                 },
                                 "^The output database file link\\.db is the input database file input\\.db\\.\n\n.+"},
                             StepOneCase{
                                 "OutputIsAHardLinkToTheInput",
                                 [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                     in = makeInput(d);
                                     out = d.file("hard.db");
                                     // A hard link is a second name for the same file, with
                                     // nothing to resolve: both paths stay different even when
                                     // fully resolved. Only comparing the files themselves finds
                                     // this clash.
                                     fs::create_hard_link(in, out);
                                 },
                                 "^The output database file hard\\.db is the input database file input\\.db\\.\n\n.+"},
                             StepOneCase{"OutputIsTheInputsJournal",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = makeInput(d);
                                             // The set-up creates nothing at this path, so the
                                             // clash has to be found from the name alone: SQLite
                                             // would take the new output for the input's
                                             // write-ahead log.
                                             out = d.file("input.db-wal");
                                         },
                                         "^The output database file input\\.db-wal belongs to the input database file "
                                         "input\\.db\\.\n\n.+"},
                             // SQLite follows the link: the companions are those of the file linked to.
                             StepOneCase{"OutputIsTheWalOfTheFileTheInputLinksTo",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             makeInput(d, "real.db");
                                             in = d.file("alias.db");
                                             // The target is relative, and a relative target
                                             // counts from the folder of the link, not from the
                                             // current folder of the process.
                                             fs::create_symlink("real.db", in);
                                             // Judged by the chosen name alias.db this would look
                                             // unrelated; it is a companion only of real.db, the
                                             // file the link leads to.
                                             out = d.file("real.db-wal");
                                             // Gives the output contents, so the test also proves
                                             // that the log at that place is neither deleted nor
                                             // overwritten.
                                             std::ofstream(out) << "frames of the input";
                                         },
                                         companionClashMessage("real.db-wal", "alias.db")},
                             StepOneCase{"OutputIsTheJournalOfTheFileTheInputLinksTo",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             makeInput(d, "real.db");
                                             in = d.file("alias.db");
                                             // The link holds the full path this time, where the
                                             // case above holds a relative one; both forms must
                                             // lead to real.db.
                                             fs::create_symlink(d.file("real.db"), in);
                                             out = d.file("real.db-journal");
                                         },
                                         companionClashMessage("real.db-journal", "alias.db")},
                             StepOneCase{"OutputIsALinkToTheInputsShm",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             in = makeInput(d);
                                             std::ofstream(d.file("input.db-shm")) << "index of another program";
                                             out = d.file("shared.db");
                                             // This time the output is the link. Its name,
                                             // shared.db, shows no relation to the input, so the
                                             // output's path must be resolved too.
                                             fs::create_symlink(d.file("input.db-shm"), out);
                                         },
                                         companionClashMessage("shared.db", "input.db")},
                             StepOneCase{"OutputIsTheWalOfAnInputInALinkedFolder",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             fs::create_directory(d.file("data"));
                                             makeInput(d, "data/real.db");
                                             // The link is in the folder part of the path. The
                                             // input itself is an ordinary file, so looking at its
                                             // last path component alone would find no link.
                                             fs::create_directory_symlink(d.file("data"), d.file("shortcut"));
                                             in = d.file("shortcut") / "real.db";
                                             // Names the log through the real folder while the
                                             // input goes through the shortcut. The two meet only
                                             // once both folders are resolved.
                                             out = d.file("data") / "real.db-wal";
                                         },
                                         companionClashMessage("real.db-wal", "real.db")},
                             StepOneCase{"WalOfAnotherDatabaseIsFine",
                                         [](const TempDir& d, fs::path& in, fs::path& out, std::string&) {
                                             makeInput(d, "real.db");
                                             in = d.file("alias.db");
                                             fs::create_symlink("real.db", in);
                                             // Begins with the input's name but ends in none of
                                             // SQLite's companion endings, so it must be accepted:
                                             // a test for the common beginning alone would refuse
                                             // it wrongly.
                                             out = d.file("alias.db-other");
                                         },
                                         ""}),
                         [](const ::testing::TestParamInfo<StepOneCase>& info) {
                             // Names each test after its case instead of its number, so a failure
                             // can be found and run again by name.
                             return std::string(info.param.name);
                         });

// Goes through toStep2 rather than the check alone, so it also covers the step's own way forward.
// The link must still be a link, its target unchanged, and no output database may have been made.
TEST(StepOne, SymbolicLinkToTheInputIsNeitherDeletedNorFollowedIntoTheInput)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    const fs::path link = dir.file("link.db");
    fs::create_symlink(input, link);
    const std::string before = readBytes(input);
    Wizard w;
    w.chooseFiles(input, link);
    EXPECT_FALSE(w.toStep2());
    // is_symlink looks at the link itself and does not follow it. If the link had been replaced by
    // a new file this would fail, though a file would still exist at the path.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(input), before);
    EXPECT_FALSE(w.window.db2());
}

// Like the message for an input that is no regular file, but it asks for another location, since
// the output need not exist beforehand.
std::string notARegularOutputMessage(const std::string& output, const std::string& what)
{
    return "The output database file " + output + " is not a regular file: it is " + what
           + ".\n\nPlease choose another location for the output database.";
}

// Differs from StepOneCase in that every case is refused and no key is involved; `expected` is
// compared literally, without the '^' form.
struct HarmCase {
    const char* name;
    // Makes the input (a healthy database) and what stands at the output's place.
    std::function<void(const TempDir&, fs::path& input, fs::path& output)> setUp;
    std::string expected;
};

class StepOneNeverHarms : public ::testing::TestWithParam<HarmCase> {};

// Writing the output would delete or overwrite the input (named or linked as one of the output's
// companions), or the output is no file that may be deleted: step 1 refuses before anything is
// opened, and neither the input nor what stands at the output's place changes.
TEST_P(StepOneNeverHarms, RefusesAndLeavesEverythingAsItWas)
{
    TempDir dir;
    fs::path input;
    fs::path output;
    GetParam().setUp(dir, input, output);
    // Guards the set-up: if the input were not an ordinary file, the refusal below could come from
    // the input and prove nothing about the output.
    ASSERT_TRUE(fs::is_regular_file(input));
    const std::string inputBefore = readBytes(input);
    // symlink_status does not follow links, so for OutputIsALinkToAFolder the type remembered is
    // that of the link. Where nothing stands at the path the type is "not found", and it must
    // still be so afterwards: no output may be created.
    const fs::file_type outputType = fs::symlink_status(output).type();

    Wizard w;
    w.chooseFiles(input, output);
    // Choosing the files must be silent here, so that the one message expected further down is
    // known to come from toStep2.
    ASSERT_EQ(w.ui.messages, std::vector<std::string>{}) << "the output's folder is writable";
    EXPECT_FALSE(w.toStep2());
    EXPECT_EQ(w.ui.messages, std::vector<std::string>{GetParam().expected});
    EXPECT_EQ(readBytes(input), inputBefore);
    EXPECT_EQ(fs::symlink_status(output).type(), outputType);
    // Neither database object exists after the refusal, which shows that the clash is found before
    // the input or the output is opened.
    EXPECT_FALSE(w.window.db1());
    EXPECT_FALSE(w.window.db2());
}

// The first cases put the input at a companion path of the output; the later ones put something at
// the output's path that is not a regular file.
INSTANTIATE_TEST_SUITE_P(Cases, StepOneNeverHarms,
                         ::testing::Values(HarmCase{"InputIsTheOutputsJournal",
                                                    [](const TempDir& d, fs::path& in, fs::path& out) {
                                                        in = makeInput(d, "data.db-journal");
                                                        // SQLite looks for data.db-journal when it opens
                                                        // data.db and removes its journal after a
                                                        // transaction, so creating this output could destroy
                                                        // the input.
                                                        out = d.file("data.db");
                                                    },
                                                    companionClashMessage("data.db", "data.db-journal")},
                                           HarmCase{"InputIsTheOutputsWal",
                                                    [](const TempDir& d, fs::path& in, fs::path& out) {
                                                        in = makeInput(d, "data.db-wal");
                                                        out = d.file("data.db");
                                                    },
                                                    companionClashMessage("data.db", "data.db-wal")},
                                           HarmCase{"InputIsTheShmOfTheFileTheOutputLinksTo",
                                                    [](const TempDir& d, fs::path& in, fs::path& out) {
                                                        std::ofstream(d.file("real.db")) << "old output";
                                                        in = makeInput(d, "real.db-shm");
                                                        out = d.file("link.db");
                                                        // SQLite works on the file linked to, so the
                                                        // output's companions belong to real.db. The input
                                                        // real.db-shm is one of them, though the chosen name
                                                        // link.db does not show it.
                                                        fs::create_symlink("real.db", out);
                                                    },
                                                    companionClashMessage("link.db", "real.db-shm")},
                                           HarmCase{"OutputsJournalIsAHardLinkToTheInput",
                                                    [](const TempDir& d, fs::path& in, fs::path& out) {
                                                        in = makeInput(d);
                                                        // The journal's path holds a second name of the
                                                        // input, so a journal written there would overwrite
                                                        // the input's bytes. The names input.db and
                                                        // out.db-journal have nothing in common; only
                                                        // comparing the files reveals it.
                                                        fs::create_hard_link(in, d.file("out.db-journal"));
                                                        out = d.file("out.db");
                                                    },
                                                    companionClashMessage("out.db", "input.db")},
                                           HarmCase{"OutputIsANamedPipe",
                                                    [](const TempDir& d, fs::path& in, fs::path& out) {
                                                        in = makeInput(d);
                                                        out = d.file("pipe.db");
                                                        // Writing to a pipe needs a reader at its other end,
                                                        // so the kind of file has to be found without
                                                        // opening it.
                                                        ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0);
                                                    },
                                                    notARegularOutputMessage("pipe.db", "a named pipe")},
                                           HarmCase{"OutputIsAFolder",
                                                    [](const TempDir& d, fs::path& in, fs::path& out) {
                                                        in = makeInput(d);
                                                        out = d.file("folder.db");
                                                        fs::create_directory(out);
                                                    },
                                                    notARegularOutputMessage("folder.db", "a folder")},
                                           HarmCase{"OutputIsALinkToAFolder",
                                                    [](const TempDir& d, fs::path& in, fs::path& out) {
                                                        in = makeInput(d);
                                                        fs::create_directory(d.file("folder"));
                                                        out = d.file("link.db");
                                                        // The refusal names what the link leads to, "a
                                                        // folder", while the test above checks that the link
                                                        // itself is still there.
                                                        fs::create_directory_symlink(d.file("folder"), out);
                                                    },
                                                    notARegularOutputMessage("link.db", "a folder")},
                                           HarmCase{"OutputIsASocket",
                                                    [](const TempDir& d, fs::path& in, fs::path& out) {
                                                        in = makeInput(d);
                                                        out = d.file("socket.db");
                                                        makeSocket(out);
                                                    },
                                                    notARegularOutputMessage("socket.db", "a socket")}),
                         [](const ::testing::TestParamInfo<HarmCase>& info) { return std::string(info.param.name); });

// A program writing the input in rollback mode holds it for a moment: step 1 waits a few seconds,
// then says the input is in use. The protecting layer's locks belong to its own open file, so a
// connection of this very process holds the input as another program would.
TEST(StepOne, InputHeldByAWriterIsWaitedForThenInUse)
{
    // BEGIN IMMEDIATE takes the lock that still lets others read, BEGIN EXCLUSIVE shuts out
    // readers as well in rollback mode. Step 1 must treat both as an input in use.
    for (const char* begin : {"BEGIN IMMEDIATE;", "BEGIN EXCLUSIVE;"}) {
        SCOPED_TRACE(begin);
        TempDir dir;
        const fs::path input = makeInput(dir);
        runSql(dir.file("old-output.db"), "CREATE TABLE old(x);");
        const std::string oldOutput = readBytes(dir.file("old-output.db"));
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(input.c_str(), &writer), SQLITE_OK);
        // The transaction is left open on purpose: the connection keeps its lock, with an
        // uncommitted row, until the COMMIT further down.
        ASSERT_EQ(sqlite3_exec(writer, (std::string(begin) + "INSERT INTO a VALUES(3,4);").c_str(), nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);

        Wizard w;
        w.chooseFiles(input, dir.file("old-output.db"));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(w.toStep2());
        // Only a lower bound is checked, so a slow machine cannot fail the test. The steady clock
        // is used because it does not jump when the system's time is set.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500)) << "it did not wait";
        EXPECT_EQ(w.ui.messages, std::vector<std::string>{
                                     "Database file input.db is in use by another program.\n\nPlease close the program "
                                     "that is writing it, or wait until it has finished, and try again."});
        // An input that is only busy must not cost the old output either: it is replaced once the
        // input has passed, not before.
        EXPECT_EQ(readBytes(dir.file("old-output.db")), oldOutput);

        // Once the writer has committed, the same input passes and its new row is read.
        ASSERT_EQ(sqlite3_exec(writer, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(writer);
        // The same wizard tries again without choosing the files anew, so the refusal must have
        // left it ready for a second attempt.
        EXPECT_TRUE(w.toStep2());
        // rowOf gives -1 for a table that is not listed; the check keeps the next line from using
        // that as an index.
        ASSERT_NE(w.rowOf("a"), -1);
        // Table a had one row from makeInput and the writer added a second, so "2" appears only if
        // the committed row was read.
        EXPECT_EQ(w.ui.rows[w.rowOf("a")][1], "2");
    }
}

TEST(StepOne, UnencryptedInputWithoutKeyLeavesTheOutputPlain)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.window.SanityCheckStep1());
    // SQLite writes nothing into a new database file until there is something to store; creating a
    // table makes sure that its first page exists.
    ASSERT_TRUE(w.window.db2()->execute("CREATE TABLE t(x);"));
    // Closed before the file is read directly, so that the bytes looked at are the finished ones.
    w.window.db2()->close();
    // The header is 15 characters and a zero byte. The length 16 is given because a string built
    // from the literal alone would stop before that zero and never be equal.
    EXPECT_EQ(readBytes(dir.file("out.db")).substr(0, 16), std::string("SQLite format 3\0", 16));
}

// The first 100 bytes, the file header, stay as they are, so the file is still recognised as a
// database. The remaining 4096 - 100 = 3996 bytes of the first page are overwritten, and step 1
// must let such a file through without a message.
TEST(StepOne, DamagedButReadableInputPasses)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    // The schema page's b-tree header is destroyed: reading the schema reports corruption, not
    // "not a database".
    overwriteBytes(input, 100, 4096 - 100, 0xFF);
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    EXPECT_TRUE(w.window.SanityCheckStep1());
    EXPECT_TRUE(w.ui.messages.empty());
}

TEST(StepOne, OutputCannotAttachOtherDatabases)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.window.SanityCheckStep1());
    // Lies in the writable temporary folder, so neither a missing folder nor a missing permission
    // can be the reason why attaching fails.
    const fs::path other = dir.file("other.db");
    (void)w.window.db2()->execute("ATTACH DATABASE " + std::string("'") + other.string() + "' AS other;");
    EXPECT_TRUE(w.window.db2()->error());
    // Attaching a path that does not exist would normally create a database there; the refusal
    // must come before any file is made.
    EXPECT_FALSE(fs::exists(other));
}

// Chooses an output, then an input, then an output again, and compares the start folders of the
// dialogs. The answers are queued before each button is pressed, because the fake dialog has to
// find its answer waiting.
TEST(StepOne, OutputDialogOpensInTheInputsFolder)
{
    TempDir dir;
    Wizard w;
    // Before any input is chosen the front-end picks the folder.
    w.ui.saveFileAnswers.push_back(dir.file("first.db").string());
    w.window.Step1_CreateButton_Action();
    // A folder of its own for the input, apart from the one holding first.db, so the last check
    // can tell the input's folder from that of the earlier output.
    fs::create_directory(dir.file("inputs"));
    w.ui.openFileAnswers.push_back((dir.file("inputs") / "damaged.db").string());
    w.window.Step1_SelectButton_Action();
    w.ui.saveFileAnswers.push_back(dir.file("out.db").string());
    w.window.Step1_CreateButton_Action();

    // In the order they were opened: index 0 is the first save dialog, 1 the dialog for the input,
    // 2 the second save dialog.
    ASSERT_EQ(w.ui.fileDialogs.size(), 3u);
    EXPECT_EQ(w.ui.fileDialogs[0].startFolder, "");
    EXPECT_EQ(w.ui.fileDialogs[2].kind, "save");
    EXPECT_EQ(w.ui.fileDialogs[2].suggestedName, "recovered.sqlite");
    EXPECT_EQ(w.ui.fileDialogs[2].startFolder, dir.file("inputs").string());
}

// An output whose folder cannot take a new file is refused when it is chosen, with the system's
// reason. (Tests run as root here, for whom a folder without write permission is still writable:
// the "Permission denied" case runs only for other users.)
struct OutputFolderCase {
    const char* name;
    // Returns the path to choose and may first prepare what the case needs, such as a plain file
    // or a locked folder.
    std::function<fs::path(const TempDir&)> output;
    std::string reason;  // "" when the choice stands
    // Has a default so that the cases any user can run may leave it out.
    bool needsNonRoot = false;
};

// GoogleTest finds this function through the namespace of its argument and prints the case's name
// with it; without it a failure would show the raw bytes of the struct.
void PrintTo(const OutputFolderCase& c, std::ostream* os) { *os << c.name; }

class OutputFolderChoice : public ::testing::TestWithParam<OutputFolderCase> {};

TEST_P(OutputFolderChoice, IsReportedWhenChosen)
{
    // The effective user is what the system checks permissions against. Skipping comes before any
    // file is made.
    if (GetParam().needsNonRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root writes to any folder";
    TempDir dir;
    const fs::path output = GetParam().output(dir);
    Wizard w;
    // The input is healthy, so a message can only concern the output. No step is taken afterwards:
    // the refusal has to come from the choice itself.
    w.chooseFiles(makeInput(dir), output);

    if (GetParam().reason.empty()) {
        EXPECT_TRUE(w.ui.messages.empty());
        // The path is shown as it was chosen, so for CurrentFolder the label reads just "out.db".
        EXPECT_EQ(w.ui.text(Control::Step1_OutputPath), output.string());
        EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));
        return;
    }
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0],
              "Unable to create database file " + output.filename().string() + ".\n\n" + GetParam().reason);
    EXPECT_FALSE(w.window.f2.has_value());
    // The label still has its text for no output: a refused choice must not look like an accepted
    // one, nor may the button below be enabled.
    EXPECT_EQ(w.ui.text(Control::Step1_OutputPath), "No output database created......");
    EXPECT_FALSE(w.ui.isEnabled(Control::NextStepButton));
    // Finding out whether the folder takes a new file must not leave one behind.
    EXPECT_FALSE(fs::exists(output));
}

// CurrentFolder gives a path without any folder part. Its parent path is empty, which has to count
// as the current folder and not as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Folders, OutputFolderChoice,
    ::testing::Values(OutputFolderCase{"WritableFolder", [](const TempDir& d) { return d.file("out.db"); }, ""},
                      OutputFolderCase{"CurrentFolder", [](const TempDir&) { return fs::path("out.db"); }, ""},
                      OutputFolderCase{"MissingFolder",
                                       [](const TempDir& d) { return d.file("no-such-folder") / "out.db"; },
                                       "No such file or directory"},
                      OutputFolderCase{"FileInPlaceOfTheFolder",
                                       [](const TempDir& d) {
                                           // A plain file stands where the path needs a folder, so
                                           // the system answers "Not a directory" rather than "No
                                           // such file or directory".
                                           std::ofstream(d.file("plain.txt")) << "not a folder";
                                           return d.file("plain.txt") / "out.db";
                                       },
                                       "Not a directory"},
                      OutputFolderCase{"FolderWithoutWritePermission",
                                       [](const TempDir& d) {
                                           fs::create_directory(d.file("locked"));
                                           // Leaves out write permission but keeps the right to
                                           // enter the folder. Without that right the test's own
                                           // fs::exists on a path inside it would throw instead of
                                           // answering.
                                           fs::permissions(d.file("locked"),
                                                           fs::perms::owner_read | fs::perms::owner_exec);
                                           return d.file("locked") / "out.db";
                                       },
                                       "Permission denied", true}),
    [](const ::testing::TestParamInfo<OutputFolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::test
