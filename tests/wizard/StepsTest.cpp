// Step 2, the navigation between the steps, and the small helpers they use, on the recording fake.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "StepInputs.h"
#include "TestDatabases.h"
#include "WizardHarness.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// Each dialog answer is queued before the action that asks for it, and nullopt plays a cancelled
// dialog. The sequence goes from nothing chosen, to one file, to both, then cancels either side in
// turn, so the button is seen going back to disabled as well as becoming enabled.
TEST(Navigation, StepOneEnablesTheButtonOnlyWithBothFiles)
{
    TempDir dir;
    Wizard w;
    EXPECT_EQ(w.ui.values[Control::StepBar], 33);
    EXPECT_FALSE(w.ui.isEnabled(Control::NextStepButton));

    w.ui.openFileAnswers.push_back(dir.file("in.db").string());
    w.window.Step1_SelectButton_Action();
    EXPECT_EQ(w.ui.text(Control::Step1_InputPath), dir.file("in.db").string());
    EXPECT_FALSE(w.ui.isEnabled(Control::NextStepButton));

    w.ui.saveFileAnswers.push_back(dir.file("out.db").string());
    w.window.Step1_CreateButton_Action();
    EXPECT_EQ(w.ui.text(Control::Step1_OutputPath), dir.file("out.db").string());
    EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));

    // Cancelling is not a no-op: it drops the earlier choice, so f1 empties, the placeholder text
    // returns and the button is disabled although the output file is still chosen.
    w.ui.openFileAnswers.push_back(std::nullopt);
    w.window.Step1_SelectButton_Action();
    EXPECT_FALSE(w.window.f1.has_value());
    EXPECT_EQ(w.ui.text(Control::Step1_InputPath), "No database selected...");
    EXPECT_FALSE(w.ui.isEnabled(Control::NextStepButton));

    // Choosing the input again is enough to enable the button, because the cancelled open dialog
    // left the output choice alone.
    w.ui.openFileAnswers.push_back(dir.file("in.db").string());
    w.window.Step1_SelectButton_Action();
    EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));
    w.ui.saveFileAnswers.push_back(std::nullopt);
    w.window.Step1_CreateButton_Action();
    EXPECT_FALSE(w.window.f2.has_value());
    EXPECT_EQ(w.ui.text(Control::Step1_OutputPath), "No output database created......");
    EXPECT_FALSE(w.ui.isEnabled(Control::NextStepButton));

    // Five dialogs ran in the order open, save, open, open, save. The size is asserted, not just
    // expected, since the lines below index into the list.
    ASSERT_EQ(w.ui.fileDialogs.size(), 5u);
    EXPECT_EQ(w.ui.fileDialogs[0].kind, "open");
    EXPECT_EQ(w.ui.fileDialogs[0].title, "Select an sqlite database to recover");
    EXPECT_EQ(w.ui.fileDialogs[1].kind, "save");
    EXPECT_EQ(w.ui.fileDialogs[1].title, "Create output sqlite database");
    EXPECT_EQ(w.ui.fileDialogs[1].suggestedName, "recovered.sqlite");
}

