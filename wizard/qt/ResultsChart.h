// ResultsChart: what a run brought back and what it lost, table by table, drawn as one bar per
// table. User-interface thread only.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

namespace ostrell::recovery {
struct RunAccount;
}

namespace ostrell::qt {

// One bar of the chart.
struct ResultRow {
    QString name;
    std::int64_t back = 0;             // rows in their table
    std::int64_t lost = 0;             // rows that could not be read or that the output refused
    std::int64_t unreadablePages = 0;  // pages whose rows could not be counted and did not come back
    std::int64_t kept = 0;             // rows kept aside (lost_and_found): read, of no proven table
    bool notCreated = false;           // the table could not be made: nothing of it came back
    bool stopped = false;              // the run was stopped inside it

    // The row's words beside its bar ("1,204 back, 71 lost").
    QString summary() const;
};

// A count as the account words it, thousands grouped ("2,929").
QString GroupedCount(std::int64_t n);

// The chart's rows for a run's account: its tables in the run's order, then the rows kept aside.
std::vector<ResultRow> ResultRows(const recovery::RunAccount& account);

class ResultsChart : public QWidget {
public:
    explicit ResultsChart(std::vector<ResultRow> rows, QWidget* parent = nullptr);
    const std::vector<ResultRow>& rows() const { return mRows; }
    // Where the bar of row `index` is drawn.
    QRect barRect(int index) const;
    // The height that shows the first `bars` bars whole, and nothing of the next.
    int heightFor(int bars) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

    // Colours of the bars' parts.
    static QColor backColour() { return QColor(0x4C, 0xA0, 0x5A); }
    static QColor lostColour() { return QColor(0xC4, 0x00, 0x00); }
    static QColor keptColour() { return QColor(0xE0, 0x9A, 0x1F); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int rowHeight() const;
    std::vector<ResultRow> mRows;
};

}  // namespace ostrell::qt
