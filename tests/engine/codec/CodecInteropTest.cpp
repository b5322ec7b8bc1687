// Interoperability with Debian's `sqlcipher` command-line tool (3.x): files it writes open through
// the codec with the matching prefix, and files the codec writes in the older layouts open in it.
// Skipped when the tool is not installed.
#include "engine/codec/Codec.h"
#include "tests/engine/codec/EncryptedFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace ostrell::codec {
namespace {

// Test cases print as their names.
template <typename Case>
requires requires(const Case& c) { c.name; }
// Checks file compatibility by letting one side write an encrypted database and the other read it.
// The tool runs as a child process fed a script, the codec runs in this process through OpenKeyed,
// and both reduce the table to one string with the same query, so a plain string comparison
// decides. Three suites read the tool's output: a finished file, a copy with a live WAL, and a
// copy with a hot journal; the fourth reverses the roles. The case tables pair the tool's keying
// statements with the codec's key text, and both must describe the same key.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

namespace fs = std::filesystem;
using testing::CreateEncryptedDatabase;
using testing::KeyStatement;
using testing::OpenKeyed;

// One canonical text of every row, identical in the tool and through the codec.
constexpr const char* kRowsQuery =
    "SELECT group_concat(id || ':' || quote(i) || ':' || quote(r) || ':' || quote(s) || ':' || quote(b) || ':' "
    "|| length(big), '|') FROM (SELECT * FROM t ORDER BY id);";

// Rows 4 to 400 are computed from k: row 400 has i = 400*400 = 160000, the value the tests look
// for. Its big column is 400*10 = 4000 characters cut from 6000 hex digits, more than a 1024-byte
// page holds, so overflow pages are exercised as well. Row 2 adds the largest 64-bit integer, a
// newline inside text and an empty blob.
constexpr const char* kFillRows =
    "CREATE TABLE t(id INTEGER PRIMARY KEY, i INTEGER, r REAL, s TEXT, b BLOB, big TEXT);"
    "INSERT INTO t VALUES(1, -9223372036854775808, 0.5, 'it''s', x'00ff10', NULL);"
    "INSERT INTO t VALUES(2, 9223372036854775807, -1.25e10, 'line\nbreak', x'', 'x');"
    "INSERT INTO t VALUES(3, NULL, NULL, NULL, NULL, NULL);"
    "WITH RECURSIVE n(k) AS (SELECT 4 UNION ALL SELECT k+1 FROM n WHERE k<400) "
    "INSERT INTO t SELECT k, k*k, k/7.0, 'row ' || k, x'', substr(hex(zeroblob(3000)), 1, k*10) FROM n;";

bool toolAvailable() { return std::system("command -v sqlcipher >/dev/null 2>&1") == 0; }

class SqlcipherTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping returns before mDir is set, yet TearDown still runs; that is why it tests for
        // an empty path.
        if (!toolAvailable())
            GTEST_SKIP() << "the sqlcipher tool is not installed";
        ASSERT_NE(RegisterCodecVfs(), nullptr);
        std::random_device random;
        mDir = fs::temp_directory_path() / ("ostrell-interop-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(mDir);
    }
    void TearDown() override
    {
        std::error_code ignored;
        if (!mDir.empty())
            fs::remove_all(mDir, ignored);
    }

    // Runs `script` in the tool on `db`; returns its standard output, and its exit status in *status.
    std::string runTool(const fs::path& db, const std::string& script, int* status = nullptr)
    {
        // Every call reuses this one script file, so calls within a test must run one after
        // another.
        const fs::path scriptFile = mDir / "script.sql";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the shell reads it.
        std::ofstream(scriptFile) << script;
        const std::string command =
            "sqlcipher -batch '" + db.string() + "' < '" + scriptFile.string() + "' 2>/dev/null";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        // *status is left untouched here, so a caller that started it at -1 fails its check for 0.
        if (!pipe)
            return output;
        char buffer[4096];
        std::size_t n;
        // Output is drained to end of file before pclose, so the child never waits on a full pipe
        // while this process waits for it to exit.
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        // This is a wait status rather than a bare exit code, so callers should only compare it
        // with 0.
        const int rc = pclose(pipe);
        if (status)
            *status = rc;
        // The tool announces on standard output that the cipher pragma is deprecated; not a result.
        const std::string notice = "PRAGMA cipher command is deprecated, please remove from usage.\n";
        for (std::size_t at; (at = output.find(notice)) != std::string::npos;)
            output.erase(at, notice.size());
        // The tool ends each result row with a newline that the codec side doesn't produce. Only
        // trailing ones go; the newline inside row 2 must survive the comparison.
        while (!output.empty() && output.back() == '\n')
            output.pop_back();
        return output;
    }

