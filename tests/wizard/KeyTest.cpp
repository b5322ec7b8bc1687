// Step 1's key attempts against files encrypted through the codec.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "TestDatabases.h"
#include "WizardHarness.h"
#include "engine/Cursor.h"
#include "tests/engine/codec/EncryptedFixture.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;
using codec::testing::CreateEncryptedDatabase;
using codec::testing::OpenKeyed;

const char* const kRows =
    "CREATE TABLE t(id INTEGER PRIMARY KEY, v); INSERT INTO t VALUES(1,'first'),(2,x'00ff'),(9,2.5);";
// 64 hexadecimal digits: a raw AES-256 key, usable only in the hexadecimal form.
const char* const kRawKey = "2b7e151628aed2a6abf7158809cf4f3c2b7e151628aed2a6abf7158809cf4f3c";

// First column of the first row of `sql` on `file` opened with `keyText`; "<code N>" on failure.
std::string readKeyed(const fs::path& file, const std::string& keyText, const std::string& sql)
{
    sqlite3* db = OpenKeyed(file, keyText, false, SQLITE_OPEN_READONLY);
    if (!db)
        return "<cannot open>";
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        result = "<code " + std::to_string(sqlite3_errcode(db) & 0xff) + ">";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

struct KeyCase {
    const char* name;
    std::string fileKey;  // the key statement's text that made the input
    bool fileKeyIsHex;
    std::string typed;      // what the user types
    std::string outputKey;  // passphrase form that must open the output
};

class KeyAttempts : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyAttempts, OpenTheInputAndKeyTheOutputAlike)
{
    TempDir dir;
    const fs::path input = dir.file("secret.db");
    ASSERT_EQ(CreateEncryptedDatabase(input, GetParam().fileKey, kRows, GetParam().fileKeyIsHex), "");
    const std::string before = readBytes(input);

    Wizard w;
    w.chooseFiles(input, dir.file("out.db"), GetParam().typed);
    ASSERT_TRUE(w.toStep2()) << (w.ui.messages.empty() ? "" : w.ui.messages[0]);
    ASSERT_EQ(w.ui.rowCount(), 1);
    EXPECT_EQ(w.ui.cell(0, 1), "9");
    w.runToEnd();
    EXPECT_EQ(w.window.errorCount, 0);
    EXPECT_EQ(readBytes(input), before);

    const fs::path output = dir.file("out.db");
    const std::string rows = "SELECT group_concat(id || ':' || quote(v), ' ') FROM t";
    EXPECT_EQ(readKeyed(output, GetParam().outputKey, rows), "1:'first' 2:X'00FF' 9:2.5");
    EXPECT_EQ(readKeyed(output, "", rows), "<code 26>") << "the output must be encrypted";

    // What looks at the output after the run (the results view) reads it with its key.
    std::unique_ptr<Database> reader = w.window.OpenOutputForReading();
    ASSERT_TRUE(reader);
    auto cursor = reader->select(rows);
    ASSERT_TRUE(cursor && !cursor->atEnd());
    EXPECT_EQ(cursor->columnText(0), "1:'first' 2:X'00FF' 9:2.5");
}

INSTANTIATE_TEST_SUITE_P(
    Forms, KeyAttempts,
    ::testing::Values(KeyCase{"Aes128Passphrase", "aes128:it's k", false, "it's k", "aes128:it's k"},
                      KeyCase{"Rc4Passphrase", "rc4:k3y", false, "k3y", "rc4:k3y"},
                      KeyCase{"Aes256Passphrase", "aes256:k3y", false, "k3y", "aes256:k3y"},
                      // Opens only on the sixth attempt; the output gets the same text as a passphrase.
                      KeyCase{"Aes256RawKeyInHex", std::string("aes256:") + kRawKey, true, kRawKey,
                              std::string("aes256:") + kRawKey}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(Keys, WrongKeyGivesOneMessageAndLeavesTheOutputAlone)
{
    TempDir dir;
    const fs::path input = dir.file("secret.db");
    ASSERT_EQ(CreateEncryptedDatabase(input, "aes256:right", kRows), "");
    const fs::path output = dir.file("out.db");
    runSql(output, "CREATE TABLE keep(x);");
    const std::string outputBefore = readBytes(output);
    Wizard w;
    w.chooseFiles(input, output, "wrong");
    EXPECT_FALSE(w.toStep2());
    EXPECT_EQ(w.ui.messages,
              std::vector<std::string>{
                  "Password for database file secret.db is wrong.\n\nPlease provide a valid encryption key."});
    EXPECT_EQ(readBytes(output), outputBefore);

    // Corrected, the next press goes through without leftovers of the first.
    w.ui.texts[Control::Step1_DatabaseKeyField] = "right";
    EXPECT_TRUE(w.toStep2());
    EXPECT_EQ(w.ui.messages.size(), 1u);
}

TEST(Keys, EncryptedInputWithoutKeySeemsEncrypted)
{
    TempDir dir;
    const fs::path input = dir.file("secret.db");
    ASSERT_EQ(CreateEncryptedDatabase(input, "aes256:right", kRows), "");
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    EXPECT_FALSE(w.toStep2());
    EXPECT_EQ(w.ui.messages, std::vector<std::string>{
                                 "Database file secret.db seems encrypted.\n\nPlease provide a valid encryption key."});
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
}

}  // namespace
}  // namespace ostrell::test
