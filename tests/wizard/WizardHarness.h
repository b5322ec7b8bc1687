// A MainWindow on a FakeControls, with the few moves every wizard test makes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeControls.h"
#include "engine/Database.h"
#include "wizard/MainWindow.h"

namespace ostrell::test {

struct Wizard {
    FakeControls ui;
    MainWindow window{ui};

    Wizard() { window.Event_Open(); }

    // Answers both file dialogs and types the key, as the user does on step 1.
    void chooseFiles(const std::filesystem::path& input, const std::filesystem::path& output,
                     const std::string& key = "")
    {
        ui.openFileAnswers.push_back(input.string());
        window.Step1_SelectButton_Action();
        ui.saveFileAnswers.push_back(output.string());
        window.Step1_CreateButton_Action();
        ui.texts[Control::Step1_DatabaseKeyField] = key;
    }

    // Presses the button on step 1; true when the wizard reached step 2.
    bool toStep2()
    {
        window.NextStepButton_Action();
        return ui.page == 1;
    }

    // Presses the button on step 2 and lets the run go to its end, deferred calls included.
    void runToEnd()
    {
        window.NextStepButton_Action();
        ASSERT_EQ(ui.page, 2);
        ui.finishRun();
        EXPECT_EQ(ui.wrongThreadCalls(), std::vector<std::string>{}) << "the worker touched controls directly";
    }

    // The whole wizard: files, step 1, step 2 unchanged, the run.
    void recover(const std::filesystem::path& input, const std::filesystem::path& output)
    {
        chooseFiles(input, output);
        ASSERT_TRUE(toStep2()) << (ui.messages.empty() ? "" : ui.messages.back());
        runToEnd();
    }

    // Row of TablesListbox holding table `name`; -1 when none.
    int rowOf(const std::string& name) const
    {
        for (int row = 0; row < ui.rowCount(); ++row) {
            if (ui.rows[row][0] == name)
                return row;
        }
        return -1;
    }

    // LogArea's text split at line ends; the empty piece after the last line end is dropped.
    std::vector<std::string> logLines() const
    {
        std::vector<std::string> lines;
        const std::string log = ui.text(Control::LogArea);
        size_t start = 0;
        for (size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(log.substr(start, end - start));
        }
        if (start < log.size())
            lines.push_back(log.substr(start));
        return lines;
    }
};

}  // namespace ostrell::test
