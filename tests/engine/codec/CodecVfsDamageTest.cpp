// The codec shim against damaged files, rollback journals, WAL and temporary files, and the keys of
// copies and connections that share a file's derived key.
#include "engine/codec/Codec.h"
#include "tests/engine/codec/CodecVfsFixture.h"
#include "tests/engine/codec/EncryptedFixture.h"
#include "tests/engine/codec/TestHex.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace ostrell::codec {
namespace {

// Test cases print as their names.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

namespace fs = std::filesystem;
using namespace testing;  // the fixture, the connection and the encrypted files

// --- damage ----------------------------------------------------------------------------------------------------

TEST_F(CodecVfs, DamagedPageCostsOnlyItsRows)
{
    const fs::path file = path("damaged.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes256:k",
                                      "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                                      "INSERT INTO t SELECT i, printf('row-%06d', i) FROM n;"),
              "");
    auto bytes = readFile(file);
    const std::size_t pages = bytes.size() / 4096;
    ASSERT_GT(pages, 10u);
    // Scramble the middle of a leaf page near the end (not the root, not page 1).
    const std::size_t victim = pages - 3;
    for (std::size_t i = 1000; i < 1100; ++i)
        bytes[victim * 4096 + i] ^= 0x5a;
    writeFile(file, bytes);

    Connection db(OpenKeyed(file, "aes256:k", false, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(db.db);
    EXPECT_EQ(db.exec(kProbe), SQLITE_OK);
    int readable = 0;
    for (int id = 1; id <= 3000; ++id) {
        int rc = 0;
        const std::string v = db.text("SELECT v FROM t WHERE id=" + std::to_string(id), &rc);
        if (rc == SQLITE_OK && v == [&] {
                char b[16];
                std::snprintf(b, sizeof b, "row-%06d", id);
                return std::string(b);
            }())
            ++readable;
    }
    EXPECT_LT(readable, 3000);  // the damaged page's rows are gone...
    EXPECT_GT(readable, 2800);  // ...and only those
}

// Random damage to one page other than page 1, in every format: the key is still recognised,
// nothing crashes, and the rows that read back different from the original are at most one leaf
// page's worth.
TEST_F(CodecVfs, RandomDamageNeverCrashesAndCostsAtMostOnePage)
{
    std::mt19937 random(20261215);
    for (const char* keyText : {"aes256:d", "aes128:d", "rc4:d"}) {
        const fs::path healthy = path("healthy.db");
        ASSERT_EQ(
            CreateEncryptedDatabase(healthy, keyText,
                                    "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1500) "
                                    "INSERT INTO t SELECT i, 'value-' || i || '-' || hex(zeroblob(i % 40)) FROM n;"),
            "");
        long long rowsPerLeaf = 0;
        {
            Connection db(OpenKeyed(healthy, keyText, false, SQLITE_OPEN_READWRITE));
            rowsPerLeaf = db.integer("SELECT max(ncell) FROM dbstat WHERE name='t' AND pagetype='leaf'");
        }
        ASSERT_GT(rowsPerLeaf, 0);
        const auto original = readFile(healthy);
        const std::size_t pageSize = std::string(keyText).rfind("aes128", 0) == 0 ? 1024 : 4096;
        const std::size_t pages = original.size() / pageSize;
        for (int round = 0; round < 10; ++round) {
            auto bytes = original;
            const std::size_t page = 1 + random() % (pages - 1);
            const std::size_t count = 1 + random() % 64;
            for (std::size_t n = 0; n < count; ++n)
                bytes[page * pageSize + random() % pageSize] = static_cast<std::uint8_t>(random());
            const fs::path file = path("fuzzed.db");
            writeFile(file, bytes);
            Connection db(OpenKeyed(file, keyText, false, SQLITE_OPEN_READWRITE));
            ASSERT_TRUE(db.db);
            EXPECT_NE(db.exec(kProbe), SQLITE_NOTADB) << keyText << " page " << page + 1;
            db.exec("PRAGMA integrity_check");
            long long differing = 0;
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db.db, "SELECT id, v FROM t", -1, &stmt, nullptr) == SQLITE_OK) {
                while (sqlite3_step(stmt) == SQLITE_ROW) {
                    const long long id = sqlite3_column_int64(stmt, 0);
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                    const std::string expected = "value-" + std::to_string(id) + "-";
                    if (!text || std::string(text).rfind(expected, 0) != 0)
                        ++differing;
                }
            }
            sqlite3_finalize(stmt);
            EXPECT_LE(differing, rowsPerLeaf) << keyText << " page " << page + 1;
        }
    }
}

TEST_F(CodecVfs, DamagedFirstPageStillOpensWhenItsHeaderDecrypts)
{
    const fs::path file = path("damaged1.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes128:k", "CREATE TABLE t(a); INSERT INTO t VALUES(7);"), "");
    auto bytes = readFile(file);
    bytes[900] ^= 0xff;  // inside page 1's data area, far from the header
    writeFile(file, bytes);
    EXPECT_NE(probe(file, "aes128:k", false), SQLITE_NOTADB);
    EXPECT_EQ(probe(file, "aes128:j", false), SQLITE_NOTADB);
}

