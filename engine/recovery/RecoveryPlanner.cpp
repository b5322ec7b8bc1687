#include "engine/recovery/RecoveryPlanner.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/codec/Codec.h"
#include "engine/salvage/HeaderRepair.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/SchemaScan.h"

namespace ostrell::recovery {
namespace {

namespace fs = std::filesystem;

// The forms a typed key is tried in, in this order; the first that reads the input wins.
struct KeyAttempt {
    const char* prefix;
    bool hex;
};
constexpr KeyAttempt kKeyAttempts[] = {
    {"aes128:", false}, {"aes128:", true}, {"rc4:", false}, {"rc4:", true}, {"aes256:", false}, {"aes256:", true},
};

// The files SQLite may keep beside a database, named after it.
constexpr const char* kCompanions[] = {"-wal", "-journal", "-shm"};

// Whether a -wal or -journal with content lies beside the file: then SQLite's view of the file,
// not its bytes alone, is the database, and a header that disagrees with the bytes may be right.
bool HasCompanionContent(const std::string& path)
{
    std::error_code error;
    for (const char* suffix : {"-wal", "-journal"})
        if (fs::file_size(path + suffix, error) > 0 && !error)
            return true;
    return false;
}

// How long the input's first read waits for another program that holds the file.
constexpr int kInputBusyMilliseconds = 3000;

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

// Where a path leads: its name with links resolved and the file's identity, each when known.
// Resolved once per path: the clash checks compare every name of one side with every name of the
// other, and resolving a name costs a system call per folder of it.
struct Place {
    std::optional<fs::path> resolved;
    std::optional<std::pair<dev_t, ino_t>> identity;
};

Place PlaceOf(const fs::path& path)
{
    Place place;
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path), error);
    if (!error)
        place.resolved = std::move(resolved);
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        place.identity = std::make_pair(status.st_dev, status.st_ino);
    return place;
}

// The same name with links resolved, or the same file by device and inode when both exist.
bool SamePlace(const Place& a, const Place& b)
{
    if (a.resolved && b.resolved && *a.resolved == *b.resolved)
        return true;
    return a.identity && b.identity && *a.identity == *b.identity;
}

bool SamePlace(const fs::path& a, const fs::path& b) { return SamePlace(PlaceOf(a), PlaceOf(b)); }

std::vector<Place> PlacesOf(const std::vector<std::string>& paths)
{
    std::vector<Place> places;
    places.reserve(paths.size());
    for (const std::string& path : paths)
        places.push_back(PlaceOf(path));
    return places;
}

// The path as typed and, when it differs, with its links resolved: SQLite names the companions
// after the file it opens, links followed; those named after the path as typed are kept clear too.
std::vector<std::string> NamesOf(const std::string& path)
{
    std::vector<std::string> names{path};
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path), error);
    if (!error && resolved.string() != path)
        names.push_back(resolved.string());
    return names;
}

// The companions of `path`, of its names as typed and resolved.
std::vector<std::string> CompanionsOf(const std::string& path)
{
    std::vector<std::string> companions;
    for (const std::string& base : NamesOf(path))
        for (const char* suffix : kCompanions)
            companions.push_back(base + suffix);
    return companions;
}

// What `path` is when it exists and is not a regular file (after following links); nullopt for a
// regular file and for a path that cannot be examined. Opening a pipe would block and a folder or
// a device is no database, so they are refused before any open or delete.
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

// SQLite's files take a full name shorter than its file layer's bound; a longer one only says
// "unable to open database file".
bool TooLongForSqlite(const fs::path& absolute)
{
    const sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs != nullptr && absolute.string().size() >= static_cast<size_t>(vfs->mxPathname);
}

// Why `path` cannot be opened for reading, in the system's words, asked before SQLite is, whose own
// message is the same for every reason; nullopt when it can.
std::optional<std::string> WhyUnopenable(const std::string& path)
{
    std::error_code error;
    if (TooLongForSqlite(fs::absolute(path, error)))
        return std::strerror(ENAMETOOLONG);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::strerror(errno);
    // Asked, not opened: closing a descriptor of the file would drop every POSIX lock this process
    // holds on it, SQLite's among them.
    if (::access(path.c_str(), R_OK) != 0)
        return std::strerror(errno);
    return std::nullopt;
}

