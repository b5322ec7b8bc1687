#include "wizard/qt/ResultsView.h"

#include "engine/Cursor.h"
#include "engine/Database.h"
#include "engine/recovery/RecoveryRun.h"
#include "reporting/WindowPlacement.h"
#include "wizard/qt/ResultsChart.h"
#include "wizard/qt/TableRowsModel.h"
#include "wizard/qt/WizardDialogs.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace ostrell::qt {
namespace {

constexpr QSize kDesignSize(720, 600);
// The line height of the dialog font kDesignSize is made for: a larger font gets a larger window,
// so that the rows below the bars keep their room.
constexpr int kDesignLineHeight = 15;
constexpr QSize kLeastSize(480, 360);
// A column is at most this many average characters wide; longer values are elided.
constexpr int kWidestColumnCharacters = 32;
// The bars shown without scrolling, at most and at least (when there are that many).
constexpr int kChartRowsShown = 5;
// The share of the window's height the bars may take, so that the rows below keep theirs.
constexpr double kChartShare = 1.0 / 3;
// The rows of a table a window shows before the chart gets more than one bar.
constexpr int kRowsShown = 8;

std::function<bool(const QString&)>& ProgramProbe()
{
    static std::function<bool(const QString&)> probe = &ResultsView::DesktopHasProgramFor;
    return probe;
}

std::function<bool(const QString&)>& ProgramOpener()
{
    static std::function<bool(const QString&)> opener = [](const QString& file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    return opener;
}

// The account in a sentence or two, above the bars.
QString Overview(const std::vector<ResultRow>& rows)
{
    std::int64_t back = 0, lost = 0, kept = 0, tables = 0, pages = 0;
    QString keptIn;
    for (const ResultRow& row : rows) {
        if (row.kept > 0) {
            kept += row.kept;
            keptIn = row.name;
            continue;
        }
        ++tables;
        back += row.back;
        lost += row.lost;
        pages += row.unreadablePages;
    }
    QString text = GroupedCount(back) + QStringLiteral(" rows came back into their ") + GroupedCount(tables)
                   + (tables == 1 ? QStringLiteral(" table") : QStringLiteral(" tables"));
    if (lost > 0)
        text += QStringLiteral("; ") + GroupedCount(lost) + QStringLiteral(" rows were lost");
    if (pages > 0) {
        text += (lost > 0 ? QStringLiteral(", and so were") : QStringLiteral("; lost were"))
                + QStringLiteral(" the rows of ") + GroupedCount(pages)
                + (pages == 1 ? QStringLiteral(" unreadable page") : QStringLiteral(" unreadable pages"));
    }
    text += lost > 0 || pages > 0 ? QStringLiteral(".") : QStringLiteral("; no row was lost.");
    if (kept > 0) {
        text += QStringLiteral(" ") + GroupedCount(kept) + QStringLiteral(" rows are kept in ") + keptIn
                + QStringLiteral(": they were read from pages that no table reaches any more, and which table "
                                 "they belong to is not known.");
    }
    return text;
}

}  // namespace

void ResultsView::setProgramProbe(std::function<bool(const QString&)> probe)
{
    ProgramProbe() = probe ? std::move(probe) : &ResultsView::DesktopHasProgramFor;
}

void ResultsView::setProgramOpener(std::function<bool(const QString&)> opener)
{
    ProgramOpener() = opener ? std::move(opener)
                             : [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
}

bool ResultsView::DesktopHasProgramFor(const QString& file)
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // The desktop keeps its choice per type of file; xdg-mime answers with the program's entry.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return false;
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
#else
    (void)file;
    return true;  // the desktop itself says so when nothing is set
#endif
}

ResultsView::ResultsView(const recovery::RunAccount& account, std::function<std::unique_ptr<Database>()> openOutput,
                         const QString& outputPath, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint),
      mOutputPath(outputPath)
{
    setObjectName(QStringLiteral("ResultsView"));
    setWindowTitle(QStringLiteral("Ostrell: Results"));
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("What came back, table by table"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    std::vector<ResultRow> rows = ResultRows(account);
    auto* overview = new QLabel(Overview(rows), this);
    overview->setObjectName(QStringLiteral("Overview"));
    overview->setWordWrap(true);
    layout->addWidget(overview);

    mChart = new ResultsChart(std::move(rows));
    mChartArea = new QScrollArea(this);
    mChartArea->setObjectName(QStringLiteral("ChartArea"));
    mChartArea->setWidget(mChart);
    mChartArea->setWidgetResizable(true);
    mChartArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mChartArea->setMinimumHeight(mChart->heightFor(1) + 2 * mChartArea->frameWidth());
    layout->addWidget(mChartArea, 0);

    auto* browse = new QLabel(QStringLiteral("Rows of the new database (only looked at, never changed):"), this);
    browse->setFont(bold);
    browse->setWordWrap(true);
    layout->addWidget(browse);
    auto* chooseRow = new QHBoxLayout;
    mTables = new QComboBox(this);
    mTables->setObjectName(QStringLiteral("TableChooser"));
    mTables->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mTables->setMinimumContentsLength(16);
    // The list as wide as its longest name allows, a name cut in its middle where it is longer.
    mTables->view()->setTextElideMode(Qt::ElideMiddle);
    chooseRow->addWidget(mTables, 1);
    mFilter = new QLineEdit(this);
    mFilter->setObjectName(QStringLiteral("RowFilter"));
    mFilter->setPlaceholderText(QStringLiteral("Show rows holding..."));
    mFilter->setClearButtonEnabled(true);
    chooseRow->addWidget(mFilter, 1);
    layout->addLayout(chooseRow);

    mRows = new QTableView(this);
    mRows->setObjectName(QStringLiteral("RowsView"));
    mRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mRows->setSelectionBehavior(QAbstractItemView::SelectItems);
    mRows->setWordWrap(false);
    mRows->setTextElideMode(Qt::ElideRight);
    mRows->setAlternatingRowColors(true);
    mRows->verticalHeader()->hide();  // the row id, where there is one, is the first column
    mRows->verticalHeader()->setDefaultSectionSize(mRows->fontMetrics().height() + 6);
    mRows->horizontalHeader()->setDefaultSectionSize(140);
    mRows->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
    layout->addWidget(mRows, 1);
    // The count of rows beside the buttons: a line less above them leaves room for more rows.
    auto* bottom = new QHBoxLayout;
    mRowsLabel = new QLabel(this);
    mRowsLabel->setObjectName(QStringLiteral("RowsLabel"));
    mRowsLabel->setWordWrap(true);
    bottom->addWidget(mRowsLabel, 1);
    layout->addLayout(bottom);

    auto* buttons = new QDialogButtonBox(this);
    mOpen = buttons->addButton(QStringLiteral("Open in Database Program"), QDialogButtonBox::ActionRole);
    mOpen->setObjectName(QStringLiteral("OpenButton"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    bottom->addWidget(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(mOpen, &QPushButton::clicked, this, [this] { OpenInProgram(); });
    const bool hasProgram = !mOutputPath.isEmpty() && ProgramProbe()(mOutputPath);
    mOpen->setEnabled(hasProgram);
    mOpen->setToolTip(hasProgram ? QStringLiteral("Opens the new database in the program the desktop uses for it")
                                 : QStringLiteral("No program is set on this desktop to open database files"));

    mOutput = openOutput ? openOutput() : nullptr;
    if (mOutput) {
        mModel = std::make_unique<TableRowsModel>(*mOutput);
        mRows->setModel(mModel.get());
        if (auto names = mOutput->select(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                "ORDER BY name")) {
            for (; !names->atEnd(); names->next()) {
                const QString name = QString::fromStdString(names->columnText(0));
                mTables->addItem(name);
                mTables->setItemData(mTables->count() - 1, name, Qt::ToolTipRole);
            }
        }
        const int widest =
            mTables->view()->sizeHintForColumn(0) + mTables->view()->verticalScrollBar()->sizeHint().width();
        mTables->view()->setMinimumWidth(std::min(widest, mTables->screen()->availableGeometry().width() / 2));
        connect(mTables, &QComboBox::currentIndexChanged, this, [this] { ShowChosenTable(); });
        // Filtering waits for a pause in the typing: each filter reads the table anew.
        auto* typing = new QTimer(this);
        typing->setSingleShot(true);
        typing->setInterval(250);
        connect(mFilter, &QLineEdit::textChanged, typing, qOverload<>(&QTimer::start));
        connect(typing, &QTimer::timeout, this, [this] { ShowChosenTable(); });
        connect(mModel.get(), &QAbstractItemModel::rowsInserted, this, [this] { ShowChosenTable(); });
        ShowChosenTable();
    } else {
        mTables->setEnabled(false);
        mFilter->setEnabled(false);
        mRowsLabel->setText(QStringLiteral("The new database cannot be read here."));
    }
    const double grow = std::max(1.0, static_cast<double>(fontMetrics().height()) / kDesignLineHeight);
    FitChart();
    placement::PlaceOnScreen(this, kDesignSize * grow, kLeastSize);
}

ResultsView::~ResultsView()
{
    // The model's statement goes before its connection.
    mRows->setModel(nullptr);
    mModel.reset();
    mOutput.reset();
}

bool ResultsView::showTable(const QString& name)
{
    const int index = mTables->findText(name);
    if (index < 0)
        return false;
    mTables->setCurrentIndex(index);
    ShowChosenTable();
    return true;
}

void ResultsView::ShowChosenTable()
{
    if (!mModel)
        return;
    const QString table = mTables->currentText();
    const QString filter = mFilter->text();
    // rowsInserted comes here too: only the words change then.
    if (sender() != mModel.get() && !table.isEmpty()) {
        mModel->setTable(table, filter);
        SizeColumns();
    }
    if (table.isEmpty()) {
        mRowsLabel->setText(QStringLiteral("The new database holds no table."));
    } else if (!mModel->error().isEmpty()) {
        mRowsLabel->setText(QStringLiteral("Table ") + table + QStringLiteral(" cannot be read: ") + mModel->error());
    } else {
        const QString rows = GroupedCount(mModel->rowCount())
                             + (mModel->rowCount() == 1 ? QStringLiteral(" row") : QStringLiteral(" rows"));
        const QString which = filter.isEmpty() ? QString() : QStringLiteral(" holding \"") + filter + u'"';
        mRowsLabel->setText(mModel->complete() ? rows + which + QStringLiteral(".")
                                               : rows + which + QStringLiteral(" so far; more as you scroll."));
    }
}

void ResultsView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitChart();
}

void ResultsView::FitChart()
{
    // As many whole bars as fit in its share of the window, up to a few: a bar cut in half reads
    // as unfinished, and the rows below get the room the chart does not need. In a short window
    // (a large font, a small screen) one bar more must leave room for a useful number of rows.
    const int bars = std::min(static_cast<int>(mChart->rows().size()), kChartRowsShown);
    const int others = height() - mChartArea->height() - mRows->height();
    const int rowsRoom = mRows->horizontalHeader()->sizeHint().height()
                         + mRows->verticalHeader()->defaultSectionSize() * kRowsShown + 2 * mRows->frameWidth();
    const auto fits = [&](int shown) {
        const int chart = mChart->heightFor(shown) + 2 * mChartArea->frameWidth();
        return chart <= height() * kChartShare && others + chart + rowsRoom <= height();
    };
    int shown = 1;
    while (shown < bars && fits(shown + 1))
        ++shown;
    mChartArea->setMaximumHeight(mChart->heightFor(shown) + 2 * mChartArea->frameWidth());
}

void ResultsView::SizeColumns()
{
    // Each column as wide as its name and its first rows need, within reason, with room around the
    // text; what is longer is elided, and shows whole in its tooltip.
    const int widest = mRows->fontMetrics().averageCharWidth() * kWidestColumnCharacters;
    const int padding = mRows->fontMetrics().averageCharWidth() * 2;
    mRows->resizeColumnsToContents();
    for (int column = 0; column < mModel->columnCount(); ++column)
        mRows->setColumnWidth(column, std::min(mRows->columnWidth(column) + padding, widest));
}

void ResultsView::OpenInProgram()
{
    if (!ProgramOpener()(mOutputPath)) {
        WizardDialogs::ShowMessage(this,
                                   QStringLiteral("No program could open ") + mOutputPath
                                       + QStringLiteral(".\n\nPlease open it in a program for SQLite databases."));
    }
}

}  // namespace ostrell::qt
