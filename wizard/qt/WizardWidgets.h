// The small widgets the wizard's window is built of: the backdrop, picture areas, the band of
// the tables list, path labels and the run's log. User-interface thread only.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

namespace ostrell::qt {

// The window's client area: draws the backdrop beneath all controls. At the picture's own size it
// draws the picture; in a larger window the picture's even parts are stretched around the fixed
// ones (the left column keeps its artwork, the page area and the bottom bar grow). `onResize` is
// called after every change of size, for the controls that follow the window's edges.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent);
    void setResizeHandler(std::function<void(QSize)> onResize) { mOnResize = std::move(onResize); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    std::function<void(QSize)> mOnResize;
};

// A picture area whose backdrop is a picture drawn from its top-left corner.
class PictureCanvas : public QWidget {
public:
    PictureCanvas(const QPixmap& picture, QWidget* parent) : QWidget(parent), mPicture(picture) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QPixmap& mPicture;
};

// Paints the band colour that the logic chooses for a cell before the cell itself.
class BandDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A multi-line label showing a full file path. Long paths have no blanks to wrap at, so the label
// offers a line break after every path separator; path() stays the path itself.
class PathLabel : public QLabel {
public:
    using QLabel::QLabel;
    QString path() const { return mPath; }
    void setPath(const QString& path);

private:
    QString mPath;
};

// The run's log. Lines wrap at the view's width, so no line needs sideways scrolling. It keeps the
// newest line in sight until the user scrolls up, and follows again once the user scrolls back to
// the end. Whether to follow is decided by the user's own moves of the view, never by where the
// view happens to stand: a relayout (a scroll bar appearing, a line wrapping) moves the end
// without the user doing anything.
//
// Long names break where a reader would: after '_', '.' or '/', or where a lower-case letter meets an
// upper-case one, and mid-word only when nothing else fits. The view marks those places with
// zero-width spaces of its own; the log's text and what is copied from the view are without them.
class LogView : public QPlainTextEdit {
public:
    explicit LogView(QWidget* parent);
    void setLog(const QString& text);
    // Inserts at the end without touching the user's own cursor or selection.
    void appendToLog(const QString& text);
    // The log as it was given, character for character.
    const QString& log() const { return mLog; }
    // The part of the log between two positions of the view.
    QString logBetween(int from, int to) const;

    // `text` as the view shows it: a zero-width space at each place a long name may break, each
    // added to `marks` as its position counted from `offset`; `before` is the text before it.
    static QString WithBreaks(const QString& text, const QString& before = QString(), QList<qsizetype>* marks = nullptr,
                              qsizetype offset = 0);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    void KeepEndInSight();
    bool mFollowsEnd = true;
    QString mLog;
    QList<qsizetype> mMarks;  // rising: the view's positions of the zero-width spaces it added
};

}  // namespace ostrell::qt
