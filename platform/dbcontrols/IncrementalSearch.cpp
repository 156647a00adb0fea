/*
 * Collects typed characters against a monotonic clock and starts afresh after a pause; the clock
 * is one shared timer whose origin is its first use.
 */
#include "dbcontrols/IncrementalSearch.h"

#include <QElapsedTimer>

#include <utility>

namespace {

qint64 monotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace

IncrementalSearch::IncrementalSearch() : clock_(monotonicMs) {}

void IncrementalSearch::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(monotonicMs); }

bool IncrementalSearch::type(const QString &typed, const std::function<bool(const QString &)> &find)
{
    const qint64 now = clock_();
    // Example: keys at 1000 and 3500 ms are 2500 apart, over 2000, so the second starts afresh;
    // lastKey_ moves on even when find refuses the text.
    if (now - lastKey_ > kPauseMs)
        text_.clear();
    lastKey_ = now;
    const QString candidate = text_ + typed;
    if (candidate.size() > kMaxLength || !find(candidate))
        return false;
    text_ = candidate;
    return true;
}
