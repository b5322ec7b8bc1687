#include "wizard/MainWindow.h"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <limits>
#include <set>
#include <vector>
#include <thread>
#include <unordered_map>
#include <mutex>
#include <exception>
#include <deque>
#include <condition_variable>
#include <system_error>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "wizard/OutputGuard.h"

namespace ostrell {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLineEnd = "\n";
// The run writes a "Recovered" line every this many row ids, for tables with a higher bound.
constexpr int64_t kLogInterval = 12000;
// The run reports its position to the front-end every this many row ids.
constexpr int64_t kProgressInterval = 4096;

struct KeyAttempt {
  const char* prefix;
  bool hex;
};
constexpr KeyAttempt kKeyAttempts[] = {
    {"aes128:", false}, {"aes128:", true}, {"rc4:", false},
    {"rc4:", true},     {"aes256:", false}, {"aes256:", true},
};

using Clock = std::chrono::steady_clock;

// Table names compare without regard to ASCII letter case, as SQLite compares them.
std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// Holds a read transaction on the input while a table is copied. It ends before the connection
// is used for anything else, and also when an abort closes the connection first.
class ReadTransaction {
public:
  explicit ReadTransaction(Database& db) : mDb(db) { mDb.execute("BEGIN;"); }
  ~ReadTransaction() {
    if (mDb.isOpen()) mDb.execute("COMMIT;");
  }
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
  Database& mDb;
};

double SecondsSince(Clock::time_point start) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  return static_cast<double>(micros.count()) / 1000000.0;
}

// Same file by device and inode, when both exist.
bool SameInode(const fs::path& a, const fs::path& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SamePlace(const fs::path& a, const fs::path& b) {
  std::error_code ec1;
  std::error_code ec2;
  const fs::path ca = fs::weakly_canonical(fs::absolute(a), ec1);
  const fs::path cb = fs::weakly_canonical(fs::absolute(b), ec2);
  if (!ec1 && !ec2 && ca == cb) return true;
  return SameInode(a, b);
}

// The INSERT of the cursor's current row into `q`, in the row copier's literal forms.
std::string InsertForCurrentRow(const Cursor& cursor, const std::string& q) {
  std::string columns = "INSERT INTO " + q + " (";
  std::string values = " VALUES (";
  const int n = cursor.fieldCount();
  for (int i = 0; i < n; ++i) {
    columns += DBModule::QuoteIdentifier(cursor.columnName(i));
    DBModule::AppendLiteral(cursor, i, values);
    if (i != n - 1) {
      columns += ",";
      values += ",";
    }
  }
  return columns + ")" + values + ");";
}

}  // namespace

MainWindow::MainWindow(WizardControls& controls) : mControls(controls) {}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------------------------
// Window events and navigation

void MainWindow::Event_Open() { mControls.setValue(Control::StepBar, 33); }

void MainWindow::Event_Close() { mControls.quit(); }

void MainWindow::NextStepButton_Action() {
  if (mControls.text(Control::NextStepButton) == "Close") {
    mControls.quit();
    return;
  }
  const int page = mControls.selectedPage();
  if (page >= 2) return;
  if (page == 0 && !SanityCheckStep1()) return;
  if (page == 1 && !SanityCheckStep2()) return;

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
    SetUpProgress(true);
    SetUpPreRecover();
    mControls.startWorker([this] { RecoveringThread_Run(); });
  }
}

void MainWindow::CheckButtonEnabledStep1() {
  mControls.setEnabled(Control::NextStepButton, f1.has_value() && f2.has_value());
}

// ---------------------------------------------------------------------------------------------
// Step 1

void MainWindow::Step1_SelectButton_Action() {
  f1 = mControls.askOpenFile("Select an sqlite database to recover");
  if (f1) {
    mControls.setText(Control::Step1_InputPath, *f1);
    CheckButtonEnabledStep1();
  } else {
    mControls.setText(Control::Step1_InputPath, "No database selected...");
    mControls.setEnabled(Control::NextStepButton, false);
  }
}

void MainWindow::Step1_CreateButton_Action() {
  f2 = mControls.askSaveFile("Create output sqlite database", "recovered.sqlite");
  if (f2) {
    mControls.setText(Control::Step1_OutputPath, *f2);
    CheckButtonEnabledStep1();
  } else {
    mControls.setText(Control::Step1_OutputPath, "No output database created......");
    mControls.setEnabled(Control::NextStepButton, false);
  }
}

