// ostrell-cli refusing what would harm a file or cannot be opened: the input, its companions and
// whatever stands at the output's place stay as they were, and the message says why.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// An input named or linked as one of the output's companions would be deleted or overwritten by
// the copy; an output that is no regular file is not deleted to make room. Both are refused, also
// with --force, and nothing at either place changes.
TEST(Cli, NeverHarmsTheInputNorWhatStandsAtTheOutputsPlace)
{
    struct Case {
        std::string input;
        std::string output;
        std::function<void(const TempDir&)> setUp;  // after the shop is written to `input`
        // Compared with the whole of standard error, so any further output fails the case too.
        std::string line;
    };
    // Ends the refusals about an output that is no regular file; those about companions stop
    // without this advice.
    const std::string anotherPlace = " Please choose another location for the output database.\n";
    const Case cases[] = {
        {"data.db-journal", "data.db", [](const TempDir&) {},
         "ostrell-cli: The output database file data.db belongs to the input database file data.db-journal.\n"},
        {"data.db-wal", "data.db", [](const TempDir&) {},
         "ostrell-cli: The output database file data.db belongs to the input database file data.db-wal.\n"},
        {"real.db-shm", "link.db",
         [](const TempDir& d) {
             // The output link.db leads to real.db, whose -shm is the input. By name alone the two
             // are unrelated: link.db-shm would be the companion. The conflict shows once the link
             // is followed.
             std::ofstream(d.file("real.db")) << "old output";
             fs::create_symlink("real.db", d.file("link.db"));
         },
         "ostrell-cli: The output database file link.db belongs to the input database file real.db-shm.\n"},
        {"shop.db", "out.db", [](const TempDir& d) { fs::create_hard_link(d.file("shop.db"), d.file("out.db-wal")); },
         "ostrell-cli: The output database file out.db belongs to the input database file shop.db.\n"},
        {"shop.db", "pipe.db", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("pipe.db").c_str(), 0600), 0); },
         "ostrell-cli: The output database file pipe.db is not a regular file: it is a named pipe." + anotherPlace},
        {"shop.db", "folder.db", [](const TempDir& d) { fs::create_directory(d.file("folder.db")); },
         "ostrell-cli: The output database file folder.db is not a regular file: it is a folder." + anotherPlace},
        {"shop.db", "socket.db", [&](const TempDir& d) { makeSocket(d.file("socket.db")); },
         "ostrell-cli: The output database file socket.db is not a regular file: it is a socket." + anotherPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input + " -> " + c.output);
        // A new directory for each case, since names such as shop.db and data.db come up again
        // with another layout around them.
        TempDir dir;
        // The rename changes the name and not the bytes: the input stays a full database even when
        // it is called data.db-journal, so it cannot be refused for its content.
        fs::rename(makeShop(dir), dir.file(c.input));
        c.setUp(dir);
        // Read after setUp, so that the comparison covers what the runs do and not what the set-up
        // did.
        const std::string before = readBytes(dir.file(c.input));
        // symlink_status does not follow links: link.db has to stay a link and not turn into a
        // regular file. Where nothing stands at the output's place the type is not_found, so the
        // same comparison also shows that no output was created. The output's bytes are not read,
        // as reading a named pipe without a writer would block.
        const fs::file_type outputType = fs::symlink_status(dir.file(c.output)).type();
        // Both runs share one directory, so the run with --force meets whatever the first one left
        // behind.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{c.input, c.output}, std::vector<std::string>{"--force", c.input, c.output}}) {
            const CliRun run = runCli(dir, args);
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, c.line);
            EXPECT_EQ(readBytes(dir.file(c.input)), before);
            EXPECT_EQ(fs::symlink_status(dir.file(c.output)).type(), outputType);
        }
    }
}

