#include "wizard/MainWindow.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/codec/Codec.h"
#include "engine/recovery/RunText.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/SchemaScan.h"
#include "wizard/OutputFolder.h"

namespace ostrell {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLineEnd = "\n";

struct KeyAttempt {
    const char* prefix;
    bool hex;
};
constexpr KeyAttempt kKeyAttempts[] = {
    {"aes128:", false}, {"aes128:", true}, {"rc4:", false}, {"rc4:", true}, {"aes256:", false}, {"aes256:", true},
};

// A file SQLite does not read as a database is taken for one damaged when at least this many of
// its pages are well-formed b-tree pages: one such page may come from chance in other data.
constexpr uint32_t kBtreePagesToAccept = 2;

// Tables SQLite keeps for itself: their exact prefix, in any letter case.
bool IsInternalTable(const std::string& name)
{
    static const std::string prefix = "sqlite_";
    if (name.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i])
            return false;
    return true;
}

// How long the input's first read waits for another program that holds the file.
constexpr int kInputBusyMilliseconds = 3000;

// Same file by device and inode, when both exist.
bool SameInode(const fs::path& a, const fs::path& b)
{
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SamePlace(const fs::path& a, const fs::path& b)
{
    std::error_code ec1;
    std::error_code ec2;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a), ec1);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b), ec2);
    if (!ec1 && !ec2 && ca == cb)
        return true;
    return SameInode(a, b);
}

// What the input is when it is not a regular file (after following links); nullopt for a regular
// file and for a path that cannot be examined, which the open then reports. Opening a pipe would
// block and a folder or a device is no database, so they are refused before any open.
std::optional<std::string> NotARegularFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return "a folder";
    if (S_ISFIFO(status.st_mode))
        return "a named pipe";
    if (S_ISSOCK(status.st_mode))
        return "a socket";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "a device";
    return "not a file";
}

// Whether the key messages fit a file that SQLite calls "not a database": encrypted pages look
// random, so the first pages come close to 8 bits of entropy per byte, while text, zeros and other
// plain formats are far below that. A file that begins with SQLite's own header is a database
// (damaged, or opened with a key it does not need) whatever its bytes.
bool MayNeedAKey(const std::string& path)
{
    constexpr size_t kSample = 16384;      // the first pages
    constexpr size_t kSmallestPage = 512;  // an encrypted database holds at least one page
    constexpr double kRandomBits = 7.0;    // random bytes of this sample size give 7.6 and more
    std::ifstream in(path, std::ios::binary);
    std::string bytes(kSample, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.rfind(std::string("SQLite format 3\0", 16), 0) == 0)
        return true;
    if (bytes.size() < kSmallestPage)
        return false;
    size_t counts[256] = {};
    for (const char c : bytes)
        ++counts[static_cast<unsigned char>(c)];
    double bits = 0;
    for (const size_t count : counts) {
        if (count == 0)
            continue;
        const double share = static_cast<double>(count) / static_cast<double>(bytes.size());
        bits -= share * std::log2(share);
    }
    return bits >= kRandomBits;
}

}  // namespace

MainWindow::MainWindow(WizardControls& controls) : mControls(controls) {}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------------------------
// Window events and navigation

void MainWindow::Event_Open() { mControls.setValue(Control::StepBar, 33); }

bool MainWindow::Event_Close()
{
    if (!mRunning) {
        mControls.quit();
        return true;
    }
    // Quitting now would leave the output with a hot journal that rolls back to an empty database:
    // let the run commit what it copied first; ThreadFinished quits.
    if (!mQuitAfterRun) {
        mQuitAfterRun = true;
        mControls.setText(Control::RecoveringLabel2, "Stopping after the current row...");
        StopRecovering();
    }
    return false;
}

bool MainWindow::Event_CancelKey()
{
    if (!mRunning || mQuitAfterRun)
        return false;
    if (!mCancelled) {
        mCancelled = true;
        mControls.setText(Control::RecoveringLabel2, "Stopping after the current row...");
        StopRecovering();
    }
    return true;
}

