// MainWindowWidget's side of the recovery worker: the thread, the thread-safe setters that queue
// the worker's values onto the user-interface thread, the deferred call, and the holds that let
// pictures and tests catch a run in its middle.
#include "wizard/qt/MainWindowWidget.h"

#include "wizard/qt/WizardWidgets.h"

#include <QThread>
#include <QTimer>

namespace ostrell::qt {

// ---- WizardControls: threads ----

void MainWindowWidget::startWorker(std::function<void()> run)
{
    if (mWorker) {
        mWorker->wait();
        delete mWorker;
    }
    mWorker = QThread::create([this, run = std::move(run)] {
        try {
            run();
        } catch (...) {
            // Hand the exception to the user-interface thread, where the application's hook for
            // escaped exceptions takes it.
            std::exception_ptr error = std::current_exception();
            QMetaObject::invokeMethod(
                this, [error] { std::rethrow_exception(error); }, Qt::QueuedConnection);
        }
    });
    mWorker->setObjectName(QStringLiteral("RecoveringThread"));
    mWorker->start(QThread::NormalPriority);
}

bool MainWindowWidget::workerRunning() const { return mWorker && mWorker->isRunning(); }

void MainWindowWidget::waitForWorker()
{
    if (mWorker) {
        mWorker->wait();
        delete mWorker;
        mWorker = nullptr;
    }
}

void MainWindowWidget::holdWorkerAfter(int posts)
{
    std::lock_guard<std::mutex> lock(mHoldMutex);
    mPostsBeforeHold = posts;
}

bool MainWindowWidget::workerHeld() const
{
    std::lock_guard<std::mutex> lock(mHoldMutex);
    return mHeld;
}

void MainWindowWidget::holdWorkerAtNextProgress()
{
    std::lock_guard<std::mutex> lock(mHoldMutex);
    mHoldAtProgress = true;
}

void MainWindowWidget::releaseWorker()
{
    {
        std::lock_guard<std::mutex> lock(mHoldMutex);
        mPostsBeforeHold = -1;
        mHoldAtProgress = false;
    }
    mHoldReleased.notify_all();
}

void MainWindowWidget::WorkerCheckpoint()
{
    if (mPostsBeforeHold.load() < 0 || QThread::currentThread() == thread())
        return;
    std::unique_lock<std::mutex> lock(mHoldMutex);
    if (mPostsBeforeHold > 0) {
        --mPostsBeforeHold;
        return;
    }
    mHeld = true;
    mHoldReleased.wait(lock, [this] { return mPostsBeforeHold < 0; });
    mHeld = false;
}

void MainWindowWidget::postProgress(const std::string& /*table*/, int64_t /*rowid*/, int64_t /*bound*/)
{
    if (QThread::currentThread() == thread())
        return;
    std::unique_lock<std::mutex> lock(mHoldMutex);
    if (!mHoldAtProgress)
        return;
    mHeld = true;
    mHoldReleased.wait(lock, [this] { return !mHoldAtProgress; });
    mHeld = false;
}

void MainWindowWidget::runLater(int milliseconds, std::function<void()> fn)
{
    // The timer starts on the user-interface thread, behind everything queued before this call.
    QMetaObject::invokeMethod(
        this,
        [this, milliseconds, fn = std::move(fn)]() mutable { QTimer::singleShot(milliseconds, this, std::move(fn)); },
        Qt::QueuedConnection);
}

void MainWindowWidget::postText(Control c, const std::string& text)
{
    WorkerCheckpoint();
    QMetaObject::invokeMethod(
        this, [this, c, text] { setText(c, text); }, Qt::QueuedConnection);
}

void MainWindowWidget::postAppendText(Control c, const std::string& text)
{
    WorkerCheckpoint();
    QMetaObject::invokeMethod(
        this,
        [this, c, text] {
            if (auto* log = dynamic_cast<LogView*>(widget(c))) {
                log->appendToLog(QString::fromStdString(text));
            } else {
                setText(c, this->text(c) + text);
            }
        },
        Qt::QueuedConnection);
}

void MainWindowWidget::postValue(Control c, int value)
{
    WorkerCheckpoint();
    QMetaObject::invokeMethod(
        this, [this, c, value] { setValue(c, value); }, Qt::QueuedConnection);
}

void MainWindowWidget::postVisible(Control c, bool visible)
{
    WorkerCheckpoint();
    QMetaObject::invokeMethod(
        this, [this, c, visible] { setVisible(c, visible); }, Qt::QueuedConnection);
}

}  // namespace ostrell::qt
