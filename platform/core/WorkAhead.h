#pragma once
// Work done on a helper thread before its result is needed (skins, table files and
// pictures read while the first windows are built). Each job's result is kept under its key
// until it is taken: as many times as the key was given, then forgotten, so that nothing
// holds a result longer than its takers do. The jobs of one start run one after another, in
// the order given; a later start first waits for the earlier jobs to end. What a job raised
// is raised to whoever takes its result.

#include <QString>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

template <typename Result>
class WorkAhead
{
public:
    using Job = std::function<Result()>;

    void start(std::vector<std::pair<QString, Job>> jobs)
    {
        const std::lock_guard locked(lock_);
        if (worker_.valid())
            worker_.wait();
        auto batch = std::make_shared<std::vector<std::pair<Job, std::promise<Result>>>>();
        for (auto &[key, job] : jobs) {
            Entry &entry = ahead_[key];
            if (entry.wanted++ == 0) {
                batch->emplace_back(std::move(job), std::promise<Result>());
                entry.result = batch->back().second.get_future().share();
            }
        }
        worker_ = std::async(std::launch::async, [batch] {
            for (auto &[job, promise] : *batch) {
                // Gone once set: the result then lives only in its takers' hands.
                std::promise<Result> result = std::move(promise);
                try {
                    result.set_value(job());
                } catch (...) {
                    result.set_exception(std::current_exception());
                }
            }
        });
    }

    // Whether a result is kept under `key`, to be taken.
    bool waiting(const QString &key)
    {
        const std::lock_guard locked(lock_);
        return ahead_.contains(key);
    }

    // The result kept under `key`, waiting for its job to end; nothing when none is kept.
    std::optional<Result> take(const QString &key)
    {
        std::shared_future<Result> result;
        {
            const std::lock_guard locked(lock_);
            const auto it = ahead_.find(key);
            if (it == ahead_.end())
                return std::nullopt;
            result = it->second.result;
            if (--it->second.wanted == 0)
                ahead_.erase(it);
        }
        return result.get();
    }

    // Waits for the jobs to end: none may outlive what they use (Qt's image readers, say).
    void finish()
    {
        const std::lock_guard locked(lock_);
        if (worker_.valid())
            worker_.wait();
    }

private:
    struct Entry
    {
        std::shared_future<Result> result;
        int wanted = 0;
    };

    std::mutex lock_;
    std::map<QString, Entry> ahead_;
    std::future<void> worker_;
};