void MainWindow::NextStepButton_Action()
{
    if (mControls.text(Control::NextStepButton) == "Close") {
        mControls.quit();
        return;
    }
    const int page = mControls.selectedPage();
    if (page >= 2)
        return;
    if (page == 0 && !SanityCheckStep1())
        return;
    if (page == 1 && !SanityCheckStep2())
        return;

    mControls.setEnabled(Control::NextStepButton, false);
    mControls.selectPage(page + 1);

    if (page + 1 == 1) {
        mControls.setText(Control::StepLabel1, "Step 2/3");
        mControls.setText(Control::StepLabel2, "Analyze tables...");
        mControls.setValue(Control::StepBar, 66);
        SetUpTablesListBox();
    } else {
        mControls.setText(Control::StepLabel1, "Step 3/3");
        mControls.setText(Control::StepLabel2, "Recovering database...");
        mControls.setValue(Control::StepBar, 100);
        mControls.setText(Control::NextStepButton, "Close");
        mControls.setVisible(Control::SaveLogButton, false);
        mControls.setText(Control::RecoveringLabel2, "Press ESC key to cancel recovering...");
        SetUpProgress(true);
        SetUpPreRecover();
        mRunning = true;
        mCancelled = false;
        mControls.startWorker([this] { RecoveringThread_Run(); });
    }
}

void MainWindow::CheckButtonEnabledStep1()
{
    mControls.setEnabled(Control::NextStepButton, f1.has_value() && f2.has_value());
}

// ---------------------------------------------------------------------------------------------
// Step 1

void MainWindow::Step1_SelectButton_Action()
{
    f1 = mControls.askOpenFile("Select an sqlite database to recover");
    if (f1) {
        mControls.setText(Control::Step1_InputPath, *f1);
        CheckButtonEnabledStep1();
    } else {
        mControls.setText(Control::Step1_InputPath, "No database selected...");
        mControls.setEnabled(Control::NextStepButton, false);
    }
}

void MainWindow::Step1_CreateButton_Action()
{
    // Beside the input, where a user looking for the rescued copy is likely to look first.
    f2 = mControls.askSaveFile("Create output sqlite database", "recovered.sqlite", f1 ? FolderOf(*f1) : "");
    // A folder that cannot be written is told now, not after the input has been checked.
    if (f2) {
        if (const auto problem = OutputFolderProblem(*f2)) {
            ShowError("Unable to create database file " + FileName(*f2) + ".", *problem);
            f2.reset();
        }
    }
    if (f2) {
        mControls.setText(Control::Step1_OutputPath, *f2);
        CheckButtonEnabledStep1();
    } else {
        mControls.setText(Control::Step1_OutputPath, "No output database created......");
        mControls.setEnabled(Control::NextStepButton, false);
    }
}

bool MainWindow::SanityCheckStep1()
{
    const std::string key = mControls.text(Control::Step1_DatabaseKeyField);
    db1.reset();
    db2.reset();
    if (!f1 || !f2)
        return false;  // the button is only enabled with both files chosen

    // The output file is deleted below: it must not be the input or one of its companions.
    if (const auto clash = OutputClashWithInput(*f1, *f2)) {
        return ShowError(*clash, "Please choose another location for the output database.");
    }

    std::string winningKey;
    if (!OpenInputDatabase(key, winningKey))
        return false;

    std::error_code ignored;
    if (!fs::is_directory(*f2, ignored))
        fs::remove(*f2, ignored);

    db2 = std::make_unique<Database>(*f2);
    if (!db2->create()) {
        return ShowError("Unable to create database file " + FileName(*f2) + ".", db2->errorMessage());
    }
    db2->denyAttach();
    if (!winningKey.empty()) {
        // Temporary files and statement journals are not encrypted: keep them in memory so no row
        // of an encrypted database reaches the disk in clear.
        // The output is written in the input's own format, so that the tools that read the input read it.
        const std::string outputKey = codec::KeyTextForSameFormat(db1->handle(), winningKey);
        if (!db2->execute(DBModule::KeyPragma(outputKey, false)) || !db1->execute("PRAGMA temp_store=MEMORY;")
            || !db2->execute("PRAGMA temp_store=MEMORY;")) {
            return ShowError("Unable to create database file " + FileName(*f2) + ".", db2->errorMessage());
        }
    }
    return true;
}

bool MainWindow::OpenInputDatabase(const std::string& key, std::string& winningKey)
{
    winningKey.clear();
    mInputKey.clear();
    mInputKeyHex = false;
    mPages.reset();
    mPagesSchema.clear();
    mPagesSchemaScanned = false;
    mAcceptedFromPages = false;
    mRunFromPages = false;
    if (!f1)
        return false;
    const std::string name = FileName(*f1);

    if (const auto what = NotARegularFile(*f1)) {
        return ShowError("Database file " + name + " is not a regular file: it is " + *what + ".",
                         "Please choose the database file itself.");
    }

    auto openInput = [&]() {
        db1.reset();
        db1 = std::make_unique<Database>(*f1);
        if (db1->open(Database::OpenMode::Protected)) {
            // A program writing the file in rollback mode holds it for a moment; wait that long. Without
            // the wait (the pragma cannot fail on an open connection) the probe only says busy sooner.
            (void)db1->execute("PRAGMA busy_timeout=" + std::to_string(kInputBusyMilliseconds) + ";");
            return true;
        }
        return ShowError("Unable to open database file " + name + ".", db1->errorMessage());
    };
    // After the probe the input is held for reading, so later statements need not wait.
    auto probed = [&](bool valid) {
        if (db1->errorCode() == SQLITE_BUSY)
            return false;
        if (valid)
            (void)db1->execute("PRAGMA busy_timeout=0;");
        return valid;
    };
    auto inUse = [&]() {
        return ShowError("Database file " + name + " is in use by another program.",
                         "Please close the program that is writing it, or wait until it has finished, and try again.");
    };
    auto notADatabase = [&]() {
        return ShowError("Database file " + name + " is not a database.",
                         "Its first bytes are neither an SQLite database nor encrypted data.");
    };

    if (key.empty()) {
        if (!openInput())
            return false;
        const bool valid = IsValidDatabaseKey(*db1, "", false);
        if (probed(valid))
            return true;
        if (db1->errorCode() == SQLITE_BUSY)
            return inUse();
        if (AcceptFromPages())
            return true;
        if (!MayNeedAKey(*f1))
            return notADatabase();
        return ShowError("Database file " + name + " seems encrypted.", "Please provide a valid encryption key.");
    }

    for (const KeyAttempt& attempt : kKeyAttempts) {
        if (!openInput())
            return false;
        const std::string prefixed = attempt.prefix + key;
        const bool valid = IsValidDatabaseKey(*db1, prefixed, attempt.hex);
        if (probed(valid)) {
            winningKey = prefixed;
            mInputKey = prefixed;
            mInputKeyHex = attempt.hex;
            return true;
        }
        if (db1->errorCode() == SQLITE_BUSY)
            return inUse();
    }
    if (!MayNeedAKey(*f1))
        return notADatabase();
    return ShowError("Password for database file " + name + " is wrong.", "Please provide a valid encryption key.");
}

bool MainWindow::AcceptFromPages()
{
    std::shared_ptr<salvage::PageSource> source = salvage::PageSource::openFile(*f1);
    if (!source || salvage::CountBtreePages(*source, kBtreePagesToAccept) < kBtreePagesToAccept)
        return false;
    mPages = std::move(source);
    mAcceptedFromPages = true;
    return true;
}

bool MainWindow::IsValidDatabaseKey(Database& db, const std::string& key, bool hex)
{
    if (!key.empty()) {
        // A key statement that fails leaves the connection unkeyed: the probe below then tells.
        (void)db.execute(DBModule::KeyPragma(key, hex));
    }
    {
        auto probe = db.select("SELECT * FROM sqlite_master LIMIT 1;");
        const int code = db.errorCode();
        if (probe)
            probe->close();
        return code != SQLITE_NOTADB;
    }
}

