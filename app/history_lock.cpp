// The history lock: flock on an open lock file. The kernel lets it go with the
// process, however that ends, so a crash never leaves a history locked.
#include "app/history_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vk {

HistoryLock::~HistoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

HistoryLock::Outcome HistoryLock::tryTake(const std::filesystem::path& dir) {
    if (held_) return Outcome::Held;
    if (fd_ < 0) {
        const auto file = dir / "HIST.TT.lock";
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) return Outcome::Failed;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return Outcome::Held;
    }
    return errno == EWOULDBLOCK ? Outcome::InUse : Outcome::Failed;
}

bool HistoryLock::wait() {
    if (held_) return true;
    if (fd_ < 0) return false;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    held_ = true;
    return true;
}

}  // namespace vk
