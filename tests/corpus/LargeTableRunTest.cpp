// Runs over tables large enough that rows are read on one thread while they are written on
// another: the log, the error count and the abort must come out exactly as a row-by-row run
// gives them.
#include "CorpusGenerator.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <set>
#include <mutex>
#include <random>
#include <sstream>

#include "engine/Database.h"
#include "wizard/MainWindow.h"
#include "wizard/WizardControls.h"

namespace fs = std::filesystem;
using namespace ostrell;
using namespace ostrell::corpus;

namespace {

// Keeps the log, the error label and every message; the worker and the deferred call run at once.
class RecordingControls : public WizardControls {
public:
    std::string log, errLabel, key;
    std::vector<std::string> messages;
    std::vector<std::vector<std::string>> rows;

    std::string text(Control c) const override { return c == Control::Step1_DatabaseKeyField ? key : ""; }
    void setText(Control, const std::string&) override {}
    void setVisible(Control, bool) override {}
    void setEnabled(Control, bool) override {}
    bool isEnabled(Control) const override { return false; }
    void setValue(Control, int) override {}
    void refresh(Control) override {}
    int selectedPage() const override { return 0; }
    void selectPage(int) override {}
    void removeAllRows() override { rows.clear(); }
    int rowCount() const override { return int(rows.size()); }
    void addRow(const std::string& column0) override { rows.push_back({column0, "", ""}); }
    std::string cell(int row, int column) const override { return rows.at(size_t(row)).at(size_t(column)); }
    void setCell(int row, int column, const std::string& text) override { rows.at(size_t(row)).at(size_t(column)) = text; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> askOpenFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askSaveFile(const std::string&, const std::string&, const std::string&) override {
      return std::nullopt;
    }
    void quit() override {}
    void startWorker(std::function<void()> run) override { run(); }
    void runLater(int, std::function<void()> fn) override { fn(); }
    void postText(Control c, const std::string& text) override {
        std::lock_guard lock(mMutex);
        (c == Control::LogArea ? log : errLabel) = text;
    }
    void postAppendText(Control, const std::string& text) override {
        std::lock_guard lock(mMutex);
        log += text;
    }
    void postVisible(Control, bool) override {}

private:
    std::mutex mMutex;
};

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        m_path = fs::temp_directory_path() / ("ostrell-large-" + std::to_string(getpid()) + "-" + std::to_string(seed()));
        fs::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    fs::path operator/(const std::string& name) const { return m_path / name; }

private:
    fs::path m_path;
};

void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

struct WizardRun {
    RecordingControls controls;
    MainWindow window{controls};
    void Recover(const fs::path& input, const fs::path& output) {
        window.f1 = input.string();
        window.f2 = output.string();
        ASSERT_TRUE(window.SanityCheckStep1());
        window.SetUpTablesListBox();
        window.SanityCheckStep2();
        window.SetUpPreRecover();
        window.RecoveringThread_Run();
    }
    bool LogHas(const std::string& line) const { return controls.log.find(line + "\n") != std::string::npos; }
};

constexpr int kRows = 30000;
const char* const kFill = "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x < 30000) ";

TEST(LargeTableRun, HealthyTableComesBackWhole) {
    TempFolder folder;
    RunSql(folder / "in.db", std::string("CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT, r REAL, b BLOB);") + kFill +
                                 "INSERT INTO big SELECT x, 'row ' || x, x / 7.0, randomblob(x % 50) FROM k;");
    WizardRun run;
    run.Recover(folder / "in.db", folder / "out.db");
    EXPECT_EQ(run.window.errorCount, 0);
    EXPECT_FALSE(run.window.DBIsUnrecoverable);
    EXPECT_TRUE(run.LogHas("Recovered 12000/30000 records"));
    EXPECT_TRUE(run.LogHas("Recovered 24000/30000 records"));
    EXPECT_EQ(ReadRows(folder / "out.db", "big"), ReadRows(folder / "in.db", "big"));
}

// Rows the output rejects (a CHECK the input's rows break) are counted one by one, in any number.
TEST(LargeTableRun, RejectedRowsAreEachCounted) {
    TempFolder folder;
    RunSql(folder / "in.db", std::string("CREATE TABLE big (id INTEGER PRIMARY KEY, n INTEGER CHECK (n % 10 <> 3));"
                                         "PRAGMA ignore_check_constraints = 1;") +
                                 kFill + "INSERT INTO big SELECT x, x FROM k;");
    WizardRun run;
    run.Recover(folder / "in.db", folder / "out.db");
    EXPECT_EQ(run.window.errorCount, kRows / 10);
    EXPECT_EQ(run.controls.errLabel, "Errors: " + std::to_string(kRows / 10));
    EXPECT_FALSE(run.window.DBIsUnrecoverable);
    EXPECT_EQ(ReadRows(folder / "out.db", "big").size(), size_t(kRows - kRows / 10));
    ASSERT_EQ(run.controls.messages.size(), 1u);
    EXPECT_EQ(run.controls.messages[0], "Database recovering completed with 3000 errors.");
}

// A malformed page half-way costs its own rows only: every row on another page comes back, the
// output is kept, and the loss is counted.
TEST(LargeTableRun, MalformedPageHalfWayCostsItsOwnRowsOnly) {
    TempFolder folder;
    const fs::path input = folder / "in.db";
    RunSql(input, std::string("CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT);") + kFill +
                      "INSERT INTO big SELECT x, printf('%040d', x) FROM k;");
    const FileLayout layout = ReadLayout(input);
    const uint32_t page = layout.tables.at("big").rowPages.at(18000).back();
    std::vector<uint8_t> bytes = ReadBytes(input);
    std::fill_n(bytes.begin() + std::ptrdiff_t(uint64_t(page - 1) * layout.pageSize), layout.pageSize, 0);
    WriteBytes(input, bytes);

    std::set<int64_t> lost;
    for (const auto& [rowid, pages] : layout.tables.at("big").rowPages)
        if (pages.back() == page) lost.insert(rowid);
    ASSERT_FALSE(lost.empty());

    WizardRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_FALSE(run.window.DBIsUnrecoverable);
    EXPECT_GE(run.window.errorCount, 1);
    EXPECT_TRUE(run.LogHas("Recovered 12000/30000 records"));
    EXPECT_FALSE(run.LogHas("Database recovering aborted."));
    const std::vector<Row> rows = ReadRows(folder / "out.db", "big");
    EXPECT_EQ(rows.size(), size_t(kRows) - lost.size());
    for (const Row& row : rows) EXPECT_EQ(lost.count(row[0].integer), 0u) << Describe(row);
    EXPECT_EQ(ReadBytes(input), bytes);
}

}  // namespace