// Why the output `path` and the journal SQLite writes beside it cannot be named: too long for
// SQLite or, with "-journal" added, for the folder's file system; nullopt when they can.
std::optional<std::string> WhyUncreatable(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (TooLongForSqlite(absolute))
        return std::strerror(ENAMETOOLONG);
    const std::string journalName = absolute.filename().string() + "-journal";
    const long longestName = ::pathconf(absolute.parent_path().c_str(), _PC_NAME_MAX);
    if (longestName > 0 && journalName.size() > static_cast<size_t>(longestName))
        return std::strerror(ENAMETOOLONG);
    return std::nullopt;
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

// Applies `key` (when not empty) with the key or, when `hex`, the hexkey statement, then probes
// the connection; false only when the probe fails with "not a database" (or a wrong key).
bool IsValidDatabaseKey(Database& db, const std::string& key, bool hex)
{
    if (!key.empty()) {
        // A key statement that fails leaves the connection unkeyed: the probe below then tells.
        (void)db.execute(DBModule::KeyPragma(key, hex));
    }
    auto probe = db.select("SELECT * FROM sqlite_master LIMIT 1;");
    const int code = db.errorCode();
    if (probe)
        probe->close();
    return code != SQLITE_NOTADB;
}

}  // namespace

bool TableList::boundMissing() const
{
    return std::any_of(tables.begin(), tables.end(), [](const TableEntry& table) { return !table.bound; });
}

RecoveryPlanner::RecoveryPlanner() = default;

RecoveryPlanner::~RecoveryPlanner() = default;

PlanOutcome RecoveryPlanner::OutputClash(const std::string& input, const std::string& output)
{
    if (SamePlace(input, output))
        return {PlanStatus::OutputIsInput, {}};
    // The output's companions are created and deleted by SQLite as it writes the output, the
    // output itself is deleted first: none of them may be the input or one of its companions.
    std::vector<std::string> inputSide = NamesOf(input);
    const std::vector<std::string> inputCompanions = CompanionsOf(input);
    inputSide.insert(inputSide.end(), inputCompanions.begin(), inputCompanions.end());
    std::vector<std::string> outputSide = NamesOf(output);
    const std::vector<std::string> outputCompanions = CompanionsOf(output);
    outputSide.insert(outputSide.end(), outputCompanions.begin(), outputCompanions.end());
    const std::vector<Place> readPlaces = PlacesOf(inputSide);
    for (const Place& written : PlacesOf(outputSide))
        for (const Place& read : readPlaces)
            if (SamePlace(read, written))
                return {PlanStatus::OutputBelongsToInput, {}};
    return {};
}

bool RecoveryPlanner::TouchesInput(const std::string& input, const std::string& path)
{
    const Place place = PlaceOf(path);
    if (SamePlace(PlaceOf(input), place))
        return true;
    for (const std::string& companion : CompanionsOf(input))
        if (SamePlace(PlaceOf(companion), place))
            return true;
    return false;
}

PlanOutcome RecoveryPlanner::CheckOutput(const std::string& input, const std::string& output)
{
    PlanOutcome clash = OutputClash(input, output);
    if (!clash.ok())
        return clash;
    if (auto what = NotARegularFile(output))
        return {PlanStatus::OutputNotRegularFile, std::move(*what)};
    return {};
}

FileLook RecoveryPlanner::Look(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    if (in.gcount() == sizeof head && std::memcmp(head, "SQLite format 3", sizeof head) == 0)
        return FileLook::Database;
    std::shared_ptr<salvage::PageSource> source = salvage::PageSource::openFile(path);
    if (source && salvage::HoldsTableRecord(*source))
        return FileLook::DatabasePages;
    return MayNeedAKey(path) ? FileLook::MaybeEncrypted : FileLook::Other;
}

void RecoveryPlanner::reset()
{
    mInput.reset();
    mOutput.reset();
    mOutputPath.reset();
    mInputPath.clear();
    mInputKey.clear();
    mInputKeyHex = false;
    mOutputKey.clear();
    mPages.reset();
    mPagesSchema.clear();
    mPagesSchemaScanned = false;
    mAcceptedFromPages = false;
    mRunFromPages = false;
}

