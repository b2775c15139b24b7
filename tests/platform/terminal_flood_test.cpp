// The terminal console under a flood of typed keys, on a pseudo-terminal: a pause
// sleeps through its time however many keys wait, the keys kept are bounded, and an
// end signal ends a long pause at once although keys are still queued.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "common/runtime.hpp"
#include "platform/terminal_console.hpp"

namespace vk {
namespace {

double monotonic() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// What the child measured, sent back through a pipe.
struct Figures {
    double pauseWall = -1;   // seconds a pause of 1 s took with 600 keys queued
    double pauseCpu = -1;    // CPU seconds it used
    int keysKept = -1;       // keys readable after the flood
    double signalWall = -1;  // seconds from the start of a 5 s pause to SignalExit
    int signal = 0;
};

void waitFor(int fd) {
    char c = 0;
    while (read(fd, &c, 1) < 0) {
    }
}

[[noreturn]] void child(int go, int out) {
    setenv("TERM", "xterm", 1);
    Figures f;
    try {
        TerminalConsole console;
        SilentSound sound;
        Runtime rt(console, sound, RuntimeOptions{});
        rt.beginProgram(Program::Tutor);
        rt.present();
        const char ready = 'R';
        (void)!write(out, &ready, 1);
        waitFor(go);  // 600 keys are in the terminal now
        const double w0 = monotonic(), c0 = cpuSeconds();
        rt.waitUntil(rt.clock() + 1.0);
        f.pauseWall = monotonic() - w0;
        f.pauseCpu = cpuSeconds() - c0;
        f.keysKept = 0;
        while (rt.inkey() != 0) ++f.keysKept;
        (void)!write(out, &ready, 1);
        waitFor(go);  // 300 more keys, and a SIGTERM follows in 0.2 s
        const double s0 = monotonic();
        try {
            rt.waitUntil(rt.clock() + 5.0);
        } catch (const SignalExit& e) {
            f.signal = e.signal;
        }
        f.signalWall = monotonic() - s0;
        // Reported before the restore, which lets a signal still pending end the process.
        (void)!write(out, &f, sizeof f);
        console.restore();
    } catch (...) {
        (void)!write(out, &f, sizeof f);
    }
    _exit(0);
}

// Reads the child's terminal output (so that it never blocks on a full terminal)
// until `fd` has `size` bytes or `seconds` pass.
bool readFrom(int master, int fd, void* into, size_t size, double seconds) {
    size_t got = 0;
    const double end = monotonic() + seconds;
    while (got < size && monotonic() < end) {
        pollfd fds[2] = {{master, POLLIN, 0}, {fd, POLLIN, 0}};
        poll(fds, 2, 50);
        char junk[4096];
        if (fds[0].revents & POLLIN) (void)!read(master, junk, sizeof junk);
        if (fds[1].revents & POLLIN) {
            const ssize_t n = read(fd, static_cast<char*>(into) + got, size - got);
            if (n > 0) got += static_cast<size_t>(n);
        }
    }
    return got == size;
}

TEST(TerminalFlood, PausesSleepKeysAreBoundedAndASignalEndsAPauseAtOnce) {
    int go[2], out[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(out), 0);
    int master = -1;
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
    ASSERT_GE(pid, 0);
    if (pid == 0) child(go[0], out[1]);
    char ready = 0;
    ASSERT_TRUE(readFrom(master, out[0], &ready, 1, 10.0)) << "the console did not start";
    const std::string flood(600, 'q');
    ASSERT_EQ(write(master, flood.data(), flood.size()), static_cast<ssize_t>(flood.size()));
    usleep(100000);
    (void)!write(go[1], "g", 1);
    ASSERT_TRUE(readFrom(master, out[0], &ready, 1, 15.0));
    ASSERT_EQ(write(master, flood.data(), 300), 300);
    usleep(100000);
    (void)!write(go[1], "g", 1);
    usleep(200000);
    kill(pid, SIGTERM);
    Figures f;
    const bool reported = readFrom(master, out[0], &f, sizeof f, 15.0);
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    ASSERT_TRUE(reported);
    EXPECT_GE(f.pauseWall, 0.9);
    EXPECT_LT(f.pauseWall, 1.5);
    EXPECT_LT(f.pauseCpu, 0.1) << "a pause with keys queued spins";
    EXPECT_GE(f.keysKept, 1);
    EXPECT_LE(f.keysKept, 15) << "the key queue has no bound";
    EXPECT_EQ(f.signal, SIGTERM);
    EXPECT_LT(f.signalWall, 1.0) << "SIGTERM waits for the queued keys";
    RecordProperty("pause_cpu_ms", static_cast<int>(f.pauseCpu * 1000));
    std::printf("flood: 1 s pause with 600 keys queued took %.3f s, %.1f ms CPU; %d keys kept; "
                "SIGTERM ended a 5 s pause after %.3f s\n",
                f.pauseWall, f.pauseCpu * 1000, f.keysKept, f.signalWall);
}

}  // namespace
}  // namespace vk
