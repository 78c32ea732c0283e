#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Calls handed over from anywhere (an SDK's own threads, or a backend answering at once)
/// that must run on the main thread, in the frame phase where button handlers run. Posting
/// takes a lock; delivering runs the calls in the order they were posted, and what they post
/// themselves waits for the next delivery, so no call ever runs inside the one that asked.
class MainThreadQueue {
public:
    void Post(std::function<void()> call);
    /// Runs every call posted before this delivery began. Main thread only.
    void Deliver();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine
