#include "wizard/MainWindow.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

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
  CloseSecondInputReader();
  mInputKey.clear();
  mInputKeyHex = false;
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
      mInputKey = prefixed;
      mInputKeyHex = attempt.hex;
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
  CloseSecondInputReader();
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

namespace rowcopy {

// What reading one row id asked the run to do, in row id order. Steps are slots that are filled
// again and again, so the buffers of a row's values are reused rather than allocated per row.
struct RowStep {
  enum class Kind : uint8_t { Insert, ReadFailed, Log, Progress };
  Kind kind = Kind::Progress;
  int code = 0;        // ReadFailed: the input connection's error code
  int64_t rowid = 0;   // Progress
  std::string text;    // ReadFailed: the input's message; Log: the line; Insert: the statement
  DBModule::RowImage row;  // Insert: the row read, its statement is built where it is executed
};

// Where ReadRowSteps puts each outcome: Next() hands out a slot to fill (it may still hold an
// earlier step's buffers), Commit() takes the slot filled last; false from Commit: stop reading.
class RowStepSink {
public:
  virtual ~RowStepSink() = default;
  virtual RowStep& Next() = 0;
  virtual bool Commit() = 0;
};

}  // namespace rowcopy

namespace {

using rowcopy::RowStep;
using rowcopy::RowStepSink;

// Consecutive row steps of one block of row ids, in order; the last batch of a block says so.
struct RowBatch {
  std::vector<RowStep> steps;  // slots; the first `used` are filled
  size_t used = 0;
  size_t bytes = 0;            // what the filled slots hold, roughly
  bool blockEnd = false;
};

// Row ids per block: the readers take turns block by block, and the writer takes the blocks back
// in order.
constexpr int64_t kBlockRowids = 1024;
constexpr size_t kBatchSteps = 256;
constexpr size_t kBatchBytes = size_t{1} << 20;
// Tables with more row ids than this are read on threads of their own while the run's thread
// writes; below it, starting threads costs more than it saves.
constexpr int64_t kPipelineThreshold = 2 * kBlockRowids;
// How much lower than the run's thread the reading threads are scheduled.
constexpr int kReaderNice = 5;

// Carries the batches of one reader to the writer and the emptied ones back. Bounded by the bytes
// the waiting batches hold, so a run keeps a small memory footprint whatever the table's size.
class BatchChannel {
public:
  // Waits while the channel is full. False once the writer has stopped: the batch is dropped.
  bool push(RowBatch&& batch) {
    std::unique_lock lock(mMutex);
    mNotFull.wait(lock, [&] { return mStopped || mBytes == 0 || mBytes + batch.bytes <= kMaxBytes; });
    if (mStopped) return false;
    mBytes += batch.bytes;
    mFull.push_back(std::move(batch));
    mNotEmpty.notify_one();
    return true;
  }
  // The reader is done, normally or not (then `failure` says why).
  void finish(std::exception_ptr failure) {
    std::lock_guard lock(mMutex);
    mFinished = true;
    mFailure = std::move(failure);
    mNotEmpty.notify_one();
  }
  // The writer wants nothing more; a waiting reader returns at once.
  void stop() {
    std::lock_guard lock(mMutex);
    mStopped = true;
    mNotFull.notify_all();
  }
  // Waits for the next batch; false when the reader has finished and everything was taken.
  bool pop(RowBatch& batch) {
    std::unique_lock lock(mMutex);
    mNotEmpty.wait(lock, [&] { return mFinished || !mFull.empty(); });
    if (mFull.empty()) return false;
    batch = std::move(mFull.front());
    mFull.pop_front();
    mBytes -= batch.bytes;
    mNotFull.notify_one();
    return true;
  }
  // An emptied batch, for the reader to fill again. A batch that held much more than a batch's
  // share (long texts, big blobs) is let go rather than kept.
  void giveBack(RowBatch&& batch) {
    if (batch.bytes > 2 * kBatchBytes) return;
    std::lock_guard lock(mMutex);
    mSpare.push_back(std::move(batch));
  }
  RowBatch takeSpare() {
    std::lock_guard lock(mMutex);
    if (mSpare.empty()) return {};
    RowBatch batch = std::move(mSpare.back());
    mSpare.pop_back();
    return batch;
  }
  std::exception_ptr failure() {
    std::lock_guard lock(mMutex);
    return mFailure;
  }

private:
  static constexpr size_t kMaxBytes = size_t{4} << 20;
  std::mutex mMutex;
  std::condition_variable mNotEmpty, mNotFull;
  std::deque<RowBatch> mFull;
  std::vector<RowBatch> mSpare;
  size_t mBytes = 0;
  bool mFinished = false;
  bool mStopped = false;
  std::exception_ptr mFailure;
};

size_t BytesOf(const RowStep& step) {
  size_t bytes = sizeof(RowStep) + step.text.size();
  if (step.kind == RowStep::Kind::Insert) {
    bytes += step.row.fields.size() * sizeof(DBModule::RowImage::Field);
    for (const auto& field : step.row.fields) bytes += field.bytes.size();
  }
  return bytes;
}

// A reader's side of a channel: fills batches and sends them when full or at a block's end.
class ChannelSink final : public RowStepSink {
public:
  explicit ChannelSink(BatchChannel& channel) : mChannel(channel) {}
  RowStep& Next() override {
    if (!mBatch) {
      mBatch = mChannel.takeSpare();
      mBatch->used = 0;
      mBatch->bytes = 0;
      mBatch->blockEnd = false;
    }
    if (mBatch->used == mBatch->steps.size()) mBatch->steps.emplace_back();
    return mBatch->steps[mBatch->used];
  }
  bool Commit() override {
    mBatch->bytes += BytesOf(mBatch->steps[mBatch->used]);
    ++mBatch->used;
    if (mBatch->used < kBatchSteps && mBatch->bytes < kBatchBytes) return true;
    return Send(false);
  }
  // Sends what was committed (possibly nothing) as the end of the current block.
  bool EndBlock() {
    if (!mBatch) Next();
    return Send(true);
  }

private:
  bool Send(bool blockEnd) {
    mBatch->blockEnd = blockEnd;
    const bool open = mChannel.push(std::move(*mBatch));
    mBatch.reset();
    return open;
  }
  BatchChannel& mChannel;
  std::optional<RowBatch> mBatch;
};

}  // namespace

