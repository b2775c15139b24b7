// A pseudo-terminal standing in for the user's terminal while a benchmark runs the
// real terminal console on it: standard input and output point at it for the
// object's life, and a thread reads away everything written, as a terminal would.
#pragma once
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace vk::bench {

class PtyTerminal {
public:
    PtyTerminal() {
        winsize size{25, 80, 0, 0};
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
        setenv("TERM", "xterm-256color", 0);
        savedIn_ = dup(STDIN_FILENO);
        savedOut_ = dup(STDOUT_FILENO);
        dup2(slave_, STDIN_FILENO);
        dup2(slave_, STDOUT_FILENO);
        reader_ = std::thread([this] {
            char buf[4096];
            while (!done_ && read(master_, buf, sizeof buf) > 0) bytes_ += 1;
        });
    }
    ~PtyTerminal() {
        dup2(savedIn_, STDIN_FILENO);
        dup2(savedOut_, STDOUT_FILENO);
        close(savedIn_);
        close(savedOut_);
        done_ = true;
        close(slave_);  // the reader sees the end once no end of the slave is open
        reader_.join();
        close(master_);
    }
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

private:
    int master_ = -1;
    int slave_ = -1;
    int savedIn_ = -1;
    int savedOut_ = -1;
    std::atomic<bool> done_{false};
    std::atomic<long> bytes_{0};
    std::thread reader_;
};

}  // namespace vk::bench