bool MainWindow::ShowError(const std::string& message, const std::string& detail)
{
    mControls.showMessage(message + kLineEnd + kLineEnd + detail);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Step 2

void MainWindow::SetUpTablesListBox()
{
    mControls.removeAllRows();
    mRunFromPages = false;
    std::unique_ptr<Cursor> tables = db1 && !mAcceptedFromPages ? DBModule::GetTables(*db1) : nullptr;
    // Only a schema row SQLite cannot parse is skipped so: the same setting would also let SQLite read
    // past a header whose page count or page size does not fit the file, and read wrong pages.
    if (!tables && db1 && !mAcceptedFromPages
        && db1->errorMessage().find("malformed database schema") != std::string::npos && SchemaReadsWhenLenient())
        tables = DBModule::GetTables(*db1);
    if (!tables && SetUpTablesFromPages())
        return;
    if (!tables) {
        // The output created in step 1 would stay behind empty: nothing will ever be written to it.
        db2.reset();
        if (f2) {
            std::error_code ignored;
            fs::remove(*f2, ignored);
        }
        mControls.showMessage(std::string("Database is severely corrupted and Ostrell is not able to retrieve tables.")
                              + kLineEnd + kLineEnd
                              + "This is probably due to a failed write operation that resulted in a database header "
                                "corruption. There is no way to recover this problem and application must Quit.");
        mControls.quit();
        return;
    }

    // Every table's CREATE statement in one pass over the schema: asking for each by name scans the
    // whole schema each time, which grows with the square of the number of tables. The answers are
    // DBModule::GetSQL's (first table row of that name, NULL as ""); if the pass fails, GetSQL is asked.
    std::unordered_map<std::string, std::string> createStatements;
    bool haveCreateStatements = false;
    if (auto schema = db1->select("SELECT name, sql FROM sqlite_master WHERE type='table';")) {
        for (; !schema->atEnd(); schema->next())
            createStatements.emplace(schema->field(1).textValue(), schema->field(2).textValue());
        haveCreateStatements = db1->errorCode() == 0;
    }
    const auto createStatementOf = [&](const std::string& name) {
        if (!haveCreateStatements)
            return DBModule::GetSQL(*db1, name);
        const auto found = createStatements.find(name);
        return found == createStatements.end() ? std::string() : found->second;
    };

    bool missing = false;
    for (; !tables->atEnd(); tables->next()) {
        const std::string name = tables->field(1).textValue();
        if (name.empty())
            continue;
        mControls.addRow(name);
        const int row = mControls.rowCount() - 1;
        const int64_t bound = DBModule::GetMaxRowID(*db1, name);
        if (bound == -1) {
            mControls.setCell(row, 1, "N/A");
            missing = true;
        } else {
            mControls.setCell(row, 1, std::to_string(bound));
        }
        mControls.setCell(row, 2, createStatementOf(name));
    }
    tables->close();

    if (mControls.rowCount() > 0)
        mControls.setEnabled(Control::NextStepButton, true);
    if (missing) {
        mControls.showMessage(std::string("Unable to retrieve MaxRowID columns for some tables.") + kLineEnd + kLineEnd
                              + "You can manually set that values inside the list or a default "
                              + std::to_string(kDefaultBound) + " value will be used.");
    }
}

// One row SQLite refuses (a declaration it cannot parse) makes the whole schema unreadable; with
// schema errors skipped, the rows it can parse are known again. The input connection stays
// read-only: the setting only changes how the schema is read.
bool MainWindow::SchemaReadsWhenLenient()
{
    if (!db1->execute("PRAGMA writable_schema=ON;"))
        return false;
    // The first statement after the switch may still report the error it met loading the schema.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto count = db1->select("SELECT count(*) FROM sqlite_master WHERE type='table';");
        if (!count || count->atEnd() || db1->errorCode() != 0)
            continue;
        const int64_t tables = count->field(1).integerValue();
        count->close();
        // Every row of the schema table must read: a damaged schema tree goes to the pages instead.
        auto all = db1->select("SELECT type, name, tbl_name, rootpage, sql FROM sqlite_master;");
        if (!all)
            break;
        while (!all->atEnd())
            all->next();
        if (db1->errorCode() != 0)
            break;
        all->close();
        if (tables > 0)
            return true;
        break;
    }
    (void)db1->execute("PRAGMA writable_schema=OFF;");
    return false;
}

