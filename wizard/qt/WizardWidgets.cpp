#include "wizard/qt/WizardWidgets.h"

#include "wizard/MainWindow.h"
#include "wizard/qt/Pictures.h"

#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace ostrell::qt {
namespace {

// The backdrop picture's parts, in logical pixels: the left column up to this x, the bottom bar
// of the page area from this y.
constexpr int kColumnRight = 248;
constexpr int kBottomBarTop = 428;

}  // namespace

Backdrop::Backdrop(QWidget* parent) : QWidget(parent) {}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& picture = MainBackground();
    const qreal ratio = picture.devicePixelRatio();
    const QSize design = (QSizeF(picture.size()) / ratio).toSize();
    const auto source = [ratio](int x, int y, int w, int h) {
        return QRectF(x * ratio, y * ratio, w * ratio, h * ratio);
    };
    const int dx = std::max(0, width() - design.width());
    const int dy = std::max(0, height() - design.height());
    const int pageWidth = design.width() - kColumnRight;
    const int barHeight = design.height() - kBottomBarTop;
    // Left column as drawn, continued downwards by its last rows.
    painter.drawPixmap(QRectF(0, 0, kColumnRight, design.height()), picture,
                       source(0, 0, kColumnRight, design.height()));
    if (dy > 0) {
        painter.drawPixmap(QRectF(0, design.height(), kColumnRight, dy), picture,
                           source(0, design.height() - 4, kColumnRight, 4));
    }
    // Page area and bottom bar: even gradients, stretched to the window.
    painter.drawPixmap(QRectF(kColumnRight, 0, pageWidth + dx, kBottomBarTop + dy), picture,
                       source(kColumnRight, 0, pageWidth, kBottomBarTop));
    painter.drawPixmap(QRectF(kColumnRight, kBottomBarTop + dy, pageWidth + dx, barHeight), picture,
                       source(kColumnRight, kBottomBarTop, pageWidth, barHeight));
}

void Backdrop::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mOnResize)
        mOnResize(event->size());
}

void PictureCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPicture);
}

void BandDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (auto colour = MainWindow::TablesListbox_CellBackgroundPaint(index.row(), index.column()))
        painter->fillRect(option.rect, QColor(QRgb(*colour)));
    QStyledItemDelegate::paint(painter, option, index);
}

void PathLabel::setPath(const QString& path)
{
    mPath = path;
    QString shown;
    shown.reserve(path.size() + path.size() / 8);
    for (QChar c : path) {
        shown += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            shown += QChar(0x200B);  // zero-width space
    }
    setText(shown);
    setToolTip(path);
}

LogView::LogView(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Names and statements may run long without a blank: they break anywhere rather than scroll.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScrollBar* bar = verticalScrollBar();
    // Scroll bar clicks and drags, the wheel and the paging keys all arrive as slider actions.
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar] { mFollowsEnd = bar->sliderPosition() >= bar->maximum(); });
    // Queued: the view adjusts its own position after announcing the new range.
    connect(
        bar, &QAbstractSlider::rangeChanged, this, [this] { KeepEndInSight(); }, Qt::QueuedConnection);
}

namespace {

// Whether a long name may break between `previous` and `next`; `earlier` comes before `previous`.
bool BreaksBetween(QChar earlier, QChar previous, QChar next)
{
    if (previous == u'_')
        return next.isLetterOrNumber();
    // A dot, slash or backslash inside a name or path; never inside a number such as 3.5.
    if (previous == u'.' || previous == u'/' || previous == u'\\')
        return earlier.isLetterOrNumber() && next.isLetter();
    // Between words of a name written without separators: "OrderLines".
    return previous.isLower() && next.isUpper();
}

}  // namespace

QString LogView::WithBreaks(const QString& text, const QString& before, QList<qsizetype>* marks, qsizetype offset)
{
    QString shown;
    shown.reserve(text.size() + text.size() / 16);
    QChar earlier = before.size() >= 2 ? before.at(before.size() - 2) : QChar();
    QChar previous = before.isEmpty() ? QChar() : before.back();
    for (const QChar c : text) {
        if (BreaksBetween(earlier, previous, c)) {
            if (marks)
                marks->append(offset + shown.size());
            shown += QChar(0x200B);  // zero-width space
        }
        shown += c;
        earlier = previous;
        previous = c;
    }
    return shown;
}

void LogView::setLog(const QString& text)
{
    mLog = text;
    mMarks.clear();
    setPlainText(WithBreaks(text, QString(), &mMarks, 0));
    mFollowsEnd = true;
    KeepEndInSight();
}

void LogView::appendToLog(const QString& text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(WithBreaks(text, mLog.right(2), &mMarks, end.position()));
    mLog += text;
    KeepEndInSight();
}

QString LogView::logBetween(int from, int to) const
{
    // A position in the view less the marks before it is one in the log.
    const auto inLog = [this](int position) {
        return position - (std::lower_bound(mMarks.begin(), mMarks.end(), position) - mMarks.begin());
    };
    const qsizetype start = inLog(from);
    return mLog.mid(start, inLog(to) - start);
}

QMimeData* LogView::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QTextCursor selection = textCursor();
    data->setText(logBetween(selection.selectionStart(), selection.selectionEnd()));
    return data;
}

void LogView::KeepEndInSight()
{
    QScrollBar* bar = verticalScrollBar();
    if (mFollowsEnd)
        bar->setValue(bar->maximum());
}

}  // namespace ostrell::qt
