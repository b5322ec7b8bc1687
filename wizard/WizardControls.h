// WizardControls: the seam between the wizard's logic (MainWindow) and a front-end.
//
// MainWindow never touches a widget. It reads and changes the window's controls only through
// this interface of named operations on named controls, so the same logic runs in the Qt
// window, in the console front-end and in tests under a recording fake.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ostrell {

// Every control of the main window that the logic addresses, by its name.
enum class Control {
    StepLabel1,
    StepLabel2,
    StepBar,
    ErrCanvas,
    ErrLabel,
    RecoveringLabel,
    RecoveringProgress,
    RecoveringLabel2,
    NextStepButton,
    PagePanels,
    Step1_Label1,
    Step1_GroupBox,
    Step1_InputPath,
    Step1_SelectButton,
    Step1_OutputPath,
    Step1_CreateButton,
    Step1_Label2,
    Step1_DatabaseKeyField,
    Step2_Label1,
    TablesListboxHeader,
    TablesListbox,
    NoteLabel,
    LogArea,
    SaveLogButton,       // step 3, shown once a run has ended
    ResultsButton,       // step 3, shown once a run has ended with an output to look at
    RecoveringTimeLeft,  // under the run's progress bar: the time the run still needs
};

// The number of controls above, for tables indexed by Control.
inline constexpr int kControlCount = static_cast<int>(Control::RecoveringTimeLeft) + 1;

// RecoveringProgress counts the run in thousandths of the whole.
inline constexpr int kProgressScale = 1000;

// The control's name as the window calls it ("StepLabel1", ...); "" for a value outside the enum.
const char* controlName(Control c);

// Operations are grouped by the thread that may call them. Unless marked otherwise an operation
// belongs to the user-interface thread, which is the thread that calls MainWindow's handlers.
class WizardControls {
public:
    virtual ~WizardControls() = default;

    // --- user-interface thread only ---

    // Caption of a button, text of a label, field or text area.
    virtual std::string text(Control c) const = 0;
    virtual void setText(Control c, const std::string& text) = 0;
    virtual void setVisible(Control c, bool visible) = 0;
    virtual void setEnabled(Control c, bool enabled) = 0;
    virtual bool isEnabled(Control c) const = 0;
    // Value of a progress bar (StepBar: 0 to 100).
    virtual void setValue(Control c, int value) = 0;
    // Redraw the control now, before control returns to the event loop.
    virtual void refresh(Control c) = 0;
    // Page of PagePanels, from 0 (step 1) to 2 (step 3).
    virtual int selectedPage() const = 0;
    virtual void selectPage(int page) = 0;

    // TablesListbox: three columns: 0 table name, 1 bound as text (editable by the user),
    // 2 the CREATE statement (hidden). Rows and columns count from 0.
    virtual void removeAllRows() = 0;
    virtual int rowCount() const = 0;
    // Appends a row with column0 in column 0 and empty texts in the other columns.
    virtual void addRow(const std::string& column0) = 0;
    virtual std::string cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, const std::string& text) = 0;

    // Modal dialogs: each returns when the user has answered it.
    // A message box with one dismiss button.
    virtual void showMessage(const std::string& text) = 0;
    // A question with two buttons; true when the user chose `yes`, false for `no` or a dismissal.
    virtual bool askQuestion(const std::string& text, const std::string& yes, const std::string& no) = 0;
    // Open-file dialog; the chosen file's full native path, or nullopt when cancelled. A front-end
    // with dialogs opens it where the user last chose a file in it.
    virtual std::optional<std::string> askOpenFile(const std::string& title) = 0;
    // Save-file dialog offering suggestedName in startFolder (the front-end's choice when empty);
    // nothing is created. nullopt when cancelled.
    virtual std::optional<std::string> askSaveFile(const std::string& title, const std::string& suggestedName,
                                                   const std::string& startFolder) = 0;
    // Ends the application once the current handler has returned.
    virtual void quit() = 0;

    // --- threads ---

    // Starts the recovery worker (RecoveringThread) running `run` on a thread of its own and
    // returns at once. The implementation owns the thread and must not let the MainWindow that
    // asked for it be destroyed while `run` is still running.
    virtual void startWorker(std::function<void()> run) = 0;
    // Any thread: calls `fn` on the user-interface thread once `milliseconds` have passed. Calls
    // are made in the order they were asked for; everything the asking thread did before asking
    // is visible to `fn`.
    virtual void runLater(int milliseconds, std::function<void()> fn) = 0;

    // Thread-safe setters: callable from the worker; the value is applied on the user-interface
    // thread, in the order the calls were made.
    // Replaces the text of a text area or label.
    virtual void postText(Control c, const std::string& text) = 0;
    // Appends to the text of a text area; what the user sees equals one postText of the whole
    // text, at a cost proportional to the appended text only.
    virtual void postAppendText(Control c, const std::string& text) = 0;
    virtual void postVisible(Control c, bool visible) = 0;
    // Value of a progress bar (RecoveringProgress: 0 to kProgressScale).
    virtual void postValue(Control c, int value) = 0;

    // Worker thread: the run is at row id `rowid` of `bound` in the table `table`. Called now and
    // then during long tables so that a front-end may show a progress line; it changes no control
    // and may be ignored (the default does nothing). Must return quickly.
    virtual void postProgress(const std::string& table, int64_t rowid, int64_t bound)
    {
        (void)table;
        (void)rowid;
        (void)bound;
    }
};

}  // namespace ostrell