TEST_F(CodecVfs, TruncatedAndGarbageFilesNeverCrash)
{
    const fs::path file = path("short.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes256:k", "CREATE TABLE t(a); INSERT INTO t VALUES(7);"), "");
    auto bytes = readFile(file);
    bytes.resize(1000);  // less than one page
    writeFile(file, bytes);
    EXPECT_EQ(probe(file, "aes256:k", false), SQLITE_NOTADB);
    std::vector<std::uint8_t> garbage(8192);
    std::mt19937 random(7);
    for (auto& b : garbage)
        b = static_cast<std::uint8_t>(random());
    writeFile(file, garbage);
    for (const char* key : {"aes256:k", "aes128:k", "rc4:k"})
        EXPECT_EQ(probe(file, key, false), SQLITE_NOTADB) << key;
}

// --- journal and WAL ----------------------------------------------------------------------------------------

TEST_F(CodecVfs, HotRollbackJournalIsEncryptedAndRollsBack)
{
    const fs::path file = path("journal.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes256:j",
                                      "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
                                      "INSERT INTO t SELECT i, 'original-' || i FROM n;"),
              "");
    const fs::path crashed = path("crashed.db");
    {
        Connection db(OpenKeyed(file, "aes256:j", false, SQLITE_OPEN_READWRITE));
        ASSERT_EQ(db.exec("PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN;"
                          "UPDATE t SET v = 'changed-' || id;"),
                  SQLITE_OK);
        // Mid-transaction: the small cache has spilled changed pages into the file.
        const auto journal = readFile(file.string() + "-journal");
        ASSERT_FALSE(journal.empty());
        EXPECT_FALSE(contains(journal, "original-"));
        EXPECT_FALSE(contains(journal, "SQLite format 3"));
        fs::copy_file(file, crashed);
        fs::copy_file(file.string() + "-journal", crashed.string() + "-journal");
        EXPECT_EQ(db.exec("ROLLBACK"), SQLITE_OK);
    }
    Connection db(OpenKeyed(crashed, "aes256:j", false, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(db.db);
    EXPECT_EQ(db.integer("SELECT count(*) FROM t WHERE v LIKE 'original-%'"), 2000);
    EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(fs::exists(crashed.string() + "-journal"));
}

TEST_F(CodecVfs, WalFramesAreEncryptedAndRecovered)
{
    const fs::path file = path("wal.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes128:w", "PRAGMA journal_mode=WAL; CREATE TABLE t(v TEXT);"), "");
    const fs::path crashed = path("walcrash.db");
    {
        Connection db(OpenKeyed(file, "aes128:w", false, SQLITE_OPEN_READWRITE));
        ASSERT_EQ(db.exec("PRAGMA wal_autocheckpoint=0;"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500) "
                          "INSERT INTO t SELECT 'walrow-' || i FROM n;"),
                  SQLITE_OK);
        const auto wal = readFile(file.string() + "-wal");
        ASSERT_GT(wal.size(), 32u);
        EXPECT_FALSE(contains(wal, "walrow-"));
        // A second connection reads the rows from the WAL.
        Connection other(OpenKeyed(file, "aes128:w", false, SQLITE_OPEN_READWRITE));
        EXPECT_EQ(other.integer("SELECT count(*) FROM t"), 500);
        // A copy taken now has its newest rows only in the WAL: recovery must verify the frames.
        fs::copy_file(file, crashed);
        fs::copy_file(file.string() + "-wal", crashed.string() + "-wal");
    }
    {
        Connection db(OpenKeyed(crashed, "aes128:w", false, SQLITE_OPEN_READWRITE));
        EXPECT_EQ(db.integer("SELECT count(*) FROM t"), 500);
        EXPECT_EQ(db.text("SELECT v FROM t WHERE rowid=321"), "walrow-321");
    }
    // After the last connection closed, the checkpointed file holds the rows, still encrypted.
    EXPECT_FALSE(contains(readFile(crashed), "walrow-"));
    Connection db(OpenKeyed(crashed, "aes128:w", false, SQLITE_OPEN_READWRITE));
    EXPECT_EQ(db.integer("SELECT count(*) FROM t"), 500);
}

