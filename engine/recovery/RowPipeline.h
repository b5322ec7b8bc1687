// The row pipeline of the recovery run: what reading a table hands to the writing side, in order,
// and the channel that carries it from a reading thread to the writing one.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/DBModule.h"

namespace ostrell::recovery {

// One outcome of reading, in row id order. Steps are slots filled again and again, so the buffers
// of a row's values are reused rather than allocated per row.
struct RowStep {
    enum class Kind : std::uint8_t {
        Insert,      // `row` was read: write it
        ReadFailed,  // the row with row id `rowid` could not be read: `code`, `text` say why
        Damaged,     // a malformed page ended the copy after row id `rowid` (`text`: the message)
        Log,         // `text` is a log line
        Progress,    // `rowid` row ids passed
    };
    Kind kind = Kind::Progress;
    int code = 0;
    std::int64_t rowid = 0;
    std::string text;
    DBModule::RowImage row;  // Insert: names are the INSERT's column names, the row id first
};

// Where the reading side puts each outcome: next() hands out a slot to fill (it may still hold an
// earlier step's buffers), commit() takes the slot filled last; false from commit(): stop reading.
class RowStepSink {
public:
    virtual ~RowStepSink() = default;
    virtual RowStep& next() = 0;
    virtual bool commit() = 0;
};

// Consecutive steps, handed over together.
struct RowBatch {
    std::vector<RowStep> steps;  // slots; the first `used` are filled
    std::size_t used = 0;
    std::size_t bytes = 0;  // what the filled slots hold, roughly
};

// Carries the batches of one reader to the writer and the emptied ones back. Bounded by the bytes
// the waiting batches hold, so the run's memory stays small whatever the table's size.
class BatchChannel {
public:
    static constexpr std::size_t kBatchSteps = 256;
    static constexpr std::size_t kBatchBytes = std::size_t{1} << 20;

    // Waits while the channel is full. False once the writer has stopped: the batch is dropped.
    bool push(RowBatch&& batch)
    {
        std::unique_lock lock(mMutex);
        mNotFull.wait(lock, [&] { return mStopped || mBytes == 0 || mBytes + batch.bytes <= kMaxBytes; });
        if (mStopped)
            return false;
        mBytes += batch.bytes;
        mFull.push_back(std::move(batch));
        mNotEmpty.notify_one();
        return true;
    }
    // The reader is done, normally or not (then `failure` says why).
    void finish(std::exception_ptr failure)
    {
        std::lock_guard lock(mMutex);
        mFinished = true;
        mFailure = std::move(failure);
        mNotEmpty.notify_one();
    }
    // The writer wants nothing more; a waiting reader returns at once.
    void stop()
    {
        std::lock_guard lock(mMutex);
        mStopped = true;
        mNotFull.notify_all();
    }
    // Waits for the next batch; false when the reader has finished and everything was taken.
    bool pop(RowBatch& batch)
    {
        std::unique_lock lock(mMutex);
        mNotEmpty.wait(lock, [&] { return mFinished || !mFull.empty(); });
        if (mFull.empty())
            return false;
        batch = std::move(mFull.front());
        mFull.pop_front();
        mBytes -= batch.bytes;
        mNotFull.notify_one();
        return true;
    }
    // An emptied batch, for the reader to fill again. One that held much more than a batch's share
    // (long texts, big blobs) is let go rather than kept.
    void giveBack(RowBatch&& batch)
    {
        if (batch.bytes > 2 * kBatchBytes)
            return;
        std::lock_guard lock(mMutex);
        mSpare.push_back(std::move(batch));
    }
    RowBatch takeSpare()
    {
        std::lock_guard lock(mMutex);
        if (mSpare.empty())
            return {};
        RowBatch batch = std::move(mSpare.back());
        mSpare.pop_back();
        return batch;
    }
    std::exception_ptr failure()
    {
        std::lock_guard lock(mMutex);
        return mFailure;
    }

private:
    static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;
    std::mutex mMutex;
    std::condition_variable mNotEmpty, mNotFull;
    std::deque<RowBatch> mFull;
    std::vector<RowBatch> mSpare;
    std::size_t mBytes = 0;
    bool mFinished = false;
    bool mStopped = false;
    std::exception_ptr mFailure;
};

// Applies steps as they come, on the thread that reads.
template <typename Apply>
class ApplyNow final : public RowStepSink {
public:
    explicit ApplyNow(Apply& apply) : mApply(apply) {}
    RowStep& next() override { return mStep; }
    bool commit() override { return mApply(mStep); }

private:
    Apply& mApply;
    RowStep mStep;
};

// The reading side of a channel: fills batches and sends each when it is full.
class ChannelSink final : public RowStepSink {
public:
    explicit ChannelSink(BatchChannel& channel) : mChannel(channel) {}
    RowStep& next() override
    {
        if (!mBatch) {
            mBatch = mChannel.takeSpare();
            mBatch->used = 0;
            mBatch->bytes = 0;
        }
        if (mBatch->used == mBatch->steps.size())
            mBatch->steps.emplace_back();
        return mBatch->steps[mBatch->used];
    }
    bool commit() override
    {
        mBatch->bytes += bytesOf(mBatch->steps[mBatch->used]);
        ++mBatch->used;
        if (mBatch->used < BatchChannel::kBatchSteps && mBatch->bytes < BatchChannel::kBatchBytes)
            return true;
        return flush();
    }
    // Sends what was committed and not sent yet.
    bool flush()
    {
        if (!mBatch || mBatch->used == 0)
            return true;
        const bool open = mChannel.push(std::move(*mBatch));
        mBatch.reset();
        return open;
    }

private:
    static std::size_t bytesOf(const RowStep& step)
    {
        std::size_t bytes = sizeof(RowStep) + step.text.size();
        if (step.kind == RowStep::Kind::Insert) {
            bytes += step.row.fields.size() * sizeof(DBModule::RowImage::Field);
            for (const auto& field : step.row.fields)
                bytes += field.bytes.size();
        }
        return bytes;
    }
    BatchChannel& mChannel;
    std::optional<RowBatch> mBatch;
};

}  // namespace ostrell::recovery
