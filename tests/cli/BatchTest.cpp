// ostrell-cli --batch end to end: folders of real files, the built executable, its children.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestDatabases.h"
#include "tests/engine/codec/EncryptedFixture.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Replaces a file that is already there. The stream is a temporary, closed at the end of its
// statement, so the bytes are written out before a test starts the program.
void writeFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string randomBytes(size_t size)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 generator(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xff);
    return bytes;
}

// Fills the table by a counting query: with rows = 3 the ids are 3, 6 and 9, the texts 'row 1' to
// 'row 3'. The ids leave gaps, so they differ from the row positions, and dividing by 7.0 rather
// than 7 gives real values instead of whole numbers. The count starts at 1 before the limit is
// tested, so rows = 0 would still insert one row.
void makeRows(const fs::path& file, const std::string& table, int rows)
{
    fs::create_directories(file.parent_path());
    runSql(file, "PRAGMA page_size=4096; CREATE TABLE " + table
                     + "(id INTEGER PRIMARY KEY, v TEXT, r REAL);"
                       "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < "
                     + std::to_string(rows) + ") INSERT INTO " + table + " SELECT i * 3, 'row ' || i, i / 7.0 FROM s;");
}

// A table whose root page is zeroed: with another table beside it the file recovers with losses
// (status 1), alone it cannot be recovered (status 2).
void makeLossy(const fs::path& file, bool withHealthyTable)
{
    fs::create_directories(file.parent_path());
    // The page size has to be set before the first table is created, and it must match the 4096
    // given to overwritePage, or the wrong bytes would be zeroed.
    runSql(file, std::string("PRAGMA page_size=4096;")
                     + (withHealthyTable ? "CREATE TABLE a(x); INSERT INTO a VALUES(1);" : "")
                     + "CREATE TABLE b(x); INSERT INTO b VALUES(2);");
    // The root page is looked up because it depends on withHealthyTable: table b normally starts
    // on page 2 when alone and on page 3 when table a comes first.
    overwritePage(file, std::stoll(queryText(file, "SELECT rootpage FROM sqlite_master WHERE name='b'")), 4096, 0);
}

// The report's lines by file.
std::map<std::string, Json> reportLines(const std::string& text)
{
    std::map<std::string, Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a malformed line yields a discarded value, which is not an
        // object; the expectation then shows the line and the loop goes on. A file reported twice
        // keeps its last line.
        const Json parsed = Json::parse(line, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << "not one JSON object: " << line;
        if (parsed.is_object())
            lines[parsed.at("file").get<std::string>()] = parsed;
    }
    return lines;
}

// Every byte of every file below `folder`, to show that a batch wrote nothing there.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    // Folders get an entry too, so even a new empty folder below the input changes the snapshot.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The link test is needed because is_regular_file follows links. Pipes must not reach
        // readBytes either: opening one for reading would wait for a writer that never comes.
        if (entry.is_symlink() || !entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = "(not regular)";
        else
            files[fs::relative(entry.path(), folder).string()] = readBytes(entry.path());
    }
    return files;
}