// Temporary files (here a temporary table forced to disk) are encrypted with a key of their own.
// SQLite unlinks them at once, so the test reads them through this process's open descriptors.
TEST_F(CodecVfs, TemporaryFilesHoldNothingInClear)
{
    const fs::path file = path("temp.db");
    Connection db(OpenKeyed(file, "aes256:t", false));
    ASSERT_TRUE(db.db);
    ASSERT_EQ(db.exec("PRAGMA temp_store=FILE; CREATE TABLE k(a); CREATE TEMP TABLE s(x TEXT);"
                      "PRAGMA temp.cache_size=2; BEGIN;"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                      "INSERT INTO s SELECT 'tempsecret-' || i FROM n;"),
              SQLITE_OK);
    int deletedFiles = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(entry.path(), error).string();
        if (error || target.find(" (deleted)") == std::string::npos)
            continue;
        const auto bytes = readFile(entry.path());
        if (bytes.size() < 4096)
            continue;
        ++deletedFiles;
        EXPECT_FALSE(contains(bytes, "tempsecret-")) << target;
    }
    EXPECT_GT(deletedFiles, 0);
    EXPECT_EQ(db.integer("SELECT count(*) FROM s WHERE x LIKE 'tempsecret-%'"), 3000);
    EXPECT_EQ(db.text("SELECT x FROM s ORDER BY x DESC LIMIT 1"), "tempsecret-999");
    EXPECT_EQ(db.exec("COMMIT"), SQLITE_OK);
}

// The key text of a copy names the layout the original opened in: a file of the older AES-256 layout
// gives a copy in that layout with the same passphrase or key; every other text stays as it is.
struct SameFormatCase {
    const char* name;
    const char* file;     // sample file, or "plain" for an unencrypted database
    const char* keyText;  // what opened it ("" for no key statement)
    bool hex;
    const char* copyKeyText;
    const char* copyFormat;  // ActiveFormat of a new file keyed with copyKeyText
};

const SameFormatCase kSameFormat[] = {
    {"legacy_with_prefix", "sqlcipher-3.0-testkey.db", "aes256:testkey", false, "aes256v3:testkey",
     "aes-256 (1024/sha1)"},
    {"legacy_without_prefix", "sqlcipher-3.0-testkey.db", "testkey", false, "aes256v3:testkey", "aes-256 (1024/sha1)"},
    {"legacy_hex_passphrase", "sqlcipher-3.0-testkey.db", "aes256:746573746b6579", true, "aes256v3:746573746b6579",
     "aes-256 (1024/sha1)"},
    {"legacy_already_named", "sqlcipher-3.0-testkey.db", "aes256v3:testkey", false, "aes256v3:testkey",
     "aes-256 (1024/sha1)"},
    {"current_stays", "sqlcipher-4.0-testkey.db", "aes256:testkey", false, "aes256:testkey", "aes-256 (4096/sha512)"},
    {"wrong_key_stays", "sqlcipher-3.0-testkey.db", "aes256:wrong", false, "aes256:wrong", "aes-256 (4096/sha512)"},
    {"no_key_stays", "plain", "", false, "", ""},
};

class KeyForACopy : public CodecVfs, public ::testing::WithParamInterface<SameFormatCase> {};