bool RecoveryPlanner::openConnection(PlanOutcome& outcome)
{
    mInput.reset();
    mInput = std::make_unique<Database>(mInputPath);
    if (mInput->open(Database::OpenMode::Protected)) {
        // A program writing the file in rollback mode holds it for a moment; wait that long. Without
        // the wait (the pragma cannot fail on an open connection) the probe only says busy sooner.
        (void)mInput->execute("PRAGMA busy_timeout=" + std::to_string(kInputBusyMilliseconds) + ";");
        return true;
    }
    outcome = {PlanStatus::InputUnopenable, mInput->errorMessage()};
    return false;
}

PlanOutcome RecoveryPlanner::openInput(const std::string& path, const std::string& key)
{
    reset();
    mInputPath = path;
    if (auto what = NotARegularFile(path))
        return {PlanStatus::InputNotRegularFile, std::move(*what)};
    if (auto why = WhyUnopenable(path))
        return {PlanStatus::InputUnopenable, std::move(*why)};

    // After the probe the input is held for reading, so later statements need not wait.
    const auto probed = [this](bool valid) {
        if (mInput->errorCode() == SQLITE_BUSY)
            return false;
        if (valid)
            (void)mInput->execute("PRAGMA busy_timeout=0;");
        return valid;
    };

    PlanOutcome outcome;
    if (key.empty()) {
        if (!openConnection(outcome))
            return outcome;
        const bool valid = IsValidDatabaseKey(*mInput, "", false);
        if (probed(valid)) {
            // SQLite takes any header field it can parse, and reads a file written with another
            // page size, reserved byte count, encoding or page count wrongly: the pages decide then.
            if (salvage::HeaderMayContradictPages(path) && !HasCompanionContent(path))
                acceptFromPages(true);
            return {};
        }
        if (mInput->errorCode() == SQLITE_BUSY)
            return {PlanStatus::InputInUse, {}};
        if (acceptFromPages())
            return {};
        if (!MayNeedAKey(path))
            return {PlanStatus::InputNotADatabase, {}};
        return {PlanStatus::InputSeemsEncrypted, {}};
    }

    for (const KeyAttempt& attempt : kKeyAttempts) {
        if (!openConnection(outcome))
            return outcome;
        const std::string prefixed = attempt.prefix + key;
        const bool valid = IsValidDatabaseKey(*mInput, prefixed, attempt.hex);
        if (probed(valid)) {
            mInputKey = prefixed;
            mInputKeyHex = attempt.hex;
            return {};
        }
        if (mInput->errorCode() == SQLITE_BUSY)
            return {PlanStatus::InputInUse, {}};
    }
    if (!MayNeedAKey(path))
        return {PlanStatus::InputNotADatabase, {}};
    return {PlanStatus::InputWrongKey, {}};
}

bool RecoveryPlanner::acceptFromPages(bool onlyWhenHeaderOverruled)
{
    std::shared_ptr<salvage::PageSource> source = salvage::PageSource::openFile(mInputPath);
    if (!source)
        return false;
    if (onlyWhenHeaderOverruled && !salvage::PagesOverruleValidHeader(source->header()))
        return false;
    if (!salvage::HoldsTableRecord(*source))
        return false;
    mPages = std::move(source);
    mAcceptedFromPages = true;
    return true;
}

PlanOutcome RecoveryPlanner::createOutput(const std::string& path)
{
    mOutput.reset();
    mOutputPath.reset();
    mOutputKey.clear();
    // The old output is deleted below: it must harm no file of the input.
    PlanOutcome check = CheckOutput(mInputPath, path);
    if (!check.ok())
        return check;

    if (auto why = WhyUncreatable(path))
        return {PlanStatus::OutputUncreatable, std::move(*why)};
    std::error_code ignored;
    if (!fs::is_directory(path, ignored))
        fs::remove(path, ignored);

    mOutput = std::make_unique<Database>(path);
    if (!mOutput->create())
        return {PlanStatus::OutputUncreatable, mOutput->errorMessage()};
    mOutputPath = path;
    mOutput->denyAttach();
    if (!mInputKey.empty()) {
        // Temporary files and statement journals are not encrypted: keep them in memory so no row
        // of an encrypted database reaches the disk in clear.
        // The output is written in the input's own format, so that the tools that read the input read it.
        const std::string outputKey = codec::KeyTextForSameFormat(mInput->handle(), mInputKey);
        mOutputKey = outputKey;
        if (!mOutput->execute(DBModule::KeyPragma(outputKey, false)) || !mInput->execute("PRAGMA temp_store=MEMORY;")
            || !mOutput->execute("PRAGMA temp_store=MEMORY;")) {
            return {PlanStatus::OutputUncreatable, mOutput->errorMessage()};
        }
    }
    return {};
}

