// A whole recovery through the wizard's logic with controls that only record, for the corpus tests.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TestDatabases.h"
#include "wizard/MainWindow.h"
#include "wizard/WizardControls.h"

namespace ostrell::corpus {

namespace fs = std::filesystem;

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
    void setCell(int row, int column, const std::string& text) override
    {
        rows.at(size_t(row)).at(size_t(column)) = text;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> askOpenFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askSaveFile(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void quit() override {}
    void startWorker(std::function<void()> run) override { run(); }
    void runLater(int, std::function<void()> fn) override { fn(); }
    void postText(Control c, const std::string& text) override
    {
        std::lock_guard lock(mMutex);
        (c == Control::LogArea ? log : errLabel) = text;
    }
    void postAppendText(Control, const std::string& text) override
    {
        std::lock_guard lock(mMutex);
        log += text;
    }
    void postVisible(Control, bool) override {}

private:
    std::mutex mMutex;
};

using TempFolder = ostrell::test::TempDir;

inline void RunSql(const fs::path& file, const std::string& sql)
{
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
    void Recover(const fs::path& input, const fs::path& output)
    {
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

}  // namespace ostrell::corpus