TEST_P(KeyForACopy, NamesTheLayoutTheOriginalOpenedIn)
{
    const SameFormatCase& c = GetParam();
    fs::path file;
    if (std::string(c.file) == "plain") {
        file = path("plain.db");
        ASSERT_EQ(CreateEncryptedDatabase(file, "", "CREATE TABLE t(a);"), "");
    } else {
        file = sample(c.file);
    }
    Connection original(OpenKeyed(file, c.keyText, c.hex, SQLITE_OPEN_READONLY));
    ASSERT_TRUE(original.db);
    (void)original.exec(kProbe);
    EXPECT_EQ(KeyTextForSameFormat(original.db, c.keyText), c.copyKeyText);

    const fs::path copy = path("copy.db");
    ASSERT_EQ(CreateEncryptedDatabase(copy, c.copyKeyText, "CREATE TABLE t(a); INSERT INTO t VALUES(7);"), "");
    Connection reopened(OpenKeyed(copy, c.copyKeyText, false, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(reopened.db);
    EXPECT_EQ(reopened.text("SELECT a FROM t"), "7");
    EXPECT_EQ(ActiveFormat(reopened.db), c.copyFormat);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyForACopy, ::testing::ValuesIn(kSameFormat),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodecVfs, KeyOnAnAlreadyKeyedNewFileKeepsOneFormat)
{
    const fs::path file = path("rekey.db");
    Connection db(OpenKeyed(file, "aes128:x", false));
    ASSERT_TRUE(db.db);
    // The same key statement again (as a re-prepared statement would) finds the page 1 just written.
    ASSERT_EQ(db.exec(testing::KeyStatement("aes128:x")), SQLITE_OK);
    EXPECT_EQ(ActiveFormat(db.db), "aes-128 (1024/sha1)");
    EXPECT_EQ(db.exec("CREATE TABLE t(a); INSERT INTO t VALUES(1);"), SQLITE_OK);
    EXPECT_EQ(db.integer("SELECT count(*) FROM t"), 1);
}

// Connections keyed with the passphrase of a file open at the time share its derived key: a second
// connection to that file and a new file keyed like it (a recovery's output) cost no derivation,
// another passphrase still does and still fails, and the key goes when the last connection closes.
TEST_F(CodecVfs, OpenConnectionsShareTheirDerivedKeyAndNoneOutlivesThem)
{
    const fs::path input = path("shared-in.db");
    const fs::path output = path("shared-out.db");
    const fs::path other = path("shared-other.db");
    ASSERT_EQ(CreateEncryptedDatabase(input, "aes256:shared secret", "CREATE TABLE t(a); INSERT INTO t VALUES(7);"),
              "");
    const std::size_t liveBefore = LiveDerivedKeys();
    auto derivations = [start = PassphraseDerivations()] { return PassphraseDerivations() - start; };
    {
        Connection first(OpenKeyed(input, "aes256:shared secret"));
        ASSERT_EQ(first.integer("SELECT a FROM t"), 7);
        EXPECT_EQ(derivations(), 1u);
        EXPECT_EQ(LiveDerivedKeys(), liveBefore + 1);

        Connection second(OpenKeyed(input, "aes256:shared secret", false, SQLITE_OPEN_READONLY));
        EXPECT_EQ(second.integer("SELECT a FROM t"), 7);
        // The same passphrase bytes given in hexadecimal are the same key.
        const std::string passphrase = "shared secret";
        const std::string hexPassphrase =
            ToHex(reinterpret_cast<const std::uint8_t*>(passphrase.data()), passphrase.size());
        Connection third(OpenKeyed(input, "aes256:" + hexPassphrase, true, SQLITE_OPEN_READONLY));
        EXPECT_EQ(third.integer("SELECT a FROM t"), 7);
        EXPECT_EQ(derivations(), 1u);

        // Another passphrase derives its own keys (both layouts of the family) and opens nothing.
        EXPECT_EQ(probe(input, "aes256:shared secreT", false), SQLITE_NOTADB);
        EXPECT_EQ(derivations(), 3u);

        {
            Connection copy(OpenKeyed(output, "aes256:shared secret"));
            ASSERT_EQ(copy.exec("CREATE TABLE t(a); INSERT INTO t VALUES(8);"), SQLITE_OK);
        }
        EXPECT_EQ(derivations(), 3u);
        {
            Connection unrelated(OpenKeyed(other, "aes256:another secret"));
            ASSERT_EQ(unrelated.exec("CREATE TABLE t(a);"), SQLITE_OK);
        }
        EXPECT_EQ(derivations(), 4u);
    }
    EXPECT_EQ(LiveDerivedKeys(), liveBefore);

    const std::vector<std::uint8_t> in = readFile(input), out = readFile(output), unrelated = readFile(other);
    ASSERT_GE(in.size(), 16u);
    ASSERT_GE(out.size(), 16u);
    ASSERT_GE(unrelated.size(), 16u);
    EXPECT_TRUE(std::equal(in.begin(), in.begin() + 16, out.begin())) << "the copy takes its source's salt";
    EXPECT_FALSE(std::equal(in.begin(), in.begin() + 16, unrelated.begin())) << "another passphrase, another salt";

    // Nothing was kept: the copy opens on its own, with a derivation of its own.
    Connection reopened(OpenKeyed(output, "aes256:shared secret", false, SQLITE_OPEN_READONLY));
    EXPECT_EQ(reopened.integer("SELECT a FROM t"), 8);
    EXPECT_EQ(derivations(), 5u);
}

}  // namespace
}  // namespace ostrell::codec