TEST(Navigation, EachStepShowsItsLabelsBarAndButton)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));

    // The rest of the walk presses the same button again, and its effect depends on the current
    // step, so the test stops here if step 2 was not reached.
    ASSERT_TRUE(w.toStep2());
    EXPECT_EQ(w.ui.text(Control::StepLabel1), "Step 2/3");
    EXPECT_EQ(w.ui.text(Control::StepLabel2), "Analyze tables...");
    EXPECT_EQ(w.ui.values[Control::StepBar], 66);
    EXPECT_EQ(w.ui.text(Control::NextStepButton), "Next");
    EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));
    // The labels change and the button is disabled before the list is filled.
    const auto& e = w.ui.events;
    const auto disabled = std::find(e.begin(), e.end(), "setEnabled NextStepButton=0");
    const auto page = std::find(e.begin(), e.end(), "selectPage 1");
    const auto label = std::find(e.begin(), e.end(), "setText StepLabel1=Step 2/3");
    // The search starts at the label change, not at the beginning, so an enable recorded before
    // it, such as the one step 1 gives when both files are chosen, cannot be taken for the one
    // that ends step 2's loading.
    const auto enabled = std::find(label, e.end(), "setEnabled NextStepButton=1");
    EXPECT_TRUE(disabled < page && page < label && label < enabled);

    // Entering step 3 starts the worker at once. The fake holds the run open until finishRun,
    // which lets the state during recovery be checked before the state after it.
    w.window.NextStepButton_Action();
    EXPECT_EQ(w.ui.page, 2);
    EXPECT_EQ(w.ui.text(Control::StepLabel1), "Step 3/3");
    EXPECT_EQ(w.ui.text(Control::StepLabel2), "Recovering database...");
    EXPECT_EQ(w.ui.values[Control::StepBar], 100);
    EXPECT_EQ(w.ui.text(Control::NextStepButton), "Close");
    EXPECT_FALSE(w.ui.isEnabled(Control::NextStepButton));
    EXPECT_TRUE(w.ui.isVisible(Control::RecoveringLabel));
    EXPECT_TRUE(w.ui.isVisible(Control::RecoveringProgress));
    // Escape cancels a run, and the window says so while it runs.
    EXPECT_TRUE(w.ui.isVisible(Control::RecoveringLabel2));
    EXPECT_EQ(w.ui.workerStarts, 1);

    w.ui.finishRun();
    EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));
    EXPECT_FALSE(w.ui.isVisible(Control::RecoveringLabel));
    EXPECT_FALSE(w.ui.isVisible(Control::RecoveringProgress));
    EXPECT_FALSE(w.ui.isVisible(Control::RecoveringLabel2));
    // Exactly one delayed call was requested over the whole walk, with a delay of 10.
    EXPECT_EQ(w.ui.laterDelays, std::vector<int>{10});
    EXPECT_EQ(w.ui.quitCount, 0);

    // The same handler now acts as Close: it quits once, and the unchanged worker count shows that
    // it did not start a second recovery.
    w.window.NextStepButton_Action();
    EXPECT_EQ(w.ui.quitCount, 1);
    EXPECT_EQ(w.ui.workerStarts, 1);
}

// Enabling the button needs just two chosen paths, so a path to a nonexistent file gets that far
// and is rejected when the button is pressed. The page, labels and bar must then still be those of
// step 1, with the button enabled for another try.
TEST(Navigation, FailedStepOneCheckStaysOnStepOne)
{
    TempDir dir;
    Wizard w;
    w.chooseFiles(dir.file("missing.db"), dir.file("out.db"));
    EXPECT_FALSE(w.toStep2());
    EXPECT_EQ(w.ui.page, 0);
    EXPECT_EQ(w.ui.text(Control::StepLabel1), "Step 1/3:");
    EXPECT_EQ(w.ui.text(Control::StepLabel2), "select databases...");
    EXPECT_EQ(w.ui.values[Control::StepBar], 33);
    EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));
    EXPECT_EQ(w.ui.messages.size(), 1u);

    // A second press with a corrected choice starts again and succeeds.
    const fs::path input = makeInput(dir);
    // Only the input is replaced; the output chosen before the failed attempt is still in force.
    // The message count staying at 1 shows that the second attempt reported nothing.
    w.ui.openFileAnswers.push_back(input.string());
    w.window.Step1_SelectButton_Action();
    EXPECT_TRUE(w.toStep2());
    EXPECT_EQ(w.ui.messages.size(), 1u);
    // Both handles are checked for presence first because the next two lines dereference them.
    ASSERT_TRUE(w.window.db1() && w.window.db2());
    EXPECT_TRUE(w.window.db1()->isOpen());
    EXPECT_TRUE(w.window.db2()->isOpen());
}

// Closing quits directly from the first step, with no files chosen.
TEST(Navigation, ClosingTheWindowQuits)
{
    Wizard w;
    w.window.Event_Close();
    EXPECT_EQ(w.ui.quitCount, 1);
}

// The columns are name, bound and declaration. The bound is the highest row id, not a row count: b
// holds two rows, yet its bound is 7.
TEST(StepTwo, ListsTablesByNameWithBoundAndDeclaration)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    ASSERT_EQ(w.ui.rowCount(), 2);
    EXPECT_EQ(w.ui.rows[0], (std::vector<std::string>{"a", "1", "CREATE TABLE a(p, q)"}));
    EXPECT_EQ(w.ui.rows[1], (std::vector<std::string>{"b", "7", "CREATE TABLE b(x INTEGER PRIMARY KEY, y TEXT)"}));
    EXPECT_TRUE(w.ui.messages.empty());
}