namespace {

// Copies a database file and its companions as they are on disk at this moment, as a crash would
// leave them (the connection that made them is still open).
void CopyWithCompanions(const fs::path& from, const fs::path& to) {
    for (const char* suffix : {"", "-wal", "-journal"}) {
        if (fs::exists(from.string() + suffix))
            fs::copy_file(from.string() + suffix, to.string() + suffix, fs::copy_options::overwrite_existing);
    }
}

std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& folder) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// Recovers `input` into `output` and checks that no file beside the input changed, appeared or
// went away; returns the rows of table "big" in the output.
std::vector<Row> RecoverLeavingTheFolderAlone(WizardRun& run, const fs::path& input, const fs::path& output) {
    const auto before = Snapshot(input.parent_path());
    run.Recover(input, output);
    EXPECT_EQ(run.window.errorCount, 0);
    EXPECT_EQ(Snapshot(input.parent_path()), before);
    return ReadRows(output, "big");
}

// A database whose newest rows live only in its -wal: the run reads them, and neither the file nor
// its -wal changes, nor does a -shm appear beside them.
TEST(LargeTableRun, RowsOnlyInTheWalAreReadAndTheWalIsLeftAlone) {
    TempFolder source, damaged, output;
    const fs::path original = source / "live.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(original.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           (std::string("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                                        "CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT);") +
                            kFill + "INSERT INTO big SELECT x, 'first ' || x FROM k WHERE x <= 20000;" +
                            "PRAGMA wal_checkpoint(TRUNCATE);" + kFill +
                            "INSERT INTO big SELECT x, 'in the wal ' || x FROM k WHERE x > 20000;")
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const fs::path input = damaged / "input.db";
    CopyWithCompanions(original, input);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(input.string() + "-wal"));

    WizardRun run;
    const auto rows = RecoverLeavingTheFolderAlone(run, input, output / "out.db");
    EXPECT_FALSE(run.window.DBIsUnrecoverable);
    ASSERT_EQ(rows.size(), size_t(kRows));
    EXPECT_EQ(rows.back()[1].bytes, "in the wal 30000");
}