// The input's companions are those of the file it links to, which SQLite opens: none of them
// may become the output, even with --force.
TEST(Cli, RefusesTheCompanionsOfTheFileTheInputLinksTo)
{
    TempDir dir;
    const fs::path real = makeShop(dir);
    fs::create_directory(dir.file("data"));
    fs::rename(real, dir.file("data/real.db"));
    // The text of a link is resolved from the folder that holds the link, hence data/real.db
    // without the test directory in front.
    fs::create_symlink("data/real.db", dir.file("alias.db"));
    // A second way to the same file, through a linked folder: shortcut/real.db and data/real.db
    // differ in their folder while the file itself is no link.
    fs::create_directory_symlink("data", dir.file("shortcut"));
    // Another program has the input open in WAL mode: its newest rows live only in the -wal.
    sqlite3* writer = nullptr;
    // This connection stays open until all cases have run. Closing the last connection to a WAL
    // database checkpoints it and deletes the -wal, and then there would be nothing left to
    // protect.
    ASSERT_EQ(sqlite3_open(dir.file("data/real.db").c_str(), &writer), SQLITE_OK);
    // With automatic checkpoints off, the row with id 41 stays in the -wal and does not reach
    // real.db. Losing or overwriting that file would therefore lose a committed row.
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "INSERT INTO customers VALUES(41,'Di',7,NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string walBefore = readBytes(dir.file("data/real.db-wal"));
    // With an empty -wal the comparisons below would prove little.
    ASSERT_FALSE(walBefore.empty());

    struct Case {
        std::string input;
        std::string output;
        std::string message;
    };
    // The messages give just the last part of a path, so data/real.db and shortcut/real.db both
    // appear as real.db. The last case is the input itself, reached by its link, and has a message
    // of its own.
    const Case cases[] = {
        {"alias.db", "data/real.db-wal",
         "The output database file real.db-wal belongs to the input database file alias.db."},
        {"alias.db", "data/real.db-shm",
         "The output database file real.db-shm belongs to the input database file alias.db."},
        {"alias.db", "data/real.db-journal",
         "The output database file real.db-journal belongs to the input database file alias.db."},
        {"shortcut/real.db", "data/real.db-wal",
         "The output database file real.db-wal belongs to the input database file real.db."},
        {"data/real.db", "shortcut/real.db-wal",
         "The output database file real.db-wal belongs to the input database file real.db."},
        {"alias.db", "data/real.db", "The output database file real.db is the input database file alias.db."},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(dir, {"--force", c.input, c.output});
        EXPECT_EQ(run.exitCode, 3) << c.input << " -> " << c.output;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
        // Checked after each case, whichever companion was named as the output, so a failure
        // points to the run that touched the -wal.
        EXPECT_EQ(readBytes(dir.file("data/real.db-wal")), walBefore) << c.output;
    }
    // The writer is in WAL mode and makes no rollback journal, so a file here would have come from
    // the refused run.
    EXPECT_FALSE(fs::exists(dir.file("data/real.db-journal")));
    sqlite3_close(writer);
    // Closing the writer has moved the -wal into real.db. Finding the row there shows that the log
    // was still usable and not merely equal in bytes.
    EXPECT_EQ(queryText(dir.file("data/real.db"), "SELECT name FROM customers WHERE id=41"), "Di");
}

