/*
 * Builds a SQLite database of notes mirrored into FTS5, FTS4 and R*Tree tables, and supplies the
 * ways to damage it. WriteNotesDatabase() fills the tables from a fixed word sequence, so the rows
 * are the same on each run. NotesDamageCases() returns named cases whose functions take a file and
 * its layout, choose a page when they are called, and overwrite bytes directly in the file. The
 * writer and the damage functions share the page size and the text of one declaration, and must
 * keep agreeing on both.
 */
#include "VirtualTablesGenerator.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/Database.h"

namespace fs = std::filesystem;

namespace ostrell::corpus {

namespace {

constexpr int kNotes = 400;
// The damage functions compute byte offsets with this value and not with the layout's page size,
// so they fit only files created with it.
constexpr uint32_t kPageSize = 1024;

void Run(Database& db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db.handle(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before sqlite3_free() releases the buffer that SQLite allocated.
        const std::string why = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(sql + ": " + why);
    }
}

std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// Deterministic words: a linear congruential sequence picks them.
class Words {
public:
    std::string next(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) {
            // The unsigned product wraps modulo 2^32. The word comes from the upper 16 bits
            // because the low bits of such a sequence repeat after short periods. From state 7 the
            // first step gives 3429651764, whose upper half is 52332, and 52332 % 20 = 12 picks
            // "saffron".
            mState = mState * 1103515245u + 12345u;
            text += (i ? " " : "") + NotesWords()[(mState >> 16) % NotesWords().size()];
        }
        return text;
    }

private:
    uint32_t mState = 7;
};

// Page numbers start at 1, so page 3 covers bytes 2048 to 3071.
DamageReport ZeroPage(const fs::path& file, uint32_t pgno)
{
    auto bytes = ReadBytes(file);
    std::fill_n(bytes.begin() + std::ptrdiff_t(uint64_t(pgno - 1) * kPageSize), kPageSize, 0);
    WriteBytes(file, bytes);
    return DamageReport{{pgno}, false};
}

uint32_t MiddleLeaf(const FileLayout& layout, const std::string& table)
{
    const auto found = layout.tables.find(table);
    if (found == layout.tables.end() || found->second.leafPages.empty())
        throw std::runtime_error("no leaf of " + table);
    auto it = found->second.leafPages.begin();
    std::advance(it, found->second.leafPages.size() / 2);
    return *it;
}

// Used both to create the table and to find its declaration in the file's bytes, so the text must
// stay exactly as SQLite stores it in the schema.
std::string DeclarationOf(const std::string& table)
{
    if (table == kNotesFts5)
        return std::string("CREATE VIRTUAL TABLE ") + kNotesFts5 + " USING fts5(title, body)";
    throw std::runtime_error("no declaration of " + table);
}

// The full-text table's CREATE text in the schema overwritten: the record still decodes, its text
// is no statement any more. With `copyOnFreePage`, a free page first got the schema page's bytes,
// as an older version of it left behind.
DamageReport GarbleDeclaration(const fs::path& file, const FileLayout& layout, bool copyOnFreePage)
{
    auto bytes = ReadBytes(file);
    const std::string text = DeclarationOf(kNotesFts5);
    const auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    if (at == bytes.end())
        throw std::runtime_error("declaration not found");
    const auto offset = uint64_t(at - bytes.begin());
    // Offset 2500 lies in page 2500 / 1024 + 1 = 3.
    const uint32_t page = uint32_t(offset / kPageSize) + 1;
    DamageReport report{{page}, false};
    if (copyOnFreePage) {
        if (layout.freelistPages.size() < 2)
            throw std::runtime_error("no free leaf page");
        // The copy has to be taken before the text is overwritten below, or the free page would
        // hold the garbled declaration too.
        const uint32_t free = layout.freelistPages[1];
        std::copy_n(bytes.begin() + std::ptrdiff_t(uint64_t(page - 1) * kPageSize), kPageSize,
                    bytes.begin() + std::ptrdiff_t(uint64_t(free - 1) * kPageSize));
        report.pages.insert(free);
    }
    // Exactly as many bytes as the text had, so the record's lengths and the cells around it stay
    // valid.
    std::fill_n(bytes.begin() + std::ptrdiff_t(offset), text.size(), uint8_t(0x07));
    WriteBytes(file, bytes);
    return report;
}

std::vector<DamageCase> MakeCases()
{
    std::vector<DamageCase> cases;
    // The inner function captures the table name by value because it outlives this call. The leaf
    // is looked up only when the case is applied, from the layout given then.
    const auto zeroLeaf = [&cases](const std::string& table, const std::string& what) {
        cases.push_back(
            DamageCase{table + "-leaf-zeroed", "a leaf page of " + what + " (" + table + ") zeroed",
                       [table](const fs::path& f, const FileLayout& l) { return ZeroPage(f, MiddleLeaf(l, table)); }});
    };
    zeroLeaf(std::string(kNotesFts5) + "_content", "the full-text table's content");
    zeroLeaf(std::string(kNotesFts5) + "_data", "the full-text table's index");
    zeroLeaf(std::string(kNotesFts4) + "_content", "the older full-text table's content");
    zeroLeaf(std::string(kNotesPlaces) + "_node", "the R*Tree's nodes");
    zeroLeaf("notes", "the notes, the content of the external-content full-text table");
    cases.push_back(DamageCase{std::string(kNotesFts5) + "_content-root-zeroed",
                               "the root page of the full-text table's content zeroed: its leaves are orphans",
                               [](const fs::path& f, const FileLayout& l) {
                                   return ZeroPage(f, l.tables.at(std::string(kNotesFts5) + "_content").rootPage);
                               }});
    zeroLeaf(std::string(kNotesTerms) + "_data", "the index of the full-text table without content");
    cases.push_back(DamageCase{"fts-declaration-garbled",
                               "the full-text table's CREATE text overwritten, no copy of it left",
                               [](const fs::path& f, const FileLayout& l) { return GarbleDeclaration(f, l, false); }});
    cases.push_back(DamageCase{"fts-declaration-garbled-copy-on-free-page",
                               "the full-text table's CREATE text overwritten, an older copy of its schema "
                               "page on a free page",
                               [](const fs::path& f, const FileLayout& l) { return GarbleDeclaration(f, l, true); }});
    cases.push_back(DamageCase{"notes-schema-root-zeroed", "page 1 (the schema's root) zeroed",
                               [](const fs::path& f, const FileLayout&) { return ZeroPage(f, 1); }});
    return cases;
}

}  // namespace