void RecoveryPlanner::removeOutput()
{
    mOutput.reset();
    if (mOutputPath) {
        std::error_code ignored;
        fs::remove(*mOutputPath, ignored);
        mOutputPath.reset();
    }
}

std::unique_ptr<Database> RecoveryPlanner::openOutputForReading() const
{
    if (!mOutputPath)
        return nullptr;
    auto reader = std::make_unique<Database>(*mOutputPath);
    if (!reader->open(Database::OpenMode::Protected))
        return nullptr;
    if (!mOutputKey.empty() && !reader->execute(DBModule::KeyPragma(mOutputKey, false)))
        return nullptr;
    // The key is only tried by the first read.
    if (!reader->select("SELECT count(*) FROM sqlite_master") || reader->error())
        return nullptr;
    return reader;
}

PlanOutcome RecoveryPlanner::listTables(TableList& list)
{
    list = TableList{};
    mRunFromPages = false;
    std::unique_ptr<Cursor> tables = mInput && !mAcceptedFromPages ? DBModule::GetTables(*mInput) : nullptr;
    // Only a schema row SQLite cannot parse is skipped so: the same setting would also let SQLite read
    // past a header whose page count or page size does not fit the file, and read wrong pages.
    if (!tables && mInput && !mAcceptedFromPages
        && mInput->errorMessage().find("malformed database schema") != std::string::npos && schemaReadsWhenLenient())
        tables = DBModule::GetTables(*mInput);
    if (!tables && tablesFromPages(list))
        return {};
    if (!tables)
        return {PlanStatus::TablesUnreadable, {}};

    // Every table's CREATE statement in one pass over the schema: asking for each by name scans the
    // whole schema each time, which grows with the square of the number of tables. The answers are
    // DBModule::GetSQL's (first table row of that name, NULL as ""); if the pass fails, GetSQL is asked.
    std::unordered_map<std::string, std::string> createStatements;
    bool haveCreateStatements = false;
    // The same pass tells whether the bound's first two probes have a table to ask.
    DBModule::BoundStores stores;
    if (auto schema = mInput->select("SELECT name, sql FROM sqlite_master WHERE type='table';")) {
        DBModule::BoundStores found{false, false};
        for (; !schema->atEnd(); schema->next()) {
            const std::string name = schema->field(1).textValue();
            const std::string lower = DBModule::AsciiLower(name);
            found.sequence = found.sequence || lower == "sqlite_sequence";
            found.statistics = found.statistics || lower == "sqlite_stat1";
            createStatements.emplace(name, schema->field(2).textValue());
        }
        haveCreateStatements = mInput->errorCode() == 0;
        if (haveCreateStatements)
            stores = found;
    }
    const auto createStatementOf = [&](const std::string& name) {
        if (!haveCreateStatements)
            return DBModule::GetSQL(*mInput, name);
        const auto found = createStatements.find(name);
        return found == createStatements.end() ? std::string() : found->second;
    };

    for (; !tables->atEnd(); tables->next()) {
        TableEntry entry;
        entry.name = tables->field(1).textValue();
        if (entry.name.empty())
            continue;
        const int64_t bound = DBModule::GetMaxRowID(*mInput, entry.name, stores);
        if (bound != -1)
            entry.bound = bound;
        entry.create = createStatementOf(entry.name);
        list.tables.push_back(std::move(entry));
    }
    tables->close();
    return {};
}