bool MainWindow::SetUpTablesFromPages()
{
    if (!f1)
        return false;
    std::shared_ptr<salvage::PageSource> source = mPages;
    if (!source) {
        // SQLite's own view first (-wal, hot journal, the key), the bytes as they are when it has none.
        source = salvage::PageSource::openProtected(*f1, DBModule::KeyPragma(mInputKey, mInputKeyHex));
        if (!source && mInputKey.empty())
            source = salvage::PageSource::openFile(*f1);
    }
    if (!source || salvage::CountBtreePages(*source, 1) == 0)
        return false;
    salvage::WalkStats stats;
    salvage::FoundSchema found = salvage::FindSchema(*source, stats);
    std::vector<const salvage::SchemaEntry*> tables;
    for (const salvage::SchemaEntry& entry : found.entries) {
        if (entry.type == "table" && !entry.name.empty() && !IsInternalTable(entry.name) && entry.rootPage > 0
            && entry.rootPage <= static_cast<int64_t>(source->pageCount()))
            tables.push_back(&entry);
    }
    // No declaration survives, yet the pages hold b-trees: their rows can still be kept, nameless, in
    // lost_and_found; that beats quitting with them unread.
    if (tables.empty() && salvage::CountBtreePages(*source, 2) < 2)
        return false;
    std::stable_sort(tables.begin(), tables.end(),
                     [](const salvage::SchemaEntry* a, const salvage::SchemaEntry* b) { return a->name < b->name; });

    // The bound: the highest row id the table's tree hands out. Its last leaf tells, a few pages read;
    // only when the path down to it is damaged is every row of the tree walked.
    salvage::TableRows rows(*source);
    bool missing = false;
    for (const salvage::SchemaEntry* table : tables) {
        const salvage::HighestRowid last = rows.highestRowid(static_cast<uint32_t>(table->rootPage));
        bool any = last.outcome == salvage::HighestRowid::Found;
        int64_t highest = last.rowid;
        if (last.outcome == salvage::HighestRowid::Damaged) {
            salvage::WalkStats walked;
            rows.walk(
                static_cast<uint32_t>(table->rootPage), true,
                [&](int64_t rowid, const std::vector<salvage::Field>&) {
                    if (!any || rowid > highest)
                        highest = rowid;
                    any = true;
                },
                walked);
        }
        mControls.addRow(table->name);
        const int row = mControls.rowCount() - 1;
        if (any) {
            mControls.setCell(row, 1, std::to_string(highest));
        } else {
            mControls.setCell(row, 1, "N/A");
            missing = true;
        }
        mControls.setCell(row, 2, table->hasSql ? table->sql : std::string());
    }
    mPages = std::move(source);
    mPagesSchema = std::move(found.entries);
    mPagesSchemaScanned = !found.fromTree;
    mRunFromPages = true;

    mControls.setEnabled(Control::NextStepButton, true);
    if (tables.empty()) {
        mControls.showMessage(std::string("No table declaration survives in this file.") + kLineEnd + kLineEnd
                              + "The rows found on its pages will be kept in table lost_and_found of the new database, "
                                "with the page and cell each came from.");
    } else if (missing) {
        mControls.showMessage(std::string("Unable to retrieve MaxRowID columns for some tables.") + kLineEnd + kLineEnd
                              + "You can manually set that values inside the list or a default "
                              + std::to_string(kDefaultBound) + " value will be used.");
    }
    return true;
}

bool MainWindow::SanityCheckStep2()
{
    const int rows = mControls.rowCount();
    for (int row = 0; row < rows; ++row) {
        if (mControls.cell(row, 1) == "N/A")
            mControls.setCell(row, 1, std::to_string(kDefaultBound));
    }
    return true;
}