// Two tables lack a bound, but the user gets one message covering both. The gap stays visible as
// N/A until the step is left, when the sanity check fills it in.
TEST(StepTwo, MissingBoundsGiveNotAvailableAndOneMessage)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    addTableWithoutBound(input, "v1");
    addTableWithoutBound(input, "v2");
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    ASSERT_EQ(w.ui.rowCount(), 4);
    EXPECT_EQ(w.ui.cell(w.rowOf("v1"), 1), "N/A");
    EXPECT_EQ(w.ui.cell(w.rowOf("v2"), 1), "N/A");
    EXPECT_EQ(w.ui.cell(w.rowOf("a"), 1), "1");
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0],
              "Unable to retrieve MaxRowID columns for some tables.\n\n"
              "You can manually set that values inside the list or a default 100000 value will be used.");
    // The message comes after the button was enabled.
    const auto& e = w.ui.events;
    EXPECT_LT(std::find(e.begin(), e.end(), "setEnabled NextStepButton=1"),
              std::find_if(e.begin(), e.end(), [](const std::string& s) { return s.rfind("showMessage", 0) == 0; }));

    // The check passes and writes the default into the N/A cells themselves, so the list shows the
    // values that will be used. A bound that was already valid, like the 1 of table a, is left as
    // it was.
    EXPECT_TRUE(w.window.SanityCheckStep2());
    EXPECT_EQ(w.ui.cell(w.rowOf("v1"), 1), "100000");
    EXPECT_EQ(w.ui.cell(w.rowOf("v2"), 1), "100000");
    EXPECT_EQ(w.ui.cell(w.rowOf("a"), 1), "1");
}

// Page 1's tree destroyed and no other page left: nothing in the file looks like a database page.
TEST(StepTwo, UnreadableTableListQuits)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    // The database header takes the first 100 bytes of page 1 and is kept, so the 3996 bytes after
    // it, which hold the schema tree, are what gets destroyed. Cutting the file to 4096 bytes then
    // removes the pages that held the tables' rows.
    overwriteBytes(input, 100, 4096 - 100, 0xFF);
    fs::resize_file(input, 4096);
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    w.toStep2();
    EXPECT_EQ(w.ui.rowCount(), 0);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0],
              "Database is severely corrupted and Ostrell is not able to retrieve tables.\n\n"
              "This is probably due to a failed write operation that resulted in a database header corruption. "
              "There is no way to recover this problem and application must Quit.");
    EXPECT_EQ(w.ui.quitCount, 1);
    EXPECT_FALSE(w.ui.isEnabled(Control::NextStepButton));
    // The output made in step 1 is not left behind empty.
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
}

// Page 1's tree destroyed, the tables' own pages intact: no declaration survives, yet every row is
// kept, nameless, in lost_and_found.
TEST(StepTwo, LostSchemaKeepsEveryRowInLostAndFound)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    // This is the same damage as in the previous test but without shortening the file, so the
    // table pages survive. That difference turns a forced quit into a recovery that can continue
    // with an empty table list.
    overwriteBytes(input, 100, 4096 - 100, 0xFF);
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    EXPECT_EQ(w.ui.rowCount(), 0);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].rfind("No table declaration survives in this file.", 0), 0u) << w.ui.messages[0];
    EXPECT_EQ(w.ui.quitCount, 0);
    EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));
    w.runToEnd();
    // The count is of the rows the user must look at: the three kept without their table's name.
    EXPECT_EQ(w.ui.messages.back(), "Database recovering completed with 3 errors.");
    // The x values of b come back as NULL because SQLite stores an INTEGER PRIMARY KEY as the row
    // id and leaves NULL in the record. quote() keeps those NULLs visible; joined directly with
    // ||, they would turn the whole entry into NULL and group_concat would skip it.
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(quote(c0) || ',' || quote(c1), ';') FROM "
                                            "(SELECT c0, c1 FROM lost_and_found ORDER BY source_page, cell)"),
              "NULL,'one';NULL,'seven';1,2");
}

