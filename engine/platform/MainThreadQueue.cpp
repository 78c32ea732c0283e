/*
 * Post fills one vector under the lock, and Deliver swaps it into a second one to run.
 */
#include "engine/platform/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> call) {
    std::lock_guard<std::mutex> lock(mutex_);
    posted_.push_back(std::move(call));
}

void MainThreadQueue::Deliver() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (posted_.empty()) return;
        running_.swap(posted_);
    }
    // Run unlocked, so a call may Post again without deadlock.
    for (auto& call : running_) call();
    running_.clear();
}

bool MainThreadQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return posted_.empty();
}

}  // namespace engine
