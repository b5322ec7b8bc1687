/*
 * Turns row positions reported during a run into a share of the whole plan and a time estimate.
 * The constructor lays the tables end to end by weight; startTable and update move the current
 * table and the weight done forward, and share and secondsLeft read them. Neither value ever goes
 * back.
 */
#include "wizard/RunProgress.h"

#include <algorithm>
#include <cmath>

namespace ostrell {
namespace {

// Below this share of the whole, or this many seconds, an estimate swings too much to show.
constexpr double kLeastShareForEstimate = 0.01;
constexpr double kLeastSecondsForEstimate = 2.0;

std::string Plural(long long count, const char* unit)
{
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

}  // namespace

RunProgress::RunProgress(std::vector<std::string> names, const std::vector<std::int64_t>& bounds)
    : mNames(std::move(names))
{
    // Bounds 10 and 990 give starts 0 and 10 and a total of 1000. A missing, zero or negative
    // bound weighs 1, so the total is positive once there is a table.
    for (std::size_t i = 0; i < mNames.size(); ++i) {
        const std::int64_t bound = i < bounds.size() ? bounds[i] : 0;
        mBefore.push_back(mTotal);
        mWeight.push_back(static_cast<double>(std::max<std::int64_t>(bound, 1)));
        mTotal += mWeight.back();
    }
}

int RunProgress::find(const std::string& name) const
{
    // Starting at the current table keeps a name from an earlier table from pulling the run back;
    // -1 before the first table counts as 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(mCurrent, 0)); i < mNames.size(); ++i) {
        if (mNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

void RunProgress::startTable(const std::string& name)
{
    const int index = find(name);
    if (index < 0)
        return;
    mCurrent = index;
    mDone = std::max(mDone, mBefore[static_cast<std::size_t>(index)]);
}

void RunProgress::update(const std::string& name, std::int64_t position)
{
    const int index = find(name);
    if (index < 0)
        return;
    mCurrent = index;
    const auto i = static_cast<std::size_t>(index);
    // A position beyond the bound counts as the full table, so it cannot eat into the next one's
    // share.
    const double part = std::clamp(static_cast<double>(position), 0.0, mWeight[i]);
    // Never backwards: a page pass after the copy reports row ids the copy has passed already.
    mDone = std::max(mDone, mBefore[i] + part);
}

int RunProgress::share(int scale) const
{
    if (mTotal <= 0)
        return 0;
    // Rounding down keeps the full `scale` for a finished plan.
    return static_cast<int>(std::floor(mDone / mTotal * scale));
}

std::optional<double> RunProgress::secondsLeft(double elapsed) const
{
    if (mTotal <= 0)
        return std::nullopt;
    const double done = mDone / mTotal;
    if (done < kLeastShareForEstimate || elapsed < kLeastSecondsForEstimate)
        return std::nullopt;
    // Assumes a steady pace: a quarter done after 30 seconds leaves 30 * 0.75 / 0.25 = 90 seconds.
    return elapsed * (1.0 - done) / done;
}

std::string TimeLeftText(double seconds)
{
    if (seconds < 60)
        return "Less than a minute left";
    const long long minutes = std::llround(seconds / 60);
    if (minutes < 90)
        return "About " + Plural(minutes, "minute") + " left";
    const long long hours = minutes / 60;
    const long long rest = minutes % 60;
    return "About " + Plural(hours, "hour") + (rest ? " " + Plural(rest, "minute") : std::string()) + " left";
}

}  // namespace ostrell
