// One trainer at a time on a history: a lock on HIST.TT.lock beside HIST.TT, held
// from the start until the process ends, so that a second copy on the same home
// cannot load the history, then write it back over the first copy's results.
#pragma once
#include <filesystem>

namespace vk {

class HistoryLock {
public:
    enum class Outcome { Held, InUse, Failed };

    HistoryLock() = default;
    ~HistoryLock();
    HistoryLock(const HistoryLock&) = delete;
    HistoryLock& operator=(const HistoryLock&) = delete;

    // Takes the lock in `dir` (which must exist) without waiting.
    Outcome tryTake(const std::filesystem::path& dir);
    // Waits until the copy holding the lock ends; false when waiting failed.
    bool wait();
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace vk