std::optional<uint32_t> MainWindow::TablesListbox_CellBackgroundPaint(int row, int /*column*/)
{
    if (row % 2 == 0)
        return kTablesListboxBandColour;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Step 3: the job

void MainWindow::SetUpPreRecover()
{
    const int rows = mControls.rowCount();
    std::vector<std::string> newNames;
    std::vector<int64_t> newBounds;
    std::vector<std::string> newStatements;
    for (int row = 0; row < rows; ++row) {
        newNames.push_back(mControls.cell(row, 0));
        int64_t bound = LeadingNumber(mControls.cell(row, 1));
        if (bound == 0)
            bound = kDefaultBound;
        newBounds.push_back(bound);
        newStatements.push_back(mControls.cell(row, 2));
    }
    count = static_cast<int64_t>(rows) - 1;
    names = std::move(newNames);
    rvalues = std::move(newBounds);
    svalues = std::move(newStatements);
}

void MainWindow::SetUpProgress(bool visible)
{
    mControls.setVisible(Control::RecoveringLabel, visible);
    mControls.setVisible(Control::RecoveringProgress, visible);
    mControls.setVisible(Control::RecoveringLabel2, visible);
    mControls.refresh(Control::RecoveringLabel);
    mControls.refresh(Control::RecoveringProgress);
    mControls.refresh(Control::RecoveringLabel2);
}

void MainWindow::RecoveringThread_Run() { DoRecover(); }

void MainWindow::ThreadFinished()
{
    mRunning = false;
    if (mQuitAfterRun) {
        mControls.quit();
        return;
    }
    mControls.setEnabled(Control::NextStepButton, true);
    SetUpProgress(false);
    mControls.setVisible(Control::SaveLogButton, true);
    if (DBIsUnrecoverable) {
        mControls.showMessage(std::string("Database is severely corrupted and cannot be recovered.") + kLineEnd
                              + kLineEnd + "The recovery process has been interrupted." + kLineEnd + kLineEnd
                              + "Try to use the .recover option in the official SQLite cli. More at "
                              + kSqliteCliDocumentation);
    } else if (mCancelled && account.stopped) {
        mControls.showMessage(CancelledSummary());
    } else if (errorCount == 0) {
        mControls.showMessage("Database recovering completed in " + FormatSeconds(recoveringTime) + " seconds.");
    } else {
        mControls.showMessage("Database recovering completed with " + std::to_string(errorCount) + " errors.");
    }
}

std::string MainWindow::CancelledSummary() const
{
    int64_t rows = 0;
    for (const recovery::TableAccount& table : account.tables)
        rows += table.recovered();
    const std::string where = f2 ? FileName(*f2) : std::string("the output database");
    std::string text = "Database recovering cancelled after " + recovery::GroupedNumber(rows) + " rows";
    if (!account.tables.empty()) {
        text += ", in table " + account.tables.back().name + " (" + std::to_string(account.tables.size()) + " of "
                + std::to_string(count + 1) + ")";
    }
    text += "; the rows copied until then are kept in " + where + ".";
    if (errorCount > 0)
        text += kLineEnd + std::string(kLineEnd) + "Errors until then: " + std::to_string(errorCount) + ".";
    return text;
}

void MainWindow::SaveLogButton_Action()
{
    const std::string folder = f2 ? FolderOf(*f2) : std::string();
    const auto chosen = mControls.askSaveFile("Save the recovery log", "recovery-log.txt", folder);
    if (!chosen)
        return;
    const std::string log = mControls.text(Control::LogArea);
    errno = 0;
    std::ofstream out(*chosen, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(log.data(), static_cast<std::streamsize>(log.size()));
    if (out.is_open())
        out.close();
    if (out.fail()) {
        const int error = errno ? errno : EIO;
        ShowError("Unable to save the log file " + FileName(*chosen) + ".",
                  std::error_code(error, std::generic_category()).message());
    }
}

// ---------------------------------------------------------------------------------------------
// Step 3: the run (worker thread)

void MainWindow::AppendLog(const std::string& text)
{
    // The first change replaces whatever LogArea showed; later ones only append, so the cost of
    // a long log stays linear while the user sees the same text.
    if (mLogStarted) {
        mControls.postAppendText(Control::LogArea, text);
    } else {
        mLogStarted = true;
        mControls.postText(Control::LogArea, text);
    }
}

void MainWindow::DoLogError(const std::string& /*message*/, const std::string& /*statement*/)
{
    if (errorCount == 0) {
        mControls.postVisible(Control::ErrCanvas, true);
        mControls.postVisible(Control::ErrLabel, true);
    }
    mControls.postText(Control::ErrLabel, "Errors: " + std::to_string(errorCount + 1));
}

void MainWindow::DoUpdateErrorCount() { errorCount = errorCount + 1; }

namespace {

// Hands what the run reports to the wizard's log, error indicator and progress display.
class RunForwarder final : public recovery::RecoveryObserver {
public:
    RunForwarder(std::function<void(const std::string&)> log,
                 std::function<void(const std::string&, const std::string&)> error, WizardControls& controls)
        : mLog(std::move(log)), mError(std::move(error)), mControls(controls)
    {
    }
    void log(const std::string& text) override { mLog(text); }
    void progress(const std::string& table, int64_t position, int64_t bound) override
    {
        mControls.postProgress(table, position, bound);
    }
    void error(const std::string& message, const std::string& statement) override { mError(message, statement); }

private:
    std::function<void(const std::string&)> mLog;
    std::function<void(const std::string&, const std::string&)> mError;
    WizardControls& mControls;
};

}  // namespace

recovery::RecoveryPlan MainWindow::BuildRunPlan() const
{
    recovery::RecoveryPlan plan;
    plan.input = db1.get();
    plan.output = db2.get();
    plan.inputKey = mInputKey;
    plan.inputKeyHex = mInputKeyHex;
    const int64_t last = std::min<int64_t>(count, static_cast<int64_t>(names.size()) - 1);
    for (int64_t i = 0; i <= last; ++i)
        plan.tables.push_back({names[i], rvalues[i], svalues[i]});
    if (mRunFromPages) {
        plan.pages = mPages;
        plan.schema = mPagesSchema;
        plan.schemaFromScan = mPagesSchemaScanned;
        for (recovery::TablePlan& table : plan.tables) {
            for (const salvage::SchemaEntry& entry : mPagesSchema) {
                if (entry.type == "table" && entry.name == table.name && entry.rootPage > 0
                    && entry.rootPage <= std::numeric_limits<uint32_t>::max()) {
                    table.rootPage = static_cast<uint32_t>(entry.rootPage);
                    break;
                }
            }
        }
    }
    return plan;
}

void MainWindow::DoRecover()
{
    recovery::RecoveryPlan plan = BuildRunPlan();
    RunForwarder forwarder([this](const std::string& text) { AppendLog(text); },
                           [this](const std::string& message, const std::string& statement) {
                               DoLogError(message, statement);
                               DoUpdateErrorCount();
                           },
                           mControls);
    recovery::RecoveryRun run(std::move(plan), forwarder);
    {
        std::lock_guard lock(mRunMutex);
        mRun = &run;
        if (mStopAsked)
            run.requestStop();
    }
    struct Forget {
        MainWindow& window;
        ~Forget()
        {
            std::lock_guard lock(window.mRunMutex);
            window.mRun = nullptr;
        }
    } forget{*this};
    account = run.run();
    DBIsUnrecoverable = account.unrecoverable;
    if (!account.unrecoverable)
        recoveringTime = account.seconds;
    mControls.runLater(10, [this] { ThreadFinished(); });
}

void MainWindow::StopRecovering()
{
    std::lock_guard lock(mRunMutex);
    mStopAsked = true;
    if (mRun)
        mRun->requestStop();
}

// ---------------------------------------------------------------------------------------------
// Helpers

std::string MainWindow::FormatSeconds(double seconds) { return recovery::FormatSeconds(seconds); }

int64_t MainWindow::LeadingNumber(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate towards the sign so that the 64-bit minimum itself is reachable; saturate.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        const int digit = text[pos] - '0';
        if (negative) {
            if (value < (kMin + digit) / 10)
                return kMin;
            value = value * 10 - digit;
        } else {
            if (value > (kMax - digit) / 10)
                return kMax;
            value = value * 10 + digit;
        }
    }
    return value;
}

std::string MainWindow::InputCipher() const
{
    // The key that worked carries its cipher as prefix: "aes256:...".
    const size_t colon = mInputKey.find(':');
    return colon == std::string::npos ? std::string() : mInputKey.substr(0, colon);
}

std::string MainWindow::FileName(const std::string& path) { return fs::path(path).filename().string(); }

std::optional<std::string> MainWindow::OutputClashWithInput(const std::string& input, const std::string& output)
{
    if (SamePlace(input, output)) {
        return "The output database file " + FileName(output) + " is the input database file " + FileName(input) + ".";
    }
    // SQLite names the companions after the file it opens, links followed; those named after the
    // path as typed are kept clear too.
    std::vector<std::string> bases{input};
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(input), error);
    if (!error)
        bases.push_back(resolved.string());
    for (const std::string& base : bases) {
        for (const char* suffix : {"-wal", "-journal", "-shm"}) {
            if (SamePlace(base + suffix, output)) {
                return "The output database file " + FileName(output) + " belongs to the input database file "
                       + FileName(input) + ".";
            }
        }
    }
    return std::nullopt;
}

}  // namespace ostrell