bool MainWindow::SanityCheckStep1() {
  const std::string key = mControls.text(Control::Step1_DatabaseKeyField);
  db1.reset();
  db2.reset();
  if (!f1 || !f2) return false;  // the button is only enabled with both files chosen

  // The output file is deleted below: it must not be the input or one of its companions.
  if (const auto clash = OutputClashWithInput(*f1, *f2)) {
    return ShowError(*clash, "Please choose another location for the output database.");
  }

  std::string winningKey;
  if (!OpenInputDatabase(key, winningKey)) return false;

  std::error_code ignored;
  if (!fs::is_directory(*f2, ignored)) fs::remove(*f2, ignored);

  db2 = std::make_unique<Database>(*f2);
  if (!db2->create()) {
    return ShowError("Unable to create database file " + FileName(*f2) + ".", db2->errorMessage());
  }
  RestrictOutputConnection(*db2);
  if (!winningKey.empty()) {
    db2->execute("PRAGMA key=" + DBModule::SQLiteEscape(winningKey) + ";");
    // Temporary files and statement journals are not encrypted: keep them in memory so no row
    // of an encrypted database reaches the disk in clear.
    db1->execute("PRAGMA temp_store=MEMORY;");
    db2->execute("PRAGMA temp_store=MEMORY;");
  }
  return true;
}

bool MainWindow::OpenInputDatabase(const std::string& key, std::string& winningKey) {
  winningKey.clear();
  if (!f1) return false;
  const std::string name = FileName(*f1);

  auto openInput = [&]() {
    db1.reset();
    db1 = std::make_unique<Database>(*f1);
    if (db1->open(Database::OpenMode::Protected)) return true;
    return ShowError("Unable to open database file " + name + ".", db1->errorMessage());
  };

  if (key.empty()) {
    if (!openInput()) return false;
    if (!IsValidDatabaseKey(*db1, "", false)) {
      return ShowError("Database file " + name + " seems encrypted.",
                       "Please provide a valid encryption key.");
    }
    return true;
  }

  for (const KeyAttempt& attempt : kKeyAttempts) {
    if (!openInput()) return false;
    const std::string prefixed = attempt.prefix + key;
    if (IsValidDatabaseKey(*db1, prefixed, attempt.hex)) {
      winningKey = prefixed;
      return true;
    }
  }
  return ShowError("Password for database file " + name + " is wrong.",
                   "Please provide a valid encryption key.");
}

bool MainWindow::IsValidDatabaseKey(Database& db, const std::string& key, bool hex) {
  if (!key.empty()) {
    db.execute(std::string(hex ? "PRAGMA hexkey=" : "PRAGMA key=") + DBModule::SQLiteEscape(key) + ";");
  }
  {
    auto probe = db.select("SELECT * FROM sqlite_master LIMIT 1;");
    const int code = db.errorCode();
    if (probe) probe->close();
    return code != 26;
  }
}

bool MainWindow::ShowError(const std::string& message, const std::string& detail) {
  mControls.showMessage(message + kLineEnd + kLineEnd + detail);
  return false;
}

// ---------------------------------------------------------------------------------------------
// Step 2

