// ResultsView: the window that shows, after a run, what came back and what was lost per table
// (drawn as bars), and lets the user look at the rows of any table of the output, the rows kept
// aside included, without changing them. A button opens the output in the desktop's program for
// database files where one is set. User-interface thread only.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableView;

namespace ostrell {
class Database;
}
namespace ostrell::recovery {
struct RunAccount;
}

namespace ostrell::qt {

class ResultsChart;
class TableRowsModel;

class ResultsView : public QDialog {
    Q_OBJECT

public:
    // `openOutput` gives a connection that only reads the output (null when it cannot be read);
    // `outputPath` is the output file, for the desktop's program.
    ResultsView(const recovery::RunAccount& account, std::function<std::unique_ptr<Database>()> openOutput,
                const QString& outputPath, QWidget* parent = nullptr);
    ~ResultsView() override;

    ResultsChart* chart() const { return mChart; }
    QComboBox* tableChooser() const { return mTables; }
    QLineEdit* filterField() const { return mFilter; }
    QTableView* rowsView() const { return mRows; }
    QLabel* rowsLabel() const { return mRowsLabel; }
    QPushButton* openButton() const { return mOpen; }
    TableRowsModel* rowsModel() const { return mModel.get(); }
    // Shows table `name` of the output; false when the output has none of that name.
    bool showTable(const QString& name);

    // ---- seams ----
    // Whether the desktop has a program for `file`; by default asked of the desktop's own
    // registry of programs. Tests replace it.
    static void setProgramProbe(std::function<bool(const QString& file)> probe);
    // Opens `file` in that program; by default through the desktop. Tests replace it.
    static void setProgramOpener(std::function<bool(const QString& file)> opener);
    // The desktop's answer itself (no seam): whether some program is set to open `file`.
    static bool DesktopHasProgramFor(const QString& file);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowChosenTable();
    void SizeColumns();
    void FitChart();
    void OpenInProgram();

    std::unique_ptr<Database> mOutput;
    std::unique_ptr<TableRowsModel> mModel;
    QString mOutputPath;
    ResultsChart* mChart = nullptr;
    QScrollArea* mChartArea = nullptr;
    QComboBox* mTables = nullptr;
    QLineEdit* mFilter = nullptr;
    QTableView* mRows = nullptr;
    QLabel* mRowsLabel = nullptr;
    QPushButton* mOpen = nullptr;
};

}  // namespace ostrell::qt
