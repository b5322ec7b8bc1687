// Step 2 on an input without a table to recover.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestDatabases.h"
#include "WizardHarness.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// An input without a table to recover says so at step 2 and goes back to step 1 for another
// input; the output made in step 1 is not left behind, and the input is untouched.
TEST(StepTwo, InputWithoutTablesGoesBackToStepOne)
{
    struct Case {
        const char* name;
        const char* sql;  // nullptr: a file of zero bytes
    };
    const Case cases[] = {
        {"zero.db", nullptr},
        {"fresh.db", "PRAGMA user_version = 7;"},
        // A name starting with "sqlite_" in any letter case is not a user table.
        {"views.db", "PRAGMA writable_schema=ON; CREATE TABLE SQLite_Like(x); PRAGMA writable_schema=OFF;"
                     "CREATE VIEW v AS SELECT 1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path input = dir.file(c.name);
        if (c.sql)
            runSql(input, c.sql);
        else
            std::ofstream(input, std::ios::binary).flush();
        const std::string before = readBytes(input);
        Wizard w;
        w.chooseFiles(input, dir.file("out.db"));
        EXPECT_FALSE(w.toStep2());
        ASSERT_EQ(w.ui.messages.size(), 1u);
        EXPECT_EQ(w.ui.messages[0], std::string("Database file ") + c.name
                                        + " holds no tables to recover.\n\n"
                                          "Please choose another database file.");
        EXPECT_EQ(w.ui.page, 0);
        EXPECT_EQ(w.ui.text(Control::StepLabel1), "Step 1/3:");
        EXPECT_EQ(w.ui.text(Control::StepLabel2), "select databases...");
        EXPECT_EQ(w.ui.values[Control::StepBar], 33);
        EXPECT_EQ(w.ui.text(Control::Step1_InputPath), "No database selected...");
        EXPECT_FALSE(w.ui.isEnabled(Control::NextStepButton));
        EXPECT_EQ(w.ui.quitCount, 0);
        EXPECT_FALSE(fs::exists(dir.file("out.db")));
        EXPECT_EQ(readBytes(input), before);

        // The way on: another input, the same output.
        const fs::path other = dir.file("other.db");
        runSql(other, "CREATE TABLE t(x); INSERT INTO t VALUES(1);");
        w.ui.openFileAnswers.push_back(other.string());
        w.window.Step1_SelectButton_Action();
        EXPECT_TRUE(w.ui.isEnabled(Control::NextStepButton));
        ASSERT_TRUE(w.toStep2());
        EXPECT_EQ(w.ui.rowCount(), 1);
    }
}

}  // namespace
}  // namespace ostrell::test