// Only regular files are opened; of those, the ones whose bytes are plainly no database are not
// said to be encrypted.
TEST(Cli, RefusesInputsThatAreNoDatabaseFile)
{
    TempDir dir;
    fs::create_directory(dir.file("folder.db"));
    // Nobody opens the pipe for writing: a program that opened it for reading in the ordinary way
    // would wait here without end instead of refusing it.
    ASSERT_EQ(::mkfifo(dir.file("pipe.db").c_str(), 0600), 0);
    std::ofstream(dir.file("notes.txt")) << std::string(3000, 'n');
    std::ofstream(dir.file("zeros.db"), std::ios::binary) << std::string(32768, '\0');
    {
        // The inner block closes the stream, so the whole text is in the file before the program
        // runs. For i = 1 the line is 1,"Name 919",31.5, since 7919 % 1000 is 919.
        std::ofstream csv(dir.file("accounts.csv"));
        for (int i = 0; i < 400; ++i)
            csv << i << ",\"Name " << i * 7919 % 1000 << "\"," << i * 31 << ".5\n";
    }
    {
        // Repeatable noise: the fixed start value gives the same bytes in each run. The unsigned
        // product wraps at 32 bits, the shift leaves the upper 9 bits and the char keeps the lower
        // 8 of those. The first state is 3554416254, shifted 423, stored as 0xA7. Without
        // structure or a database header, these bytes can pass for an encrypted file.
        std::string noise(8192, '\0');
        unsigned state = 12345;
        for (char& c : noise)
            c = static_cast<char>((state = state * 1103515245u + 12345u) >> 23);
        std::ofstream(dir.file("noise.db"), std::ios::binary) << noise;
    }
    struct Case {
        std::string input;
        std::string message;
    };
    // Of these inputs noise.db alone is said to be encrypted; text, CSV and zeros must not lead
    // the user to look for a key. A path is shortened to its last part, so /dev/null is called
    // null.
    const Case cases[] = {
        {"folder.db", "Database file folder.db is not a regular file: it is a folder."},
        // A path that ends in a separator is named as typed.
        {"folder.db/", "Database file folder.db/ is not a regular file: it is a folder."},
        {"pipe.db", "Database file pipe.db is not a regular file: it is a named pipe."},
        {"/dev/null", "Database file null is not a regular file: it is a device."},
        {"notes.txt", "Database file notes.txt is not a database."},
        {"accounts.csv", "Database file accounts.csv is not a database."},
        {"zeros.db", "Database file zeros.db is not a database."},
        {"noise.db", "Database file noise.db seems encrypted. Please provide a valid encryption key."},
    };
    for (const Case& c : cases) {
        // Copying and listing open the input alike, so both have to refuse it with the same words
        // and status.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{c.input, "out.db"}, std::vector<std::string>{"--list", c.input}}) {
            const CliRun run = runCli(dir, args);
            EXPECT_EQ(run.exitCode, 3) << ::testing::PrintToString(args);
            EXPECT_TRUE(contains(run.err, c.message)) << ::testing::PrintToString(args) << ": " << run.err;
            EXPECT_FALSE(fs::exists(dir.file("out.db")));
        }
    }
}

// Another program in the middle of a rollback-mode transaction: the console waits a few seconds,
// then gives up with a clear message.
TEST(Cli, InputHeldByAnotherProgramIsInUse)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(input.c_str(), &writer), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, and in rollback mode it keeps out readers as well. The
    // uncommitted DELETE leaves a change pending that no other program may see.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; DELETE FROM orders;", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"shop.db", "out.db"}, std::vector<std::string>{"--list", "shop.db"}}) {
        const CliRun run = runCli(dir, args);
        EXPECT_EQ(run.exitCode, 3) << ::testing::PrintToString(args);
        EXPECT_TRUE(contains(run.err, "Database file shop.db is in use by another program.")) << run.err;
        // A lock is no damage: a busy file must not send the user off to repair it.
        EXPECT_FALSE(contains(run.err, "corrupted")) << run.err;
        EXPECT_FALSE(fs::exists(dir.file("out.db")));
    }
    // Brings the deleted orders back and frees the lock. The same arguments then succeed with all
    // rows, which shows that the lock was the sole reason for the refusals.
    ASSERT_EQ(sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    const CliRun after = runCli(dir, {"shop.db", "out.db"});
    EXPECT_EQ(after.exitCode, 0) << after.err;
    expectSameRows(input, dir.file("out.db"));
}

// Status 3 stands for a run that could not begin, whether the input is missing, is no database, or
// the output's folder does not exist.
TEST(Cli, UnreadableInputExitsWithThree)
{
    TempDir dir;
    std::ofstream(dir.file("notes.txt")) << std::string(2000, 'n');
    const CliRun missing = runCli(dir, {"gone.db", "out.db"});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(contains(missing.err, "ostrell-cli: Unable to open database file gone.db. ")) << missing.err;
    const CliRun text = runCli(dir, {"notes.txt", "out.db"});
    EXPECT_EQ(text.exitCode, 3);
    EXPECT_TRUE(contains(text.err, "ostrell-cli: Database file notes.txt is not a database. ")) << text.err;
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
    // Two things are wrong at once, the input is text and the output's folder is missing, so just
    // the status is checked and not which of them is reported.
    const CliRun folder = runCli(dir, {"--force", "notes.txt", "no/such/folder/out.db"});
    EXPECT_EQ(folder.exitCode, 3);
}