void MainWindow::ReadRowSteps(Database& db, const std::string& name, int64_t first, int64_t last, int64_t bound,
                              RowStepSink& sink) {
  // The row copier's read half (DBModule::GetInsertSQLVM is ReadRowVM + BuildInsertSQL). The rows
  // of a table share one list of column names while it stays the same.
  std::shared_ptr<const std::vector<std::string>> names;
  for (int64_t rowid = first; rowid <= last; ++rowid) {
    RowStep& step = sink.Next();
    if (names) step.row.names = names;
    if (DBModule::ReadRowVM(db, name, rowid, step.row) == -1) {
      step.kind = RowStep::Kind::ReadFailed;
      step.code = db.errorCode();
      step.rowid = rowid;
      step.text = db.errorMessage();
      if (!sink.Commit() || step.code == 11) return;
    } else {
      // No fields is a row id without a row: nothing to write, nothing to record.
      if (!step.row.fields.empty()) {
        names = step.row.names;
        step.kind = RowStep::Kind::Insert;
        step.rowid = rowid;
        if (!sink.Commit()) return;
      }
      if (bound > kLogInterval && rowid % kLogInterval == 0) {
        RowStep& log = sink.Next();
        log.kind = RowStep::Kind::Log;
        log.rowid = rowid;
        log.text = "Recovered " + std::to_string(rowid) + "/" + std::to_string(bound) + " records" + kLineEnd;
        if (!sink.Commit()) return;
      }
    }
    if (rowid % kProgressInterval == 0) {
      RowStep& progress = sink.Next();
      progress.kind = RowStep::Kind::Progress;
      progress.rowid = rowid;
      if (!sink.Commit()) return;
    }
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

Database* MainWindow::SecondInputReader() {
  if (mSecondReaderTried) return mSecondReader.get();
  mSecondReaderTried = true;
  if (!f1 || std::thread::hardware_concurrency() < 2) return nullptr;
  auto reader = std::make_unique<Database>(*f1);
  if (!reader->open(Database::OpenMode::Protected)) return nullptr;
  if (!mInputKey.empty()) {
    if (!IsValidDatabaseKey(*reader, mInputKey, mInputKeyHex)) return nullptr;
    reader->execute("PRAGMA temp_store=MEMORY;");
  } else if (!IsValidDatabaseKey(*reader, "", false)) {
    return nullptr;
  }
  mSecondReader = std::move(reader);
  return mSecondReader.get();
}

void MainWindow::CloseSecondInputReader() {
  if (mSecondReader) mSecondReader->close();
  mSecondReader.reset();
  mSecondReaderTried = false;
}

bool MainWindow::CopyTableByRowid(const std::string& name, int64_t bound) {
  Database* second = bound > kPipelineThreshold ? SecondInputReader() : nullptr;
  if (!second) {
    // One thread: read a row id, write it, go on.
    class ApplyNow final : public RowStepSink {
    public:
      ApplyNow(MainWindow& window, const std::string& name, int64_t bound)
          : mWindow(window), mName(name), mBound(bound) {}
      RowStep& Next() override { return mStep; }
      bool Commit() override { return !(aborted = !mWindow.ApplyRowStep(mName, mBound, mStep)); }
      bool aborted = false;

    private:
      MainWindow& mWindow;
      const std::string& mName;
      int64_t mBound;
      RowStep mStep;
    } sink(*this, name, bound);
    // One read transaction over the table's row ids: otherwise every select opens and closes its
    // own (locks, a header read, a look for a hot journal). A read transaction writes nothing,
    // and the input connection is protected anyway.
    ReadTransaction reading(*db1);
    ReadRowSteps(*db1, name, 1, bound, bound, sink);
    return sink.aborted;
  }

  // Two readers, each with its own input connection, take turns block by block; this thread
  // takes the blocks back in row id order and writes to db2 and records everything exactly as
  // the one-thread loop would. No connection is ever used by two threads.
  Database* const inputs[] = {db1.get(), second};
  constexpr int kReaders = 2;
  const int64_t blocks = (bound - 1) / kBlockRowids + 1;
  BatchChannel channels[kReaders];
  std::thread readers[kReaders];
  for (int r = 0; r < kReaders; ++r) {
    readers[r] = std::thread([&, r] {
      // The readers together need about as much processor time as the writer; where they would
      // take it from the writer, the writer comes first (Linux: a thread's own nice value).
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kReaderNice);
      std::exception_ptr failure;
      try {
        Database& db = *inputs[r];
        ReadTransaction reading(db);
        ChannelSink sink(channels[r]);
        for (int64_t block = r; block < blocks; block += kReaders) {
          const int64_t first = 1 + block * kBlockRowids;
          const int64_t last = bound - first < kBlockRowids - 1 ? bound : first + kBlockRowids - 1;
          ReadRowSteps(db, name, first, last, bound, sink);
          // What ReadRowSteps stopped at (a malformed image) ends this reader's blocks too.
          if (!sink.EndBlock() || db.errorCode() == 11) break;
        }
      } catch (...) {
        failure = std::current_exception();
      }
      channels[r].finish(failure);
    });
  }
  // Whatever happens here, the readers are stopped and joined before db1 is touched again.
  struct JoinReaders {
    BatchChannel* channels;
    std::thread* readers;
    ~JoinReaders() {
      for (int r = 0; r < kReaders; ++r) channels[r].stop();
      for (int r = 0; r < kReaders; ++r)
        if (readers[r].joinable()) readers[r].join();
    }
  } joinReaders{channels, readers};

  bool aborted = false;
  std::exception_ptr failure;
  RowBatch batch;
  for (int64_t block = 0; block < blocks && !aborted && !failure; ++block) {
    BatchChannel& channel = channels[block % kReaders];
    bool blockEnd = false;
    while (!blockEnd && !aborted) {
      if (!channel.pop(batch)) {
        // The reader ended before this block, so it failed: a reader that meets a malformed
        // image stops too, but the writer has then aborted on that image before coming here.
        failure = channel.failure();
        if (!failure) failure = std::make_exception_ptr(std::logic_error("a reader ended before its last block"));
        break;
      }
      for (size_t i = 0; i < batch.used && !aborted; ++i) aborted = !ApplyRowStep(name, bound, batch.steps[i]);
      blockEnd = batch.blockEnd;
      channel.giveBack(std::move(batch));
      batch = RowBatch{};
    }
  }
  // A failure a reader met after the point where the run stopped would never have happened.
  if (failure && !aborted) std::rethrow_exception(failure);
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
  CloseSecondInputReader();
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
