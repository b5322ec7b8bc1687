#pragma once
// ProgressWheel: a small spinning busy indicator. It turns while it is visible and is still
// otherwise; the turning is driven by the event loop, so it only moves while events are processed.
#include <QTimer>
#include <QWidget>

namespace ostrell::reporting {

class ProgressWheel : public QWidget {
    Q_OBJECT

public:
    explicit ProgressWheel(QWidget* parent = nullptr);

    // Whether the wheel is currently turning (true exactly while it is shown).
    bool isSpinning() const { return mTimer.isActive(); }
    // Steps taken so far; one step is a twelfth of a turn.
    int step() const { return mStep; }

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer mTimer;
    int mStep = 0;
};

}  // namespace ostrell::reporting