// SQLite says "unable to open database file" for every reason: the system's own is told instead.
TEST(Cli, OpenErrorsSayWhy)
{
    TempDir dir;
    makeShop(dir);
    // A copy loses its permissions, because the last case still needs a readable shop.db.
    fs::copy_file(dir.file("shop.db"), dir.file("locked.db"));
    fs::permissions(dir.file("locked.db"), fs::perms::none);
    // The link points to itself, so following it ends in the system's ELOOP error.
    fs::create_symlink("loop.db", dir.file("loop.db"));
    // Every part a valid name, the whole longer than SQLite takes.
    const std::string deep = std::string(200, 'x') + "/" + std::string(200, 'y') + "/" + std::string(200, 'z');
    // A name the file system takes, but not with "-journal" added.
    const std::string wide = std::string(250, 'w');
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
        bool needsPermissions = false;
    };
    // deep has 200 + 1 + 200 + 1 + 200 = 602 characters. Its folders are not created, yet the
    // expected reason is the length and not a missing file. wide has 250 characters, and its
    // journal 250 + 8 = 258, above the usual limit of 255 for one name.
    const Case cases[] = {
        {"missing input", {"gone.db", "out.db"}, "Unable to open database file gone.db. No such file or directory"},
        {"unreadable input",
         {"locked.db", "out.db"},
         "Unable to open database file locked.db. Permission denied",
         true},
        {"input in a link loop",
         {"loop.db", "out.db"},
         "Unable to open database file loop.db. Too many levels of symbolic links"},
        {"input name too long",
         {deep, "out.db"},
         "Unable to open database file " + std::string(200, 'z') + ". File name too long"},
        {"output journal name too long",
         {"shop.db", wide},
         "Unable to create database file " + wide + ". File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && geteuid() == 0)
            continue;  // root reads every file
        const CliRun run = runCli(dir, c.args);
        EXPECT_EQ(run.exitCode, 3);
        // The whole text is compared, so SQLite's general wording cannot stand beside the system's
        // reason.
        EXPECT_EQ(run.err, "ostrell-cli: " + c.err + "\n");
        EXPECT_FALSE(fs::exists(dir.file("out.db")));
        // The file system would accept this name by itself, so a file created before the journal's
        // name failed would show up here.
        EXPECT_FALSE(fs::exists(dir.file(wide)));
    }
    fs::permissions(dir.file("locked.db"), fs::perms::owner_all);
}

// An input that still looks like a database, but whose list of tables is gone, gives status 3 and
// leaves no output file.
TEST(Cli, UnreadableTableListRemovesTheOutput)
{
    TempDir dir;
    const fs::path input = makeShop(dir);
    // Bytes 100 to 4095 are overwritten (100 + 3996 = 4096). The 100-byte database header stays,
    // while the root of the schema table, which starts right after it, is destroyed.
    overwriteBytes(input, 100, 3996, 0xFF);
    fs::resize_file(input, 4096);  // no page left that looks like a database page
    const CliRun run = runCli(dir, {"shop.db", "out.db"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(contains(run.err, "Database is severely corrupted and Ostrell is not able to retrieve tables."));
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
}

// Being healthy is not enough: without a table there are no rows to copy, and the run ends with
// status 3 instead of leaving an empty output.
TEST(Cli, DatabaseWithoutTablesHasNothingToRecover)
{
    TempDir dir;
    // A view has an entry in the schema but no pages of its own, so the schema is not empty and
    // still names no table.
    runSql(dir.file("views.db"), "CREATE VIEW v AS SELECT 1;");
    const CliRun run = runCli(dir, {"views.db", "out.db"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(contains(run.err, "Database file views.db holds no tables to recover.")) << run.err;
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
}

}  // namespace
}  // namespace ostrell::test