// A hot journal (a writer died mid-transaction with its changes partly in the file): the run sees
// the database as it was before that transaction, rolled back in memory only.
TEST(LargeTableRun, HotJournalIsRolledBackInMemoryOnly) {
    TempFolder source, damaged, output;
    const fs::path original = source / "live.db";
    RunSql(original, std::string("PRAGMA page_size=1024; CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT);") + kFill +
                         "INSERT INTO big SELECT x, 'before ' || x FROM k;");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(original.c_str(), &db), SQLITE_OK);
    // A small cache makes SQLite write changed pages into the file before the commit.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA cache_size=10; BEGIN; UPDATE big SET v = 'after ' || id;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    const fs::path input = damaged / "input.db";
    CopyWithCompanions(original, input);
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(input.string() + "-journal"));

    WizardRun run;
    const auto rows = RecoverLeavingTheFolderAlone(run, input, output / "out.db");
    ASSERT_EQ(rows.size(), size_t(kRows));
    for (const auto& row : rows) ASSERT_EQ(row[1].bytes.rfind("before ", 0), 0u) << row[1].bytes;
}

// An encrypted input: every connection that reads it (a large table is read by more than one) is
// opened with the key that worked, and the rows come back whole.
TEST(LargeTableRun, EncryptedInputIsReadWithItsKeyThroughout) {
    TempFolder folder;
    const fs::path input = folder / "secret.db";
    {
        Database db(input.string());
        ASSERT_TRUE(db.create());
        (void)db.execute("PRAGMA key='aes256:correct horse';");
        (void)db.execute("CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT, r REAL);");
        (void)db.execute(std::string(kFill) + "INSERT INTO big SELECT x, 'secret ' || x, x / 3.0 FROM k;");
        ASSERT_FALSE(db.error()) << db.errorMessage();
    }
    const std::vector<uint8_t> before = ReadBytes(input);
    ASSERT_EQ(std::string(before.begin(), before.begin() + 15).find("SQLite format"), std::string::npos);

    WizardRun run;
    run.controls.key = "correct horse";
    run.Recover(input, folder / "out.db");
    EXPECT_EQ(run.window.errorCount, 0);
    EXPECT_FALSE(run.window.DBIsUnrecoverable);
    EXPECT_EQ(ReadBytes(input), before);

    Database out((folder / "out.db").string());
    ASSERT_TRUE(out.open());
    (void)out.execute("PRAGMA key='aes256:correct horse';");
    auto rows = out.select("SELECT count(*), sum(id = CAST(substr(v, 8) AS INTEGER)), sum(r = id / 3.0) FROM big;");
    ASSERT_TRUE(rows) << out.errorMessage();
    EXPECT_EQ(rows->field(1).integerValue(), kRows);
    EXPECT_EQ(rows->field(2).integerValue(), kRows);
    EXPECT_EQ(rows->field(3).integerValue(), kRows);
}

}  // namespace