// A file whose header's first bytes are gone: SQLite calls it no database, its pages are intact.
// Step 1 accepts it, step 2 lists its tables from the pages, step 3 brings back every row, the
// indexes, views and triggers and the settings the rest of the header still holds.
TEST(StepTwo, HeaderDamagedFileGoesThroughAllThreeStepsFromItsPages)
{
    TempDir dir;
    const fs::path healthy = dir.file("healthy.db");
    runSql(healthy,
           "PRAGMA page_size=1024; PRAGMA auto_vacuum=INCREMENTAL; PRAGMA user_version=7; PRAGMA application_id=4242;"
           "CREATE TABLE b(x INTEGER PRIMARY KEY AUTOINCREMENT, y TEXT, z REAL);"
           "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 700)"
           " INSERT INTO b SELECT i * 2, 'row ' || i, i / 8.0 FROM k;"
           "CREATE TABLE a(p, q);"
           "INSERT INTO a VALUES(1, X'00FF'), ('two', NULL), (3.5, 'three');"
           "CREATE TABLE w(k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
           "INSERT INTO w VALUES('one', 1), ('two', 2);"
           "CREATE INDEX b_y ON b(y);"
           "CREATE VIEW cheap AS SELECT x FROM b WHERE z < 2;"
           "CREATE TRIGGER a_log AFTER INSERT ON a BEGIN SELECT 1; END;");
    const fs::path input = dir.file("input.db");
    fs::copy_file(healthy, input);
    // The first 16 bytes are SQLite's signature string. The page size and the other settings start
    // right after it and stay readable.
    overwriteBytes(input, 0, 16, 'x');
    // The copy is taken after the damage, so comparing it at the end shows that the recovery did
    // not write to its input.
    const std::string before = readBytes(input);

    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2()) << (w.ui.messages.empty() ? "" : w.ui.messages.back());
    EXPECT_TRUE(w.window.FromPages());
    ASSERT_EQ(w.ui.rowCount(), 3);
    EXPECT_EQ(w.ui.rows[0], (std::vector<std::string>{"a", "3", "CREATE TABLE a(p, q)"}));
    EXPECT_EQ(w.ui.rows[1], (std::vector<std::string>{
                                "b", "1400", "CREATE TABLE b(x INTEGER PRIMARY KEY AUTOINCREMENT, y TEXT, z REAL)"}));
    EXPECT_EQ(w.ui.rows[2][0], "w");
    EXPECT_EQ(w.ui.rows[2][1], "N/A");  // no row ids
    EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));
    ASSERT_TRUE(w.window.SanityCheckStep2());
    w.runToEnd();

    EXPECT_EQ(readBytes(input), before);
    EXPECT_FALSE(w.window.DBIsUnrecoverable);
    EXPECT_EQ(w.window.errorCount, 0) << w.ui.text(Control::LogArea);
    const auto lines = w.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "The file header is damaged: page size 1024, " + std::to_string(before.size() / 1024)
                            + " pages and text encoding UTF-8 taken from the pages."),
              lines.end())
        << w.ui.text(Control::LogArea);
    // The 700 is the row count of b alone; a total including the three rows of a and the two of w
    // would be 705. Nothing is counted as copied because SQLite cannot open this input.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Rows: 0 copied, 700 added from pages."), lines.end());
    EXPECT_EQ(w.ui.messages.back().rfind("Database recovering completed in ", 0), 0u) << w.ui.messages.back();
    // The output is compared with the undamaged original, since the input itself can no longer be
    // queried.
    EXPECT_TRUE(sameDatabase(healthy, dir.file("out.db")));
    // AUTOINCREMENT takes new ids from above this stored value, so it has to survive along with
    // the rows.
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT seq FROM sqlite_sequence WHERE name='b';"), "1400");
}

// Step 2 from the pages: a table's bound is the highest row id on its last leaf; where that leaf is
// destroyed, the highest row id the rest of its tree holds.
TEST(StepTwo, BoundsFromThePagesWithTheLastLeafDestroyed)
{
    TempDir dir;
    const fs::path input = dir.file("input.db");
    // Builds the SQL for one table with even row ids from 2 to twice the count. The 20-character
    // values limit a 1024-byte leaf to about 50 rows at most, so big spreads over hundreds of
    // leaves and cut over a dozen or more.
    const auto rows = [](const char* table, int count) {
        return std::string("CREATE TABLE ") + table + "(v TEXT);"
               + "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < " + std::to_string(count)
               + ") INSERT INTO " + table + "(rowid, v) SELECT i * 2, printf('%020d', i) FROM k;";
    };
    runSql(input, std::string("PRAGMA page_size=1024;") + rows("big", 20000) + rows("cut", 600));
    // The last leaf of cut (its leaves' paths sort in tree order) and how many rows it holds.
    const std::string last = queryText(
        input,
        "SELECT pageno || ' ' || ncell FROM dbstat WHERE name='cut' AND pagetype='leaf' ORDER BY path DESC LIMIT 1");
    // The query returns the page number and cell count separated by a space. stoll stops at that
    // space for the first number, and the second is parsed from just after it.
    const int64_t page = std::stoll(last), cells = std::stoll(last.substr(last.find(' ') + 1));
    ASSERT_GT(cells, 0);
    overwritePage(input, page, 1024, 0);
    overwriteBytes(input, 0, 16, 'x');  // no database for SQLite: read from the pages

    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2()) << (w.ui.messages.empty() ? "" : w.ui.messages.back());
    EXPECT_TRUE(w.window.FromPages());
    ASSERT_EQ(w.ui.rowCount(), 2);
    EXPECT_EQ(w.ui.cell(w.rowOf("big"), 1), "40000");
    // If the lost leaf held 20 rows, ids 1162 to 1200 would be gone and the bound would be 2 *
    // (600 - 20) = 1160.
    EXPECT_EQ(w.ui.cell(w.rowOf("cut"), 1), std::to_string(2 * (600 - cells)));
    // Falling back to the surviving part of the tree still counts as having a bound, so there is
    // no message about missing ones.
    EXPECT_TRUE(w.ui.messages.empty());
}