// One folder mixes three recoverable databases with six entries to be skipped, and the test
// compares the copies, the report, the printed summary and the untouched input.
TEST(Batch, RecoversTheDatabasesOfAFolderAndSkipsTheRestWithTheReason)
{
    TempDir dir;
    const fs::path in = dir.file("in");
    makeRows(in / "shop.db", "orders", 3000);
    makeRows(in / "sub" / "deep" / "stock.sqlite", "stock", 40);
    // No header any more, but its pages still show a database.
    makeRows(in / "headerless", "h", 500);
    // The damaged file cannot serve as its own reference once its header is gone, so an identical,
    // intact database is kept outside the input folder for the comparison below.
    makeRows(dir.file("headerless-original.db"), "h", 500);
    overwriteBytes(in / "headerless", 0, 16, 0);
    writeFile(in / "notes.txt", "shopping list\nmilk\n");
    writeFile(in / "empty.bin", "");
    writeFile(in / "shop.db-shm", std::string(32768, '\0'));
    // Unlike shop.db-shm, this one has no database beside it, so a different reason is expected.
    writeFile(in / "gone.db-wal", std::string(4096, 'w'));
    // Nothing ever writes to this pipe, so a batch that opened it for plain reading would hang
    // instead of skipping it.
    ASSERT_EQ(::mkfifo((in / "pipe").c_str(), 0600), 0);
    // The target is relative to the link's own folder, so it points at in/shop.db.
    fs::create_symlink("shop.db", in / "link.db");
    // Taken once all the entries are in place; an input added later would look like a change made
    // by the batch.
    const auto before = snapshot(in);

    const CliRun run = runCli(dir, {"--batch", "--recursive", "--jobs", "2", "--report", "report.json", "in", "out"});
    // The six skipped files do not raise the status: it stays 0 as long as the databases
    // themselves are recovered.
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(snapshot(in), before) << "the input folder was written";
    expectSameRows(in / "shop.db", dir.file("out/shop.db"));
    expectSameRows(in / "sub" / "deep" / "stock.sqlite", dir.file("out/sub/deep/stock.sqlite"));
    expectSameRows(dir.file("headerless-original.db"), dir.file("out/headerless"));

    const auto lines = reportLines(readBytes(dir.file("report.json")));
    const std::map<std::string, std::string> skipped = {
        {"notes.txt", "not a database"},
        {"empty.bin", "empty"},
        {"shop.db-shm", "goes with the database shop.db"},
        {"gone.db-wal", "whose database gone.db is not there"},
        {"pipe", "a named pipe"},
        {"link.db", "a symbolic link"},
    };
    // Six skipped and three recovered make 9 lines, so an extra or missing entry shows here before
    // the single files are looked at.
    EXPECT_EQ(lines.size(), skipped.size() + 3) << readBytes(dir.file("report.json"));
    for (const auto& [file, reason] : skipped) {
        ASSERT_TRUE(lines.count(file)) << file;
        EXPECT_EQ(lines.at(file).at("outcome"), "skipped") << file;
        // A skipped file has a null status rather than 0, which keeps it apart from a recovered
        // one.
        EXPECT_TRUE(lines.at(file).at("status").is_null()) << file;
        EXPECT_TRUE(contains(lines.at(file).at("reason").get<std::string>(), reason)) << lines.at(file);
        EXPECT_FALSE(fs::exists(dir.file("out") / file)) << file;
    }
    for (const char* file : {"shop.db", "sub/deep/stock.sqlite", "headerless"}) {
        ASSERT_TRUE(lines.count(file)) << file;
        EXPECT_EQ(lines.at(file).at("status"), 0) << lines.at(file);
        EXPECT_EQ(lines.at(file).at("outcome"), "recovered") << lines.at(file);
        // The run gets relative folders, but the report is expected to give absolute, normalized
        // output paths.
        EXPECT_EQ(fs::path(lines.at(file).at("output").get<std::string>()),
                  fs::absolute(dir.file("out") / file).lexically_normal());
    }
    EXPECT_EQ(lines.at("shop.db").at("tables").at(0).at("copied"), 3000);
    // The final table names every file, and the counts add up.
    for (const auto& [file, line] : lines)
        EXPECT_TRUE(contains(run.out, "\n" + file + " ")) << file << "\n" << run.out;
    EXPECT_TRUE(contains(run.out, "9 files: 3 recovered, 6 skipped.")) << run.out;

    // Without --recursive the subfolder is not looked into.
    const CliRun flat = runCli(dir, {"--batch", "in", "flat"});
    EXPECT_EQ(flat.exitCode, 0) << flat.err;
    EXPECT_TRUE(fs::exists(dir.file("flat/shop.db")));
    EXPECT_FALSE(fs::exists(dir.file("flat/sub")));
}

