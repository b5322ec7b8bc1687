// HeaderListBox: a drawn column header for a list whose own header row is switched off.
//
// It paints a tiled strip, one engraved title per column at the list's actual column edges,
// separator lines between the columns and a frame. It only draws: no focus, no input, no sorting.
// Column widths are read from the list at every paint.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QWidget>

namespace ostrell::qt {

class HeaderListBox : public QWidget {
    Q_OBJECT

public:
    explicit HeaderListBox(QWidget* parent = nullptr);

    // Titles from `header` split at every comma, blanks kept ("Table, Max RowID" gives "Table"
    // and " Max RowID"); `list` (may be null) positions them. Repaints at once.
    void SetHeader(const QString& header, QTableView* list);
    // Forgets titles and list; repaints at once when `redraw`.
    void Reset(bool redraw);

    const QStringList& titles() const { return mNames; }
    QTableView* list() const { return mList; }

    int Tag = 0;   // free for the control's user
    QString Tag2;  // free for the control's user

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Paint(QPainter& painter);

    QPointer<QTableView> mList;
    QStringList mNames;
};

}  // namespace ostrell::qt
