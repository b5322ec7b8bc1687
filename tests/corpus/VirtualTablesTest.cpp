// Notes databases whose virtual tables (full-text of three kinds, R*Tree) were damaged in their
// shadow tables or their declarations, recovered and compared with the healthy file: every row of
// an untouched page back in its own table, no row that was not there, searches that answer, and
// a new file that passes its own checks.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusRun.h"
#include "VirtualTablesGenerator.h"
#include "engine/Database.h"

namespace ostrell::corpus {
namespace {

const std::string kFts5 = kNotesFts5;
const std::string kFts4 = kNotesFts4;
const std::string kPlaces = kNotesPlaces;

// The first value of each row a query gives, as a set of integers.
std::set<int64_t> IntegersOf(const fs::path& file, const std::string& sql)
{
    std::set<int64_t> values;
    for (const Row& row : QueryRows(file, sql))
        values.insert(row.at(0).integer);
    return values;
}

// The one text value a statement gives, or its error.
std::string Answer(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return "cannot open";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        answer = sqlite3_errmsg(db);
    } else {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            answer = sqlite3_column_text(stmt, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "";
        else if (rc == SQLITE_DONE)
            answer = "ok";
        else
            answer = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return answer;
}

// Whether the damage left the row's leaf and overflow pages alone (an interior page above them
// may be gone: its leaves are orphans, whose rows still belong back).
bool Untouched(const FileLayout& layout, const std::string& table, int64_t rowid, const std::set<uint32_t>& damaged)
{
    const TableLayout& tree = layout.tables.at(table);
    const auto& pages = tree.rowPages.at(rowid);
    return std::none_of(pages.begin(), pages.end(),
                        [&](uint32_t p) { return damaged.count(p) != 0 && tree.interiorPages.count(p) == 0; });
}

struct Expectation {
    const char* damage;
    std::vector<std::string> logParts;  // texts the log holds
    bool fts5Declared;                  // the damaged full-text table is declared in the output
    bool lossReported;                  // the run reports errors (rows or an index were lost)
};

void PrintTo(const Expectation& expectation, std::ostream* out) { *out << expectation.damage; }

class NotesDamage : public ::testing::TestWithParam<Expectation> {};

TEST_P(NotesDamage, ShadowRowsComeBackInTheirTablesAndTheOutputPassesItsChecks)
{
    const Expectation& expect = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "notes.db";
    WriteNotesDatabase(healthy);
    const FileLayout layout = ReadLayout(healthy);
    const fs::path input = folder / "damaged.db";
    fs::copy_file(healthy, input);
    const auto& cases = NotesDamageCases();
    const auto recipe =
        std::find_if(cases.begin(), cases.end(), [&expect](const DamageCase& c) { return c.name == expect.damage; });
    ASSERT_NE(recipe, cases.end()) << expect.damage;
    const DamageReport damage = recipe->apply(input, layout);
    const fs::path output = folder / "out.db";
    PlannedRun run;
    run.Recover(input, output);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;

    // Ordinary and shadow tables by row id and typed values: every row of an untouched page back,
    // none that was not there. A full-text table's document sizes are made again from its
    // documents: those of the documents that came back.
    for (const std::string& table :
         {std::string("notes"), kFts5 + "_content", kFts5 + "_docsize", kFts4 + "_content", kFts4 + "_docsize"}) {
        SCOPED_TRACE(table);
        const std::string pagesOf = table.size() > 8 && table.compare(table.size() - 8, 8, "_docsize") == 0
                                        ? table.substr(0, table.size() - 8) + "_content"
                                        : table;
        TableRows rows;
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyItsOwnRows(healthy, output, table, run.log, rows));
        for (const auto& [rowid, row] : rows.original) {
            if (Untouched(layout, pagesOf, rowid, damage.pages)) {
                EXPECT_TRUE(rows.recovered.count(rowid)) << "row id " << rowid << " of an untouched page is missing";
            }
        }
    }
    // The R*Tree's entries as it answers them (its shadow tables are its own business: a rebuilt
    // tree orders its nodes anew): every entry of an untouched leaf node, none changed.
    const auto places = ReadRowsByRowid(output, kPlaces);
    const auto placesBefore = ReadRowsByRowid(healthy, kPlaces);
    const auto nodes = ReadRowsByRowid(healthy, kPlaces + "_rowid");
    for (const auto& [id, row] : placesBefore) {
        const int64_t node = nodes.at(id).at(1).integer;
        if (Untouched(layout, kPlaces + "_node", node, damage.pages)) {
            EXPECT_TRUE(places.count(id)) << "entry " << id << " of an untouched node is missing";
        }
    }
    for (const auto& [id, row] : places)
        EXPECT_EQ(Describe(row), Describe(placesBefore.at(id))) << "entry " << id;

    // Searches answer as the healthy file does over the documents that came back.
    struct Search {
        std::string table, documents;
    };
    std::vector<Search> searches = {{kNotesExternal, "notes"}, {kFts4, kFts4 + "_content"}};
    if (expect.fts5Declared)
        searches.push_back({kFts5, kFts5 + "_content"});
    for (const Search& search : searches) {
        const std::set<int64_t> present = IntegersOf(output, "SELECT rowid FROM " + search.documents);
        for (const std::string& word : {NotesWords()[0], NotesWords()[7], NotesWords()[19]}) {
            const std::string query =
                "SELECT rowid FROM " + search.table + " WHERE " + search.table + " MATCH '" + word + "'";
            std::set<int64_t> expected;
            for (int64_t rowid : IntegersOf(healthy, query))
                if (present.count(rowid))
                    expected.insert(rowid);
            EXPECT_EQ(IntegersOf(output, query), expected) << query;
        }
        EXPECT_EQ(Answer(output, "INSERT INTO " + search.table + "(" + search.table + ") VALUES('integrity-check')"),
                  "ok")
            << search.table;
    }
    EXPECT_EQ(Answer(output, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Answer(output, "SELECT rtreecheck('" + kPlaces + "')"), "ok");
    EXPECT_EQ(TablesOf(output).count(kFts5) != 0, expect.fts5Declared);
    for (const std::string& part : expect.logParts)
        EXPECT_NE(run.log.find(part), std::string::npos) << part << "\n" << run.log;
    EXPECT_EQ(run.account.errors > 0, expect.lossReported) << run.log;
}

const std::string kRebuiltFts5 = "Full-text table " + kFts5 + ": its index was rebuilt from its content.";

INSTANTIATE_TEST_SUITE_P(
    Recipes, NotesDamage,
    ::testing::Values(
        Expectation{"notes_fts_content-leaf-zeroed", {kRebuiltFts5}, true, true},
        Expectation{"notes_fts_data-leaf-zeroed", {kRebuiltFts5}, true, true},
        Expectation{"notes_fts_content-root-zeroed",
                    {"Table " + kFts5 + ": 400 rows placed from orphan pages.", kRebuiltFts5},
                    true,
                    true},
        Expectation{"notes_fts4_content-leaf-zeroed",
                    {"Full-text table " + kFts4 + ": its index was rebuilt from its content."},
                    true,
                    true},
        Expectation{"notes_places_node-leaf-zeroed",
                    {"R*Tree " + kPlaces + ": rebuilt from the entries its leaf nodes still hold"},
                    true,
                    true},
        Expectation{"notes-leaf-zeroed",
                    {"Full-text table " + std::string(kNotesExternal) + ": its index was rebuilt from its content."},
                    true,
                    true},
        Expectation{"notes_terms_data-leaf-zeroed",
                    {"Full-text table " + std::string(kNotesTerms)
                     + ": its index fails its own check (database disk image is malformed); it keeps no copy of its "
                       "documents, so the index cannot be rebuilt"},
                    true,
                    true},
        Expectation{"fts-declaration-garbled",
                    {"Table " + kFts5
                     + ": the declaration of this fts5 virtual table is lost; its shadow tables "
                       "came back as ordinary tables"},
                    false,
                    true},
        Expectation{"fts-declaration-garbled-copy-on-free-page",
                    {"Table " + kFts5
                     + ": its virtual table declaration, found on the pages, is made again over its "
                       "shadow tables: CREATE VIRTUAL TABLE notes_fts USING fts5(title, body)"},
                    true,
                    false},
        Expectation{"notes-schema-root-zeroed",
                    {"Table " + kFts5 + ": its virtual table declaration, found on the pages", kRebuiltFts5},
                    true,
                    true}),
    [](const ::testing::TestParamInfo<Expectation>& info) {
        std::string name = info.param.damage;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Ordinary tables named like shadow tables, in a healthy file: no virtual table is missing, and
// the run reports nothing lost.
TEST(NotesHealthy, TablesNamedLikeShadowTablesAreNoVirtualTables)
{
    TempFolder folder;
    const fs::path input = folder / "graph.db";
    RunSql(input, "CREATE TABLE graph_node(id INTEGER PRIMARY KEY, label TEXT);"
                  "CREATE TABLE graph_parent(id INTEGER PRIMARY KEY, parent INTEGER);"
                  "CREATE TABLE graph_rowid(id INTEGER PRIMARY KEY, node INTEGER);"
                  "INSERT INTO graph_node VALUES (1, 'root'), (2, 'leaf');"
                  "INSERT INTO graph_parent VALUES (2, 1);");
    PlannedRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_EQ(run.account.errors, 0) << run.log;
    EXPECT_EQ(run.log.find("virtual table"), std::string::npos) << run.log;
    EXPECT_EQ(ReadRowsByRowid(folder / "out.db", "graph_node").size(), size_t(2));
}

// The first value of the first row a query gives on an open connection, as an integer; -1 when
// the query fails.
int64_t IntegerOf(Database& db, const std::string& sql)
{
    auto rows = db.select(sql);
    return rows && !rows->atEnd() ? rows->field(1).integerValue() : -1;
}

std::set<int64_t> IntegersOf(Database& db, const std::string& sql)
{
    std::set<int64_t> values;
    for (auto rows = db.select(sql); rows && !rows->atEnd(); rows->next())
        values.insert(rows->field(1).integerValue());
    return values;
}

// An encrypted notes file whose full-text content lost a page: the rebuild runs on the keyed
// output, which then answers searches and passes its checks; the input is not written.
TEST(NotesDamageEncrypted, FullTextIndexRebuiltOnTheKeyedOutput)
{
    const std::string keyStatement = "PRAGMA key='aes256:correct horse';";
    TempFolder folder;
    const fs::path input = folder / "notes.db";
    WriteNotesDatabase(input, keyStatement);
    const std::string query = "SELECT rowid FROM " + kFts5 + " WHERE " + kFts5 + " MATCH '" + NotesWords()[3] + "'";
    int64_t pageSize = 0;
    uint32_t leaf = 0;
    std::set<int64_t> matchesBefore;
    {
        Database db(input.string());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.execute(keyStatement));
        pageSize = IntegerOf(db, "PRAGMA page_size");
        leaf = uint32_t(IntegerOf(db, "SELECT pageno FROM dbstat WHERE name='" + kFts5
                                          + "_content' AND pagetype='leaf' ORDER BY pageno LIMIT 1 OFFSET 3"));
        matchesBefore = IntegersOf(db, query);
    }
    ASSERT_GT(pageSize, 0);
    ASSERT_GT(leaf, 1u);
    std::vector<uint8_t> bytes = ReadBytes(input);
    std::fill_n(bytes.begin() + std::ptrdiff_t(uint64_t(leaf - 1) * uint64_t(pageSize)), size_t(pageSize), 0);
    WriteBytes(input, bytes);

    PlannedRun run;
    run.key = "correct horse";
    run.Recover(input, folder / "out.db");
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(ReadBytes(input), bytes);
    EXPECT_NE(run.log.find("Full-text table " + kFts5 + ": its index was rebuilt from its content."), std::string::npos)
        << run.log;

    Database out((folder / "out.db").string());
    ASSERT_TRUE(out.open());
    ASSERT_TRUE(out.execute(keyStatement));
    EXPECT_TRUE(out.execute("INSERT INTO " + kFts5 + "(" + kFts5 + ") VALUES('integrity-check');"))
        << out.errorMessage();
    auto check = out.select("PRAGMA integrity_check;");
    ASSERT_TRUE(check && !check->atEnd());
    EXPECT_EQ(check->field(1).textValue(), "ok");
    // The lost page's documents are gone from the searches too, and only they.
    const std::set<int64_t> documents = IntegersOf(out, "SELECT rowid FROM " + kFts5 + "_content");
    EXPECT_LT(documents.size(), size_t(400));
    std::set<int64_t> expected;
    for (int64_t rowid : matchesBefore)
        if (documents.count(rowid))
            expected.insert(rowid);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(IntegersOf(out, query), expected);
}

}  // namespace
}  // namespace ostrell::corpus