// The batch's status is the worst of its files'; each file's line carries its own.
TEST(Batch, StatusIsTheWorstOfTheFiles)
{
    struct Case {
        const char* name;
        // Runs after good.db has been made, and gets both folders so that a case can add a damaged
        // input or occupy an output path.
        std::function<void(const fs::path& in, const fs::path& out)> make;
        std::vector<std::string> options;
        // Expected twice: as the exit code of the whole batch and as the status on the line of
        // worstFile.
        int status;
        std::string worstFile;
        std::string outcome;
    };
    const Case cases[] = {
        {"lossy",
         [](const fs::path& in, const fs::path&) { makeLossy(in / "lossy.db", true); },
         {},
         1,
         "lossy.db",
         "recovered with losses"},
        {"unrecoverable",
         [](const fs::path& in, const fs::path&) { makeLossy(in / "lost.db", false); },
         {},
         2,
         "lost.db",
         "unrecoverable"},
        {"output exists",
         [](const fs::path&, const fs::path& out) { writeFile(out / "good.db", "mine"); },
         {},
         3,
         "good.db",
         "could not start"},
        {"output replaced",
         [](const fs::path&, const fs::path& out) { writeFile(out / "good.db", "mine"); },
         {"--force"},
         0,
         "good.db",
         "recovered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, since an output left by one case would make the next fail
        // with "already exists".
        TempDir dir;
        makeRows(dir.file("in/good.db"), "t", 20);
        c.make(dir.file("in"), dir.file("out"));
        std::vector<std::string> args{"--batch", "--report", "-"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The two folders go last, after the options of the case.
        args.insert(args.end(), {"in", "out"});
        const CliRun run = runCli(dir, args);
        EXPECT_EQ(run.exitCode, c.status) << run.err;
        // With "--report -" the report goes to standard output, and reportLines rejects anything
        // that is not a JSON object, so this also checks that no summary text is mixed in.
        const auto lines = reportLines(run.out);
        ASSERT_TRUE(lines.count(c.worstFile)) << run.out;
        EXPECT_EQ(lines.at(c.worstFile).at("status"), c.status);
        EXPECT_EQ(lines.at(c.worstFile).at("outcome"), c.outcome) << lines.at(c.worstFile);
        if (c.status == 3) {
            EXPECT_TRUE(contains(lines.at(c.worstFile).at("reason").get<std::string>(), "already exists"));
        }
        // Where another file is the worst, good.db must still be recovered in full: one damaged
        // file does not stop the rest.
        if (c.worstFile != "good.db")
            expectSameRows(dir.file("in/good.db"), dir.file("out/good.db"));
    }
}

// Many children at once, each with its own pipes: none may be left waiting on a pipe that another
// worker's descriptors keep open or that was closed under it.
TEST(Batch, ManyFilesAtOnceAllComeBack)
{
    TempDir dir;
    makeRows(dir.file("model.db"), "t", 30);
    // With 8 jobs, 128 files keep the workers starting new children while others are still
    // running, about 16 files for each worker.
    constexpr int kFiles = 128;
    for (int i = 0; i < kFiles; ++i) {
        // Spreads the files over the folders 0 to 3, 32 in each; i = 5 becomes in/1/f5.db. The
        // names stay unique because they carry i itself.
        fs::create_directories(dir.file("in/" + std::to_string(i % 4)));
        fs::copy_file(dir.file("model.db"), dir.file("in/" + std::to_string(i % 4) + "/f" + std::to_string(i) + ".db"));
    }
    const CliRun run = runCli(dir, {"--batch", "-r", "-j", "8", "--quiet", "--report", "report.json", "in", "out"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = reportLines(readBytes(dir.file("report.json")));
    EXPECT_EQ(lines.size(), size_t{kFiles});
    for (const auto& [file, line] : lines) {
        EXPECT_EQ(line.at("outcome"), "recovered") << line;
        EXPECT_EQ(line.at("tables").at(0).at("copied"), 30) << file;
    }
    // The closing count is expected even with --quiet.
    EXPECT_TRUE(contains(run.out, "128 files: 128 recovered.")) << run.out;
}

// Each pair must be refused with status 3 and its own message, before anything is written.
TEST(Batch, RefusesFoldersWhereAnOutputCouldTouchTheInput)
{
    struct Case {
        std::string input;
        std::string output;
        std::string message;
    };
    // The first four outputs lead into the input by different routes: the same name, a subfolder,
    // a path with ".." and a symbolic link. Comparing the paths as plain text would miss the link,
    // whose name has nothing in common with a path below the input.
    const Case cases[] = {
        {"in", "in", "is, or lies inside, the input folder"},
        {"in", "in/out", "is, or lies inside, the input folder"},
        {"in", "in/../in/x/y", "is, or lies inside, the input folder"},
        {"in", "link-to-in", "is, or lies inside, the input folder"},
        {"in", ".", "holds the input folder"},
        {"in", "file.txt", "is not a folder"},
        {"missing", "out", "is not a folder"},
        {"in/a.db", "out", "is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input + " " + c.output);
        TempDir dir;
        makeRows(dir.file("in/a.db"), "t", 5);
        writeFile(dir.file("file.txt"), "text");
        fs::create_directory_symlink("in", dir.file("link-to-in"));
        const auto before = snapshot(dir.file("in"));
        const CliRun run = runCli(dir, {"--batch", c.input, c.output});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
        // Folders count in the snapshot, so for the output "in/out" this also shows that the
        // output folder was not created before the refusal.
        EXPECT_EQ(snapshot(dir.file("in")), before);
        // Matters for the last two cases, where the output is acceptable and the input is at
        // fault: the input must be checked before the output folder is made.
        EXPECT_FALSE(fs::exists(dir.file("out")));
    }
}

// One passphrase has to serve files with different ciphers, leave an unencrypted database working,
// and turn away bytes that are no database at all.
TEST(Batch, KeyOpensEveryEncryptedFileAndRandomBytesAreSkipped)
{
    TempDir dir;
    fs::create_directory(dir.file("in"));
    ASSERT_EQ(
        codec::testing::CreateEncryptedDatabase(dir.file("in/secret.db"), "aes256:open sesame",
                                                "CREATE TABLE t(a, b); INSERT INTO t VALUES(1, 'x'), (2, x'ff');"),
        "");
    ASSERT_EQ(codec::testing::CreateEncryptedDatabase(dir.file("in/old.db"), "aes128:open sesame",
                                                      "CREATE TABLE u(a); INSERT INTO u VALUES(3);"),
              "");
    makeRows(dir.file("in/plain.db"), "p", 10);
    writeFile(dir.file("in/photo.jpg"), randomBytes(20000));
    // The key file names no cipher and ends in a newline, so the program has to find the cipher
    // for each file itself and must not take the newline as part of the passphrase.
    writeFile(dir.file("key.txt"), "open sesame\n");

    const CliRun keyed = runCli(dir, {"--batch", "--key-file", "key.txt", "--report", "-", "in", "out"});
    EXPECT_EQ(keyed.exitCode, 0) << keyed.err;
    auto lines = reportLines(keyed.out);
    EXPECT_EQ(lines.at("secret.db").at("cipher"), "aes256");
    EXPECT_EQ(lines.at("old.db").at("cipher"), "aes128");
    EXPECT_TRUE(lines.at("plain.db").at("cipher").is_null());
    EXPECT_EQ(lines.at("photo.jpg").at("outcome"), "skipped");
    EXPECT_TRUE(contains(lines.at("photo.jpg").at("reason").get<std::string>(), "the key does not open it"));
    // The outputs are opened with the cipher named in the report and the same passphrase, which
    // shows that the recovered copies stay encrypted as their sources were.
    for (const auto& [name, table] : std::map<std::string, std::string>{{"secret.db", "t"}, {"old.db", "u"}}) {
        sqlite3* db = codec::testing::OpenKeyed(dir.file("out") / name,
                                                lines.at(name).at("cipher").get<std::string>() + ":open sesame", false,
                                                SQLITE_OPEN_READONLY);
        ASSERT_NE(db, nullptr) << name;
        sqlite3_stmt* count = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &count, nullptr), SQLITE_OK)
            << name << ": " << sqlite3_errmsg(db);
        ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
        // Table t was given two rows and table u one.
        EXPECT_EQ(sqlite3_column_int(count, 0), name == "secret.db" ? 2 : 1) << name;
        // The statement has to be finalized first; sqlite3_close refuses to close a connection
        // that still has one.
        sqlite3_finalize(count);
        sqlite3_close(db);
    }
    // An unencrypted SQLite file begins with this text, so finding it would mean the output was
    // written in the clear.
    EXPECT_FALSE(contains(readBytes(dir.file("out/secret.db")), "SQLite format 3"));

    // Without the key the encrypted files are skipped for it, not failed.
    const CliRun unkeyed = runCli(dir, {"--batch", "--report", "-", "in", "plain-only"});
    EXPECT_EQ(unkeyed.exitCode, 0) << unkeyed.err;
    lines = reportLines(unkeyed.out);
    // The random bytes get the same reason as the encrypted databases: without a key, the two are
    // not told apart.
    for (const char* file : {"secret.db", "old.db", "photo.jpg"}) {
        EXPECT_EQ(lines.at(file).at("outcome"), "skipped") << file;
        EXPECT_TRUE(contains(lines.at(file).at("reason").get<std::string>(), "no key was given")) << lines.at(file);
    }
    EXPECT_EQ(lines.at("plain.db").at("outcome"), "recovered");
}

// Covers a wrong number of folders, job counts that are zero, not a number or too large, options
// that do not go with --batch, and batch options used without it.
TEST(Batch, WrongUsageExitsWithThree)
{
    TempDir dir;
    // The input folder exists, so a missing folder, which also gives status 3, cannot be what
    // makes the batch cases fail.
    fs::create_directory(dir.file("in"));
    const std::vector<std::vector<std::string>> cases = {
        {"--batch", "in"},
        {"--batch", "in", "out", "more"},
        {"--batch", "--jobs", "0", "in", "out"},
        {"--batch", "--jobs", "two", "in", "out"},
        {"--batch", "--jobs", "257", "in", "out"},
        {"--batch", "--list", "in", "out"},
        {"--batch", "--bound", "t=5", "in", "out"},
        {"--recursive", "a.db", "b.db"},
        {"--jobs", "2", "a.db", "b.db"},
    };
    for (const auto& args : cases) {
        const CliRun run = runCli(dir, args);
        EXPECT_EQ(run.exitCode, 3) << ::testing::PrintToString(args);
        // The usage text tells a refused command line from the other causes of status 3.
        EXPECT_TRUE(contains(run.err, "usage: ostrell-cli")) << run.err;
        // All the cases share one folder, so an output created by one of them would fail the later
        // ones as well.
        EXPECT_FALSE(fs::exists(dir.file("out")));
    }
}

}  // namespace
}  // namespace ostrell::test