void MainWindow::SetUpTablesListBox() {
  mControls.removeAllRows();
  std::unique_ptr<Cursor> tables = db1 ? DBModule::GetTables(*db1) : nullptr;
  if (!tables) {
    mControls.showMessage(std::string("Database is severely corrupted and Ostrell is not able to retrieve tables.") +
                          kLineEnd + kLineEnd +
                          "This is probably due to a failed write operation that resulted in a database header "
                          "corruption. There is no way to recover this problem and application must Quit.");
    mControls.quit();
    return;
  }

  // Every table's CREATE statement in one pass over the schema: asking for each by name scans the
  // whole schema each time, which grows with the square of the number of tables. The answers are
  // DBModule::GetSQL's (first row of that name, NULL as ""); if the pass fails, GetSQL is asked.
  std::unordered_map<std::string, std::string> createStatements;
  bool haveCreateStatements = false;
  if (auto schema = db1->select("SELECT name, sql FROM sqlite_master;")) {
    for (; !schema->atEnd(); schema->next())
      createStatements.emplace(schema->field(1).textValue(), schema->field(2).textValue());
    haveCreateStatements = db1->errorCode() == 0;
  }
  const auto createStatementOf = [&](const std::string& name) {
    if (!haveCreateStatements) return DBModule::GetSQL(*db1, name);
    const auto found = createStatements.find(name);
    return found == createStatements.end() ? std::string() : found->second;
  };

  bool missing = false;
  for (; !tables->atEnd(); tables->next()) {
    const std::string name = tables->field(1).textValue();
    if (name.empty()) continue;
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

  if (mControls.rowCount() > 0) mControls.setEnabled(Control::NextStepButton, true);
  if (missing) {
    mControls.showMessage(std::string("Unable to retrieve MaxRowID columns for some tables.") + kLineEnd + kLineEnd +
                          "You can manually set that values inside the list or a default " +
                          std::to_string(kDefaultBound) + " value will be used.");
  }
}

bool MainWindow::SanityCheckStep2() {
  const int rows = mControls.rowCount();
  for (int row = 0; row < rows; ++row) {
    if (mControls.cell(row, 1) == "N/A") mControls.setCell(row, 1, std::to_string(kDefaultBound));
  }
  return true;
}

std::optional<uint32_t> MainWindow::TablesListbox_CellBackgroundPaint(int row, int /*column*/) {
  if (row % 2 == 0) return kTablesListboxBandColour;
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Step 3: the job

void MainWindow::SetUpPreRecover() {
  const int rows = mControls.rowCount();
  std::vector<std::string> newNames;
  std::vector<int64_t> newBounds;
  std::vector<std::string> newStatements;
  for (int row = 0; row < rows; ++row) {
    newNames.push_back(mControls.cell(row, 0));
    int64_t bound = LeadingNumber(mControls.cell(row, 1));
    if (bound == 0) bound = kDefaultBound;
    newBounds.push_back(bound);
    newStatements.push_back(mControls.cell(row, 2));
  }
  count = static_cast<int64_t>(rows) - 1;
  names = std::move(newNames);
  rvalues = std::move(newBounds);
  svalues = std::move(newStatements);
}

void MainWindow::SetUpProgress(bool visible) {
  mControls.setVisible(Control::RecoveringLabel, visible);
  mControls.setVisible(Control::RecoveringProgress, visible);
  mControls.refresh(Control::RecoveringLabel);
  mControls.refresh(Control::RecoveringProgress);
}

void MainWindow::RecoveringThread_Run() { DoRecover(); }

void MainWindow::ThreadFinished() {
  mControls.setEnabled(Control::NextStepButton, true);
  SetUpProgress(false);
  if (DBIsUnrecoverable) {
    mControls.showMessage(std::string("Database is severely corrupted and cannot be recovered.") + kLineEnd +
                          kLineEnd + "The recovery process has been interrupted." + kLineEnd + kLineEnd +
                          "Try to use the .recover option in the official SQLite cli. More at " +
                          kSqliteCliDocumentation);
  } else if (errorCount == 0) {
    mControls.showMessage("Database recovering completed in " + FormatSeconds(recoveringTime) + " seconds.");
  } else {
    mControls.showMessage("Database recovering completed with " + std::to_string(errorCount) + " errors.");
  }
}

// ---------------------------------------------------------------------------------------------
// Step 3: the run (worker thread)

void MainWindow::AppendLog(const std::string& text) {
  // The first change replaces whatever LogArea showed; later ones only append, so the cost of
  // a long log stays linear while the user sees the same text.
  if (mLogStarted) {
    mControls.postAppendText(Control::LogArea, text);
  } else {
    mLogStarted = true;
    mControls.postText(Control::LogArea, text);
  }
}

void MainWindow::RecordError(const std::string& message, const std::string& statement) {
  DoLogError(message, statement);
  DoUpdateErrorCount();
}

void MainWindow::DoLogError(const std::string& /*message*/, const std::string& /*statement*/) {
  if (errorCount == 0) {
    mControls.postVisible(Control::ErrCanvas, true);
    mControls.postVisible(Control::ErrLabel, true);
  }
  mControls.postText(Control::ErrLabel, "Errors: " + std::to_string(errorCount + 1));
}

void MainWindow::DoUpdateErrorCount() { errorCount = errorCount + 1; }

void MainWindow::Abort() {
  db2->execute("ROLLBACK");
  db1->close();
  db2->close();
  // The output does not survive an aborted run, committed tables included.
  if (!db2->file().empty()) {
    std::error_code ignored;
    fs::remove(db2->file(), ignored);
  }
  AppendLog(std::string(kLineEnd) + "Database recovering aborted." + kLineEnd);
  DBIsUnrecoverable = true;
  mControls.runLater(10, [this] { ThreadFinished(); });
}

void MainWindow::CopyTableByScan(const std::string& name, bool& aborted) {
  // A table without row ids cannot be read row id by row id; one scan reads it in primary key
  // order instead. A scan that cannot start or breaks off keeps the rows it has read and costs
  // one error; only a failing output aborts the run.
  const std::string q = DBModule::SQLiteEscape(name);
  std::unique_ptr<Cursor> rows = db1->select("SELECT * FROM " + q + ";");
  if (!rows) return RecordError(db1->errorMessage(), "");
  int64_t copied = 0;
  while (!rows->atEnd()) {
    const std::string statement = InsertForCurrentRow(*rows, q);
    db2->execute(statement);
    if (db2->error()) {
      if (db2->errorCode() == 11) {
        rows.reset();
        aborted = true;
        return Abort();
      }
      RecordError(db2->errorMessage(), statement);
    }
    ++copied;
    if (copied % kProgressInterval == 0) mControls.postProgress(name, copied, 0);
    rows->next();
    if (db1->errorCode() != 0) {
      const std::string message = db1->errorMessage();
      rows.reset();
      return RecordError(message, "");
    }
  }
}

// What reading one row id asked the run to do, in row id order.
struct MainWindow::RowStep {
  enum class Kind : uint8_t { Insert, ReadFailed, Log, Progress };
  Kind kind;
  int code = 0;        // ReadFailed: db1's error code
  int64_t rowid = 0;   // Progress
  std::string text;    // ReadFailed: db1's message; Log: the line
  DBModule::RowImage row;  // Insert: the row read, its statement is built where it is executed
};

namespace {

// Hands batches of row steps from the reading thread to the writing one. Bounded by the bytes of
// text it holds, so a run keeps a small memory footprint whatever the table's size.
template <typename Step>
class StepQueue {
public:
  using Batch = std::vector<Step>;

  // Waits while the queue is full. False once the consumer has stopped: the batch is dropped.
  bool push(Batch&& batch, size_t bytes) {
    std::unique_lock lock(mMutex);
    mNotFull.wait(lock, [&] { return mStopped || mBytes == 0 || mBytes + bytes <= kMaxBytes; });
    if (mStopped) return false;
    mBatches.push_back({std::move(batch), bytes});
    mBytes += bytes;
    mNotEmpty.notify_one();
    return true;
  }
  // The producer is done (normally or not).
  void finish() {
    std::lock_guard lock(mMutex);
    mFinished = true;
    mNotEmpty.notify_one();
  }
  // The consumer wants nothing more; a waiting producer returns at once.
  void stop() {
    std::lock_guard lock(mMutex);
    mStopped = true;
    mNotFull.notify_all();
  }
  // Waits for the next batch; false when the producer has finished and everything was taken.
  bool pop(Batch& batch) {
    std::unique_lock lock(mMutex);
    mNotEmpty.wait(lock, [&] { return mFinished || !mBatches.empty(); });
    if (mBatches.empty()) return false;
    batch = std::move(mBatches.front().first);
    mBytes -= mBatches.front().second;
    mBatches.pop_front();
    mNotFull.notify_one();
    return true;
  }

private:
  static constexpr size_t kMaxBytes = size_t{8} << 20;
  std::mutex mMutex;
  std::condition_variable mNotEmpty, mNotFull;
  std::deque<std::pair<Batch, size_t>> mBatches;
  size_t mBytes = 0;
  bool mFinished = false;
  bool mStopped = false;
};

// Tables with more row ids than this are read on a thread of their own while the run's thread
// writes; below it, starting a thread costs more than it saves.
constexpr int64_t kPipelineThreshold = 2048;
constexpr size_t kBatchSteps = 256;
constexpr size_t kBatchBytes = size_t{1} << 20;

}  // namespace

void MainWindow::ReadRowSteps(const std::string& name, int64_t bound, const std::function<bool(RowStep&&)>& emit) {
  // One read transaction over the table's row ids: otherwise every select opens and closes its
  // own (locks, a header read, a look for a hot journal). A read transaction writes nothing, and
  // the input connection is protected anyway.
  ReadTransaction reading(*db1);
  // The row copier's read half (DBModule::GetInsertSQLVM is ReadRowVM + BuildInsertSQL).
  DBModule::RowImage row;
  for (int64_t rowid = 1; rowid <= bound; ++rowid) {
    if (DBModule::ReadRowVM(*db1, name, rowid, row) == -1) {
      const int code = db1->errorCode();
      if (!emit(RowStep{RowStep::Kind::ReadFailed, code, rowid, db1->errorMessage(), {}}) || code == 11) return;
    } else {
      // No fields is a row id without a row: nothing to write, nothing to record.
      if (!row.fields.empty()) {
        auto names = row.names;  // the next row most likely has the same names
        if (!emit(RowStep{RowStep::Kind::Insert, 0, rowid, {}, std::move(row)})) return;
        row = DBModule::RowImage{std::move(names), {}};
      }
      if (bound > kLogInterval && rowid % kLogInterval == 0 &&
          !emit(RowStep{RowStep::Kind::Log, 0, rowid,
                        "Recovered " + std::to_string(rowid) + "/" + std::to_string(bound) + " records" + kLineEnd,
                        {}}))
        return;
    }
    if (rowid % kProgressInterval == 0 && !emit(RowStep{RowStep::Kind::Progress, 0, rowid, {}, {}})) return;
    if (rowid == std::numeric_limits<int64_t>::max()) break;
  }
}

bool MainWindow::ApplyRowStep(const std::string& name, int64_t bound, RowStep& step) {
  switch (step.kind) {
    case RowStep::Kind::Insert:
      DBModule::BuildInsertSQL(name, step.row, step.text);
      db2->execute(step.text);
      if (db2->error()) {
        if (db2->errorCode() == 11) return false;
        RecordError(db2->errorMessage(), step.text);
      }
      return true;
    case RowStep::Kind::ReadFailed:
      if (step.code == 11) return false;
      RecordError(step.text, "");
      return true;
    case RowStep::Kind::Log:
      AppendLog(step.text);
      return true;
    case RowStep::Kind::Progress:
      mControls.postProgress(name, step.rowid, bound);
      return true;
  }
  return true;
}

bool MainWindow::CopyTableByRowid(const std::string& name, int64_t bound) {
  if (bound <= kPipelineThreshold) {
    bool aborted = false;
    ReadRowSteps(name, bound, [&](RowStep&& step) { return !(aborted = !ApplyRowStep(name, bound, step)); });
    return aborted;
  }

  // Two threads: this one writes to db2 and records everything, in row id order, exactly as the
  // one-thread loop above would; a reader prepares, runs and releases each row id's select on
  // db1 and builds the INSERT. Neither connection is ever used by both threads.
  using RowStepQueue = StepQueue<RowStep>;
  RowStepQueue queue;
  std::exception_ptr readerFailure;
  std::thread reader([&] {
    try {
      RowStepQueue::Batch batch;
      size_t bytes = 0;
      bool open = true;
      ReadRowSteps(name, bound, [&](RowStep&& step) {
        bytes += sizeof(RowStep) + step.text.size() + step.row.fields.size() * sizeof(DBModule::RowImage::Field);
        for (const auto& field : step.row.fields) bytes += field.bytes.size();
        batch.push_back(std::move(step));
        if (batch.size() < kBatchSteps && bytes < kBatchBytes) return true;
        open = queue.push(std::move(batch), bytes);
        batch = {};
        bytes = 0;
        return open;
      });
      if (open && !batch.empty()) queue.push(std::move(batch), bytes);
    } catch (...) {
      readerFailure = std::current_exception();
    }
    queue.finish();
  });
  // Whatever happens here, the reader is stopped and joined before db1 is touched again.
  struct JoinReader {
    RowStepQueue& queue;
    std::thread& reader;
    ~JoinReader() {
      queue.stop();
      if (reader.joinable()) reader.join();
    }
  } joinReader{queue, reader};

  bool aborted = false;
  RowStepQueue::Batch batch;
  while (!aborted && queue.pop(batch)) {
    for (RowStep& step : batch) {
      if (!ApplyRowStep(name, bound, step)) {
        aborted = true;
        break;
      }
    }
  }
  queue.stop();
  reader.join();
  // A failure the reader met after the point where the run stopped would never have happened.
  if (readerFailure && !aborted) std::rethrow_exception(readerFailure);
  return aborted;
}

void MainWindow::DoRecover() {
  AppendLog(std::string("Database recovering started...") + kLineEnd + kLineEnd);
  const Clock::time_point runStart = Clock::now();

  const int64_t last = std::min<int64_t>(count, static_cast<int64_t>(names.size()) - 1);

  // The tables without row ids, asked once: the table list pragma lists the whole schema on every
  // call, which would make a run over many tables cost the square of their number.
  std::set<std::string> withoutRowidTables;
  if (last >= 0) {
    for (auto rows = db1->select("SELECT name FROM pragma_table_list WHERE schema='main' AND wr;");
         rows && !rows->atEnd(); rows->next())
      withoutRowidTables.insert(AsciiLower(rows->field(1).textValue()));
  }
  for (int64_t i = 0; i <= last; ++i) {
    db2->execute("PRAGMA foreign_keys = 0;");
    db2->execute("BEGIN EXCLUSIVE;");
    const std::string& name = names[i];
    const int64_t bound = rvalues[i];
    const std::string& create = svalues[i];

    if (create.empty()) {
      const std::string message = "Unable to retrieve CREATE TABLE sql statement for table " + name;
      AppendLog("ERROR: " + message + kLineEnd);
      RecordError(message, "");
      continue;
    }
    AppendLog("Recovering table: " + name + kLineEnd);
    AppendLog("Maximum rowid value: " + std::to_string(bound) + kLineEnd);
    AppendLog("Table declaration: " + create + kLineEnd);

    // Only ever one CREATE TABLE: the text comes from the damaged file.
    std::string why;
    if (!IsOneCreateTableStatement(*db2, create, why)) {
      RecordError("Refused to run the declaration of table " + name + ": " + why, create);
      continue;
    }

    const bool withoutRowid = withoutRowidTables.count(AsciiLower(name)) != 0;
    if (withoutRowid) {
      AppendLog(std::string("Table has no row ids: copying it by one scan in primary key order.") + kLineEnd);
    }

    const Clock::time_point tableStart = Clock::now();
    db2->execute(create);
    if (db2->error()) {
      if (db2->errorCode() == 11) return Abort();
      RecordError(db2->errorMessage(), create);
      continue;
    }

    if (withoutRowid) {
      if (bound >= 1) {
        bool aborted = false;
        CopyTableByScan(name, aborted);
        if (aborted) return;
      }
    } else {
      if (CopyTableByRowid(name, bound)) return Abort();
    }

    db2->execute("COMMIT;");
    db2->execute("PRAGMA foreign_keys = 1;");
    AppendLog("Table recovered in " + FormatSeconds(SecondsSince(tableStart)) + " seconds." + kLineEnd + kLineEnd +
              kLineEnd);
  }

  db2->close();
  db1->close();
  recoveringTime = SecondsSince(runStart);
  AppendLog(std::string(kLineEnd) + "Database recovering finished in " + FormatSeconds(recoveringTime) + " seconds." +
            kLineEnd);
  mControls.runLater(10, [this] { ThreadFinished(); });
}

// ---------------------------------------------------------------------------------------------
// Helpers

std::string MainWindow::FormatSeconds(double seconds) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 2);
  std::string text(buffer, result.ptr);
  // The mask writes no digit for a zero integer part: half a second is ".50".
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

int64_t MainWindow::LeadingNumber(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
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
      if (value < (kMin + digit) / 10) return kMin;
      value = value * 10 - digit;
    } else {
      if (value > (kMax - digit) / 10) return kMax;
      value = value * 10 + digit;
    }
  }
  return value;
}

std::string MainWindow::FileName(const std::string& path) { return fs::path(path).filename().string(); }

std::optional<std::string> MainWindow::OutputClashWithInput(const std::string& input, const std::string& output) {
  if (SamePlace(input, output)) {
    return "The output database file " + FileName(output) + " is the input database file " + FileName(input) + ".";
  }
  for (const char* suffix : {"-wal", "-journal", "-shm"}) {
    if (SamePlace(input + suffix, output)) {
      return "The output database file " + FileName(output) + " belongs to the input database file " +
             FileName(input) + ".";
    }
  }
  return std::nullopt;
}

}  // namespace ostrell