const std::vector<std::string>& NotesWords()
{
    // Words picks by index modulo the size, so reordering, adding or removing an entry changes the
    // generated rows.
    static const std::vector<std::string> words = {
        "alpine",  "harbour", "lantern", "meadow", "quartz", "ember",  "violet", "copper", "thistle", "falcon",
        "glacier", "orchard", "saffron", "tundra", "willow", "zephyr", "basalt", "cinder", "juniper", "marble"};
    return words;
}

void WriteNotesDatabase(const fs::path& file, const std::string& keyStatement)
{
    fs::remove(file);
    Database db(file.string());
    // The key statement, if there is one, runs on the new connection before any table is written.
    if (!db.create() || (!keyStatement.empty() && !db.execute(keyStatement)))
        throw std::runtime_error("cannot create " + file.string());
    // The page size must be set before the first table, while the database is still empty. With a
    // rollback journal, committed pages end up in the main file, where the damage functions look
    // for them, and not in a separate log.
    Run(db, "PRAGMA page_size=" + std::to_string(kPageSize) + "; PRAGMA journal_mode=DELETE;");
    // Two 900-byte blobs do not fit in one 1024-byte page, so the scratch rows occupy at least 12
    // pages. The table is dropped only after the inserts, which would otherwise take the freed
    // pages again.
    Run(db, "CREATE TABLE notes(id INTEGER PRIMARY KEY, title TEXT NOT NULL, body TEXT, created REAL, pinned INTEGER);"
            "CREATE TABLE scratch(id INTEGER PRIMARY KEY, filler BLOB);"
            "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 12) "
            "INSERT INTO scratch(filler) SELECT zeroblob(900) FROM k;"
                + DeclarationOf(kNotesFts5) + ";CREATE VIRTUAL TABLE " + kNotesExternal
                + " USING fts5(title, body, content='notes', content_rowid='id');"
                  "CREATE VIRTUAL TABLE "
                + kNotesFts4 + " USING fts4(title, body);CREATE VIRTUAL TABLE " + kNotesTerms
                + " USING fts5(title, body, content='');CREATE VIRTUAL TABLE " + kNotesPlaces
                + " USING rtree(id, min_x, max_x, min_y, max_y);");
    Words words;
    // One transaction for all rows, which spares a commit for each insert.
    Run(db, "BEGIN");
    for (int i = 1; i <= kNotes; ++i) {
        const std::string id = std::to_string(i);
        const std::string title = Quoted(words.next(3));
        // Between 12 and 36 words: note 30 gets 12 + 5 = 17.
        const std::string body = Quoted(words.next(12 + i % 25));
        Run(db, "INSERT INTO notes VALUES(" + id + "," + title + "," + body + "," + std::to_string(i) + ".25,"
                    + std::to_string(i % 3) + ");");
        Run(db, "INSERT INTO " + std::string(kNotesFts5) + "(rowid, title, body) VALUES(" + id + "," + title + ","
                    + body + ");");
        // An external-content table does not follow its content table by itself, so each note is
        // indexed here under the same id and with the same text.
        Run(db, "INSERT INTO " + std::string(kNotesExternal) + "(rowid, title, body) VALUES(" + id + "," + title + ","
                    + body + ");");
        Run(db, "INSERT INTO " + std::string(kNotesTerms) + "(rowid, title, body) VALUES(" + id + "," + title + ","
                    + body + ");");
        Run(db, "INSERT INTO " + std::string(kNotesFts4) + "(docid, title, body) VALUES(" + id + "," + title + ","
                    + body + ");");
        // Each box keeps its minimum below its maximum, as the R*Tree demands. Note 57 spans 7.5
        // to 9.5 in x and 8 to 9 in y.
        Run(db, "INSERT INTO " + std::string(kNotesPlaces) + " VALUES(" + id + "," + std::to_string(i % 50) + ".5,"
                    + std::to_string(i % 50 + 2) + ".5," + std::to_string(i / 7) + "," + std::to_string(i / 7 + 1)
                    + ");");
    }
    Run(db, "COMMIT");
    // A free list, whose pages an older schema page may be found on.
    Run(db, "DROP TABLE scratch;");
}

const std::vector<DamageCase>& NotesDamageCases()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<DamageCase> cases = MakeCases();
    return cases;
}

}  // namespace ostrell::corpus