// One row SQLite refuses (a declaration it cannot parse) makes the whole schema unreadable; with
// schema errors skipped, the rows it can parse are known again. The input connection stays
// read-only: the setting only changes how the schema is read.
bool RecoveryPlanner::schemaReadsWhenLenient()
{
    if (!mInput->execute("PRAGMA writable_schema=ON;"))
        return false;
    // The first statement after the switch may still report the error it met loading the schema.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto count = mInput->select("SELECT count(*) FROM sqlite_master WHERE type='table';");
        if (!count || count->atEnd() || mInput->errorCode() != 0)
            continue;
        const int64_t tables = count->field(1).integerValue();
        count->close();
        // Every row of the schema table must read: a damaged schema tree goes to the pages instead.
        auto all = mInput->select("SELECT type, name, tbl_name, rootpage, sql FROM sqlite_master;");
        if (!all)
            break;
        while (!all->atEnd())
            all->next();
        if (mInput->errorCode() != 0)
            break;
        all->close();
        if (tables > 0)
            return true;
        break;
    }
    (void)mInput->execute("PRAGMA writable_schema=OFF;");
    return false;
}

bool RecoveryPlanner::tablesFromPages(TableList& list)
{
    if (mInputPath.empty())
        return false;
    std::shared_ptr<salvage::PageSource> source = mPages;
    if (!source) {
        // SQLite's own view first (-wal, hot journal, the key), the bytes as they are when it has none.
        source = salvage::PageSource::openProtected(mInputPath, DBModule::KeyPragma(mInputKey, mInputKeyHex));
        if (!source && mInputKey.empty())
            source = salvage::PageSource::openFile(mInputPath);
    }
    // Only a file in which no page holds a row is given up here.
    if (!source || !salvage::HoldsTableRecord(*source))
        return false;
    salvage::WalkStats stats;
    salvage::FoundSchema found = salvage::FindSchema(*source, stats);
    std::vector<const salvage::SchemaEntry*> tables;
    for (const salvage::SchemaEntry& entry : found.entries) {
        if (entry.type == "table" && !entry.name.empty() && !IsInternalTable(entry.name) && entry.rootPage > 0
            && entry.rootPage <= static_cast<int64_t>(source->pageCount()))
            tables.push_back(&entry);
    }
    // No declaration survives, yet the pages hold rows: they can still be kept, nameless, in
    // lost_and_found; that beats quitting with them unread.
    if (tables.empty() && !salvage::HoldsTableRecord(*source, false))
        return false;
    std::stable_sort(tables.begin(), tables.end(),
                     [](const salvage::SchemaEntry* a, const salvage::SchemaEntry* b) { return a->name < b->name; });

    // The bound: the highest row id the table's tree hands out. Its last leaf tells, a few pages read;
    // only when the path down to it is damaged is every row of the tree walked.
    salvage::TableRows rows(*source);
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
        TableEntry entry;
        entry.name = table->name;
        if (any)
            entry.bound = highest;
        entry.create = table->hasSql ? table->sql : std::string();
        list.tables.push_back(std::move(entry));
    }
    list.fromPages = true;
    list.noDeclaration = tables.empty();
    mPages = std::move(source);
    mPagesSchema = std::move(found.entries);
    mPagesSchemaScanned = !found.fromTree;
    mRunFromPages = true;
    return true;
}

RecoveryPlan RecoveryPlanner::plan(std::vector<TablePlan> tables) const
{
    RecoveryPlan plan;
    plan.input = mInput.get();
    plan.inputFile = mInputPath;
    plan.output = mOutput.get();
    plan.inputKey = mInputKey;
    plan.inputKeyHex = mInputKeyHex;
    plan.tables = std::move(tables);
    if (mRunFromPages) {
        plan.pages = mPages;
        plan.schema = mPagesSchema;
        plan.schemaFromScan = mPagesSchemaScanned;
        for (TablePlan& table : plan.tables) {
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

std::string RecoveryPlanner::inputCipher() const
{
    // The key that worked carries its cipher as prefix: "aes256:...".
    const size_t colon = mInputKey.find(':');
    return colon == std::string::npos ? std::string() : mInputKey.substr(0, colon);
}

}  // namespace ostrell::recovery
