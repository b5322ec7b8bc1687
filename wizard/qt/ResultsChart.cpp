#include "wizard/qt/ResultsChart.h"

#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunText.h"

#include <QPainter>

#include <algorithm>

namespace ostrell::qt {
namespace {

constexpr int kMargin = 8;
constexpr int kBarHeight = 10;
// The red end of a bar whose table lost rows that could not be counted.
constexpr int kUncountedLossWidth = 8;

}  // namespace

QString GroupedCount(std::int64_t n) { return QString::fromStdString(recovery::GroupedNumber(n)); }

QString ResultRow::summary() const
{
    if (notCreated)
        return QStringLiteral("not created: nothing came back");
    QStringList parts;
    if (kept > 0)
        parts << GroupedCount(kept) + QStringLiteral(" rows kept here, of no known table");
    else
        parts << GroupedCount(back) + QStringLiteral(" back");
    if (lost > 0)
        parts << GroupedCount(lost) + QStringLiteral(" lost");
    if (unreadablePages > 0) {
        parts << QStringLiteral("the rows of ") + GroupedCount(unreadablePages)
                     + (unreadablePages == 1 ? QStringLiteral(" unreadable page") : QStringLiteral(" unreadable pages"))
                     + QStringLiteral(" lost");
    }
    if (stopped)
        parts << QStringLiteral("stopped before its end");
    return parts.join(QStringLiteral(", "));
}

std::vector<ResultRow> ResultRows(const recovery::RunAccount& account)
{
    std::vector<ResultRow> rows;
    for (const recovery::TableAccount& table : account.tables) {
        ResultRow row;
        row.name = QString::fromStdString(table.name);
        row.back = table.recovered();
        row.lost = table.unreadableRows + table.refused;
        // Pages whose rows are not counted in `lost`: not the leaves counted from their cell counts,
        // nor pages proven to have held nothing that did not come back.
        row.unreadablePages = table.pagesExplained ? 0 : table.pagesOfUnknownRows;
        row.notCreated = !table.created;
        row.stopped = table.stopped;
        rows.push_back(row);
    }
    if (account.lostAndFound > 0) {
        ResultRow row;
        row.name = QString::fromStdString(account.lostAndFoundTable);
        row.kept = account.lostAndFound;
        rows.push_back(row);
    }
    return rows;
}

ResultsChart::ResultsChart(std::vector<ResultRow> rows, QWidget* parent) : QWidget(parent), mRows(std::move(rows))
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

int ResultsChart::rowHeight() const { return fontMetrics().height() + kBarHeight + 8; }

QRect ResultsChart::barRect(int index) const
{
    const int top = kMargin + index * rowHeight() + fontMetrics().height() + 2;
    return {kMargin, top, width() - 2 * kMargin, kBarHeight};
}

int ResultsChart::heightFor(int bars) const
{
    // Below the last bar, the margin; below any other, the next bar's name would start to show.
    const bool last = bars >= static_cast<int>(mRows.size());
    return kMargin * (last ? 2 : 1) + rowHeight() * std::max(1, bars);
}

QSize ResultsChart::sizeHint() const { return {360, heightFor(static_cast<int>(mRows.size()))}; }

QSize ResultsChart::minimumSizeHint() const { return {200, sizeHint().height()}; }

void ResultsChart::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QFontMetrics metrics = fontMetrics();
    const int width = this->width() - 2 * kMargin;
    int y = kMargin;
    QFont bold = font();
    bold.setBold(true);
    for (int index = 0; index < static_cast<int>(mRows.size()); ++index) {
        const ResultRow& row = mRows[static_cast<std::size_t>(index)];
        // Name, then the words, on one line above the bar: a short window keeps room for the rows
        // below. A long name gives way (cut in its middle) so that the words keep at least half.
        const QFontMetrics boldMetrics(bold);
        const QString name = boldMetrics.elidedText(row.name, Qt::ElideMiddle, width / 2);
        const int nameWidth = boldMetrics.horizontalAdvance(name) + metrics.averageCharWidth() * 2;
        g.setFont(bold);
        g.setPen(palette().color(QPalette::WindowText));
        g.drawText(QRect(kMargin, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
        g.setFont(font());
        g.setPen(QColor(0x3C, 0x3C, 0x3C));
        g.drawText(QRect(kMargin + nameWidth, y, width - nameWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(row.summary(), Qt::ElideRight, width - nameWidth));
        // The bar: the table's whole as its width, what came back from the left, what was lost after.
        const QRect bar = barRect(index);
        g.fillRect(bar, QColor(0xE4, 0xE8, 0xEE));
        const std::int64_t whole = row.kept > 0 ? row.kept : row.back + row.lost;
        if (whole > 0) {
            int backWidth =
                row.kept > 0 ? bar.width() : static_cast<int>(bar.width() * static_cast<double>(row.back) / whole);
            // Rows of unreadable pages are lost though not counted: a red end says so.
            if (row.unreadablePages > 0)
                backWidth = std::min(backWidth, bar.width() - kUncountedLossWidth);
            g.fillRect(QRect(bar.left(), bar.top(), backWidth, bar.height()),
                       row.kept > 0 ? keptColour() : backColour());
            g.fillRect(QRect(bar.left() + backWidth, bar.top(), bar.width() - backWidth, bar.height()),
                       row.kept > 0 ? keptColour() : lostColour());
        } else if (row.notCreated || row.unreadablePages > 0) {
            g.fillRect(bar, lostColour());
        }
        g.setPen(QColor(0xA0, 0xA5, 0xAA));
        g.drawRect(bar.adjusted(0, 0, -1, -1));
        y += rowHeight();
    }
}

}  // namespace ostrell::qt