    // Returns an empty string if the file can't be opened or the query gives nothing. *probe is
    // written only once a handle exists, and it tells a rejected key apart from other failures.
    static std::string rowsThroughCodec(const fs::path& db, const std::string& keyText, bool hex, int* probe)
    {
        // Opened for writing because SQLite may have to roll a journal back or checkpoint a WAL
        // here.
        sqlite3* handle = OpenKeyed(db, keyText, hex, SQLITE_OPEN_READWRITE);
        if (!handle)
            return "";
        *probe = sqlite3_exec(handle, "SELECT * FROM sqlite_master LIMIT 1;", nullptr, nullptr, nullptr);
        std::string rows;
        sqlite3_stmt* stmt = nullptr;
        // The text pointer is tested too, since a NULL result would otherwise be assigned to a
        // std::string.
        if (sqlite3_prepare_v2(handle, kRowsQuery, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW
            && sqlite3_column_text(stmt, 0))
            rows = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Finalizing a null statement does nothing, so a failed prepare can pass through here. It
        // must precede the close, which refuses to finish while a statement is open.
        sqlite3_finalize(stmt);
        sqlite3_close(handle);
        return rows;
    }

    fs::path mDir;
};

struct ToolFileCase {
    const char* name;
    const char* toolKeying;  // statements the tool runs first
    const char* keyText;     // what the codec is given
    bool hex;
    const char* format;
};

// The raw key is 64 hex digits, or 32 bytes, written in upper case for the tool and lower case for
// the codec. In the last case the hex is just the byte 4b, the letter K, and must act as the
// passphrase 'K'. The plain aes256 prefix is expected to open the 1024/sha1 layout without being
// told of it.
const ToolFileCase kToolFiles[] = {
    {"default_cipher", "PRAGMA key='K';", "aes256:K", false, "aes-256 (1024/sha1)"},
    {"aes128_cipher", "PRAGMA key='K'; PRAGMA cipher='aes-128-cbc';", "aes128:K", false, "aes-128 (1024/sha1)"},
    {"passphrase_with_quote", "PRAGMA key='it''s 0k';", "aes256:it's 0k", false, "aes-256 (1024/sha1)"},
    {"raw_key", "PRAGMA key=\"x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'\";",
     "aes256:2dd29ca851e7b56e4697b0e1f08507293d761a05ce4d1b628663f411a8086d99", true, "aes-256 (1024/sha1)"},
    {"hex_of_passphrase", "PRAGMA key='K';", "aes256:4b", true, "aes-256 (1024/sha1)"},
};

class ToolWritesCodecReads : public SqlcipherTool, public ::testing::WithParamInterface<ToolFileCase> {};

TEST_P(ToolWritesCodecReads, RowsMatch)
{
    const ToolFileCase& c = GetParam();
    const fs::path db = mDir / "tool.db";
    int status = -1;
    runTool(db, std::string(c.toolKeying) + "\n" + kFillRows + "\n", &status);
    ASSERT_EQ(status, 0);
    // A second run of the tool reads the rows back, so the reference text comes from the tool's
    // own reading of its file.
    const std::string expected = runTool(db, std::string(c.toolKeying) + "\n" + kRowsQuery + "\n");
    // Without this, two failed readers would both return empty strings and compare equal.
    ASSERT_NE(expected.find("400:160000:"), std::string::npos) << "the tool did not write the rows";

    int probe = -1;
    EXPECT_EQ(rowsThroughCodec(db, c.keyText, c.hex, &probe), expected);
    EXPECT_EQ(probe, SQLITE_OK);
    // rowsThroughCodec closes its handle, so the format needs a new connection, probed first so
    // that page 1 has been read with the key.
    sqlite3* handle = OpenKeyed(db, c.keyText, c.hex, SQLITE_OPEN_READWRITE);
    ASSERT_TRUE(handle);
    EXPECT_EQ(sqlite3_exec(handle, "SELECT * FROM sqlite_master LIMIT 1;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(ActiveFormat(handle), c.format);
    sqlite3_close(handle);

    // The other prefixes and a wrong passphrase open nothing.
    for (const char* wrong : {"rc4:K", "aes256:k", "aes128:wrong"}) {
        rowsThroughCodec(db, wrong, false, &probe);
        // The first key has the right letter but another cipher, the second differs only in case,
        // and the third is wrong in both prefix and passphrase for most files; each must be turned
        // down at the first read.
        EXPECT_EQ(probe, SQLITE_NOTADB) << wrong;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ToolWritesCodecReads, ::testing::ValuesIn(kToolFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The tool's WAL: frames it has not checkpointed yet carry checksums over the encrypted images. A copy
// of the database and its WAL taken while the tool is still running must show the WAL's rows.
struct ToolWalCase {
    const char* name;
    const char* toolKeying;
    const char* keyText;
};

const ToolWalCase kToolWals[] = {
    {"default_cipher", "PRAGMA key='K';", "aes256:K"},
    {"aes128_cipher", "PRAGMA key='K'; PRAGMA cipher='aes-128-cbc';", "aes128:K"},
};

class ToolWalCodecReads : public SqlcipherTool, public ::testing::WithParamInterface<ToolWalCase> {};

TEST_P(ToolWalCodecReads, UncheckpointedRowsAreRead)
{
    const ToolWalCase& c = GetParam();
    const fs::path db = mDir / "live.db";
    const fs::path copy = mDir / "copy.db";
    int status = -1;
    runTool(db,
            std::string(c.toolKeying) + "\nPRAGMA journal_mode=WAL;\nPRAGMA wal_autocheckpoint=0;\n" + kFillRows
                + "\n.system cp '" + db.string() + "' '" + copy.string() + "'; cp '" + db.string() + "-wal' '"
                + copy.string() + "-wal'\n",
            &status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(fs::exists(copy.string() + "-wal"));
    // A WAL header alone takes 32 bytes, so a larger file has frame data after it.
    ASSERT_GT(fs::file_size(copy.string() + "-wal"), 32u);
    // Read from live.db, which holds the same committed rows, so the copy is measured against the
    // tool's view of the original.
    const std::string expected = runTool(db, std::string(c.toolKeying) + "\n" + kRowsQuery + "\n");
    ASSERT_NE(expected.find("400:160000:"), std::string::npos);

    int probe = -1;
    EXPECT_EQ(rowsThroughCodec(copy, c.keyText, false, &probe), expected);
    EXPECT_EQ(probe, SQLITE_OK);
}

INSTANTIATE_TEST_SUITE_P(Files, ToolWalCodecReads, ::testing::ValuesIn(kToolWals),
                         [](const auto& info) { return std::string(info.param.name); });

// The tool's hot journal: a copy taken mid-transaction, after changed pages reached the file, rolls
// back through the codec to the rows before the transaction.
class ToolHotJournalCodecRollsBack : public SqlcipherTool, public ::testing::WithParamInterface<ToolWalCase> {};

TEST_P(ToolHotJournalCodecRollsBack, RowsAreThoseBeforeTheTransaction)
{
    const ToolWalCase& c = GetParam();
    const fs::path db = mDir / "live.db";
    const fs::path copy = mDir / "copy.db";
    int status = -1;
    // The rows are committed before BEGIN, and the two-page cache then pushes changed pages into
    // the file with their originals in the journal. ROLLBACK after the copy puts live.db back, so
    // it can supply the expected rows; the copy keeps the torn state.
    runTool(db,
            std::string(c.toolKeying) + "\n" + kFillRows + "\nPRAGMA cache_size=2;\nBEGIN;\nUPDATE t SET s='torn';\n"
                + ".system cp '" + db.string() + "' '" + copy.string() + "'; cp '" + db.string() + "-journal' '"
                + copy.string() + "-journal'\nROLLBACK;\n",
            &status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(fs::exists(copy.string() + "-journal"));
    const std::string expected = runTool(db, std::string(c.toolKeying) + "\n" + kRowsQuery + "\n");
    ASSERT_NE(expected.find("400:160000:"), std::string::npos);

    int probe = -1;
    // Any page not restored would show 'torn' in the s column and break the match.
    EXPECT_EQ(rowsThroughCodec(copy, c.keyText, false, &probe), expected);
    EXPECT_EQ(probe, SQLITE_OK);
    // A completed rollback deletes the journal, so its absence shows that it was taken as hot and
    // played back.
    EXPECT_FALSE(fs::exists(copy.string() + "-journal"));
    // The codec has written the restored pages into the copy, so the tool now checks that they
    // were encrypted in a form it can read.
    EXPECT_EQ(runTool(copy, std::string(c.toolKeying) + "\nPRAGMA integrity_check;\n"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Files, ToolHotJournalCodecRollsBack, ::testing::ValuesIn(kToolWals),
                         [](const auto& info) { return std::string(info.param.name); });

struct CodecFileCase {
    const char* name;
    const char* keyText;
    const char* toolKeying;
    const char* journalMode;
};

// The aes128 cases need the tool switched to that cipher, while the aes256v3 ones are read with
// its default settings. Both journal modes are covered, as they bring pages into the main file by
// different routes.
const CodecFileCase kCodecFiles[] = {
    {"aes128_rollback_journal", "aes128:K", "PRAGMA key='K'; PRAGMA cipher='aes-128-cbc';", "DELETE"},
    {"aes128_wal_checkpointed", "aes128:K", "PRAGMA key='K'; PRAGMA cipher='aes-128-cbc';", "WAL"},
    {"aes128_quote_in_passphrase", "aes128:it's", "PRAGMA key='it''s'; PRAGMA cipher='aes-128-cbc';", "DELETE"},
    {"aes256v3_rollback_journal", "aes256v3:K", "PRAGMA key='K';", "DELETE"},
    {"aes256v3_wal_checkpointed", "aes256v3:K", "PRAGMA key='K';", "WAL"},
};

class CodecWritesToolReads : public SqlcipherTool, public ::testing::WithParamInterface<CodecFileCase> {};

TEST_P(CodecWritesToolReads, RowsMatch)
{
    const CodecFileCase& c = GetParam();
    const fs::path db = mDir / "codec.db";
    // The journal mode is set ahead of the rows, so the inserts go through the mode under test. An
    // empty string means success; otherwise the returned text appears in the failure.
    ASSERT_EQ(
        CreateEncryptedDatabase(db, c.keyText, std::string("PRAGMA journal_mode=") + c.journalMode + ";" + kFillRows),
        "");
    int probe = -1;
    // The roles are reversed here: the codec's own reading is the reference, so it must be shown
    // to have worked before the tool is compared with it.
    const std::string expected = rowsThroughCodec(db, c.keyText, false, &probe);
    ASSERT_EQ(probe, SQLITE_OK);
    ASSERT_NE(expected.find("400:160000:"), std::string::npos);
    int status = -1;
    EXPECT_EQ(runTool(db, std::string(c.toolKeying) + "\n" + kRowsQuery + "\n", &status), expected);
    EXPECT_EQ(status, 0);
    // Covers the structure of the whole database, including pages that the row query has no need
    // to visit.
    EXPECT_EQ(runTool(db, std::string(c.toolKeying) + "\nPRAGMA integrity_check;\n"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Files, CodecWritesToolReads, ::testing::ValuesIn(kCodecFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::codec