// The arguments are row and column. Only the row decides the tint, and nullopt means that no
// colour is set for the cell.
TEST(StepTwo, EvenRowsAreTinted)
{
    EXPECT_EQ(MainWindow::TablesListbox_CellBackgroundPaint(0, 0), std::optional<uint32_t>(0xEDF3FE));
    EXPECT_EQ(MainWindow::TablesListbox_CellBackgroundPaint(1, 0), std::nullopt);
    EXPECT_EQ(MainWindow::TablesListbox_CellBackgroundPaint(2, 1), std::optional<uint32_t>(0xEDF3FE));
    EXPECT_EQ(MainWindow::TablesListbox_CellBackgroundPaint(3, 2), std::nullopt);
}

// Pairs the text typed into the bound column with the number SetUpPreRecover must make of it.
struct BoundCase {
    const char* cell;
    int64_t bound;
};

class PreRecoverBounds : public ::testing::TestWithParam<BoundCase> {};

// The list is filled by hand, without files or earlier steps. The second row is the same in each
// case and shows that an odd first cell does not disturb the row after it.
TEST_P(PreRecoverBounds, CellTextGivesBound)
{
    Wizard w;
    w.ui.addRow("t");
    w.ui.setCell(0, 1, GetParam().cell);
    w.ui.setCell(0, 2, "CREATE TABLE t(x)");
    w.ui.addRow("u");
    w.ui.setCell(0 + 1, 1, "5");
    w.window.SetUpPreRecover();
    // count ends up as the last row index, not the number of rows, so two rows give 1. The names,
    // svalues and rvalues vectors run parallel and hold one entry per row; a declaration cell that
    // was never set gives an empty string.
    EXPECT_EQ(w.window.count, 1);
    EXPECT_EQ(w.window.names, (std::vector<std::string>{"t", "u"}));
    EXPECT_EQ(w.window.svalues, (std::vector<std::string>{"CREATE TABLE t(x)", ""}));
    ASSERT_EQ(w.window.rvalues.size(), 2u);
    EXPECT_EQ(w.window.rvalues[0], GetParam().bound);
    EXPECT_EQ(w.window.rvalues[1], 5);
}

// The leading number is read after optional blanks and a sign, the fraction is cut off and
// trailing text is ignored, so " +42x" gives 42 and "12.9" gives 12. A result of zero takes the
// default, which covers "letters" and also "-0.7". Negative values are kept, and values out of
// range are clamped to the 64-bit limits.
INSTANTIATE_TEST_SUITE_P(Cells, PreRecoverBounds,
                         ::testing::Values(BoundCase{"N/A", 100000}, BoundCase{"0", 100000}, BoundCase{"", 100000},
                                           BoundCase{"250", 250}, BoundCase{"12.9", 12}, BoundCase{"-1", -1},
                                           BoundCase{"letters", 100000}, BoundCase{" +42x", 42},
                                           BoundCase{"-0.7", 100000}, BoundCase{"99999999999999999999", INT64_MAX},
                                           BoundCase{"-99999999999999999999", INT64_MIN}));

TEST(Helpers, SecondsUseTheMask)
{
    // The mask has two decimals and no zero before the point for values below one, so 0 becomes
    // ".00". Rounding may carry into the whole part, as in 12345678.999. The value 2.005001 lies
    // clearly above the midpoint, whereas 2.005 has no exact binary form and could round either
    // way.
    const std::pair<double, const char*> cases[] = {
        {0.5, ".50"}, {75, "75.00"}, {0, ".00"}, {1.234, "1.23"}, {2.005001, "2.01"}, {12345678.999, "12345679.00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MainWindow::FormatSeconds(seconds), text) << seconds;
}

// A name without any separator comes back whole.
TEST(Helpers, FileNameIsTheLastPathComponent)
{
    EXPECT_EQ(MainWindow::FileName("/home/me/data/shop.sqlite"), "shop.sqlite");
    EXPECT_EQ(MainWindow::FileName("shop.db"), "shop.db");
}

}  // namespace
}  // namespace ostrell::test
