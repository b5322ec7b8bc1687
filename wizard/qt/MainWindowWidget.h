// MainWindowWidget: the wizard's window in Qt. It builds every control at its place, implements
// WizardControls for the wizard's logic (MainWindow, which it owns) and forwards the buttons'
// presses to it. The recovery runs on a worker QThread; the worker reaches the controls only
// through the thread-safe setters, which queue their work onto the user-interface thread.
#pragma once

#include "wizard/MainWindow.h"
#include "wizard/WizardControls.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QThread;

namespace ostrell::qt {

class HeaderListBox;
class ResultsView;

class MainWindowWidget : public QMainWindow, public WizardControls {
    Q_OBJECT

public:
    // The one shared window, made and shown on first use. `menuBar` (may be null) is given to the
    // window when this call makes it; later calls ignore it.
    static MainWindowWidget* instance(QMenuBar* menuBar = nullptr);

    // A window of its own (tests make several); not shown yet.
    explicit MainWindowWidget(QMenuBar* menuBar = nullptr);
    ~MainWindowWidget() override;

    MainWindow& logic() { return *mLogic; }
    // The widget that stands for a control.
    QWidget* widget(Control c) const;
    QTableWidget* tablesListbox() const { return mTablesListbox; }
    HeaderListBox* tablesListboxHeader() const { return mTablesListboxHeader; }
    // A menu bar item by its identifier ("FileQuit", "EditCopy", ...); nullptr without a menu bar.
    QAction* menuItem(const QString& identifier) const;
    // The results view of the run, made by the first press of ResultsButton; null before.
    ResultsView* resultsView() const;
    // True while the recovery worker is running.
    bool workerRunning() const;
    // Blocks until the worker (if any) has finished.
    void waitForWorker();

    // ---- seam for pictures of a run in progress ----
    // From now on the worker may post `posts` more values to the controls; at the next one it
    // waits until releaseWorker is called. Never used by the program itself.
    void holdWorkerAfter(int posts);
    // At its next progress report (in the middle of a table's rows) the worker waits until
    // releaseWorker is called. Never used by the program itself.
    void holdWorkerAtNextProgress();
    // True while the worker waits at such a hold.
    bool workerHeld() const;
    void releaseWorker();

    // ---- WizardControls ----
    std::string text(Control c) const override;
    void setText(Control c, const std::string& text) override;
    void setVisible(Control c, bool visible) override;
    void setEnabled(Control c, bool enabled) override;
    bool isEnabled(Control c) const override;
    void setValue(Control c, int value) override;
    void refresh(Control c) override;
    int selectedPage() const override;
    void selectPage(int page) override;
    void removeAllRows() override;
    int rowCount() const override;
    void addRow(const std::string& column0) override;
    std::string cell(int row, int column) const override;
    void setCell(int row, int column, const std::string& text) override;
    void showMessage(const std::string& text) override;
    bool askQuestion(const std::string& text, const std::string& yes, const std::string& no) override;
    std::optional<std::string> askOpenFile(const std::string& title) override;
    std::optional<std::string> askSaveFile(const std::string& title, const std::string& suggestedName,
                                           const std::string& startFolder) override;
    void quit() override;
    void startWorker(std::function<void()> run) override;
    void runLater(int milliseconds, std::function<void()> fn) override;
    void postText(Control c, const std::string& text) override;
    void postAppendText(Control c, const std::string& text) override;
    void postVisible(Control c, bool visible) override;
    void postValue(Control c, int value) override;
    void postProgress(const std::string& table, int64_t rowid, int64_t bound) override;

    using QMainWindow::isEnabled;
    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;

signals:
    // The logic asked the application to end (emitted before the application is told to quit).
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // How a control follows the window when it is larger than its design size.
    enum class Edges { Grow, Widen, Move, MoveDownAndWiden };
    struct Follower {
        QWidget* control;
        QRect design;  // its place at the design size
        Edges edges;
    };
    void FollowsEdges(QWidget* control, QRect design, Edges edges);
    void FollowEdges(QSize clientSize);
    void ShowResults();
    void BuildControls();
    void Register(Control c, QWidget* w);
    // Called by every post: the worker's stop for holdWorkerAfter.
    void WorkerCheckpoint();

    std::unique_ptr<MainWindow> mLogic;
    std::array<QWidget*, kControlCount> mControls{};
    std::vector<Follower> mFollowers;
    QPointer<ResultsView> mResults;
    QStackedWidget* mPagePanels = nullptr;
    QTableWidget* mTablesListbox = nullptr;
    HeaderListBox* mTablesListboxHeader = nullptr;
    QPlainTextEdit* mLogArea = nullptr;
    QThread* mWorker = nullptr;
    bool mOpened = false;
    // holdWorkerAfter: posts left before the hold; negative when there is none.
    std::atomic<int> mPostsBeforeHold{-1};
    mutable std::mutex mHoldMutex;
    std::condition_variable mHoldReleased;
    bool mHeld = false;
    bool mHoldAtProgress = false;  // guarded by mHoldMutex
};

}  // namespace ostrell::qt
