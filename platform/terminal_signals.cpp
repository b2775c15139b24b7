// Signal handling of the terminal console. A handler can reach only static
// storage, so the flags and the crash reset text live here, written before the
// handlers are installed and only read by them.
#include "platform/terminal_signals.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace vk {
namespace {

volatile sig_atomic_t gEndSignal = 0;
volatile sig_atomic_t gSuspend = 0;
char gResetText[512];
size_t gResetLength = 0;
termios gShellModes{};

constexpr std::array kEndSignals{SIGHUP, SIGTERM, SIGINT, SIGQUIT};
constexpr std::array kCrashSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Every signal this file installs a handler for, in the order of the saved actions.
constexpr std::array kAllSignals{SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGTSTP,
                                 SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr size_t kAltStackSize = 64 * 1024;

void onEndSignal(int sig) { gEndSignal = sig; }
void onSuspend(int) { gSuspend = 1; }

// The handler is reset to the default on entry (SA_RESETHAND), so the re-raised
// signal, delivered when this returns, ends the process as it would have.
void onCrash(int sig) {
    if (gResetLength > 0) {
        const ssize_t ignored = write(STDOUT_FILENO, gResetText, gResetLength);
        (void)ignored;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &gShellModes);
    raise(sig);
}

bool contains(const auto& list, int sig) {
    for (const int s : list)
        if (s == sig) return true;
    return false;
}

}  // namespace

void TerminalSignals::install(const std::string& resetText, const termios& shellModes) {
    if (installed_) return;
    installed_ = true;
    gResetLength = std::min(resetText.size(), sizeof gResetText);
    std::memcpy(gResetText, resetText.data(), gResetLength);
    gShellModes = shellModes;
    gEndSignal = 0;
    gSuspend = 0;

    // A stack overflow can only be reported on a stack of its own.
    altStack_ = new char[kAltStackSize];
    stack_t ss{};
    ss.ss_sp = altStack_;
    ss.ss_size = kAltStackSize;
    sigaltstack(&ss, nullptr);

    sigset_t flagSignals;
    sigemptyset(&flagSignals);
    for (const int s : kEndSignals) sigaddset(&flagSignals, s);
    sigaddset(&flagSignals, SIGTSTP);
    sigaddset(&flagSignals, SIGWINCH);
    sigprocmask(SIG_BLOCK, &flagSignals, &oldMask_);
    waitMask_ = oldMask_;
    for (const int s : kEndSignals) sigdelset(&waitMask_, s);
    sigdelset(&waitMask_, SIGTSTP);
    sigdelset(&waitMask_, SIGWINCH);

    for (size_t i = 0; i < kAllSignals.size(); ++i) {
        const int sig = kAllSignals[i];
        sigaction(sig, nullptr, &oldActions_[i]);
        // What the user's shell ignores (nohup, no job control) stays ignored.
        if (oldActions_[i].sa_handler == SIG_IGN) continue;
        struct sigaction sa{};
        sigemptyset(&sa.sa_mask);
        if (contains(kCrashSignals, sig)) {
            sa.sa_handler = onCrash;
            sa.sa_flags = SA_RESETHAND | SA_ONSTACK;
        } else {
            sa.sa_handler = sig == SIGTSTP ? onSuspend : onEndSignal;
        }
        sigaction(sig, &sa, nullptr);
        replaced_[i] = true;
    }
}

void TerminalSignals::setResetText(const std::string& resetText) {
    if (!installed_) return;
    // A crash in between writes nothing rather than half a text.
    gResetLength = 0;
    const size_t length = std::min(resetText.size(), sizeof gResetText);
    std::memcpy(gResetText, resetText.data(), length);
    gResetLength = length;
}

void TerminalSignals::uninstall() {
    if (!installed_) return;
    installed_ = false;
    for (size_t i = 0; i < kAllSignals.size(); ++i) {
        if (!replaced_[i]) continue;
        replaced_[i] = false;
        const int sig = kAllSignals[i];
        if (contains(kCrashSignals, sig)) {
            sigaction(sig, &oldActions_[i], nullptr);
            continue;
        }
        // Before us the terminal library had its handlers here, which would act on a
        // screen that is gone: the default is what the user's shell gave us.
        struct sigaction dfl{};
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        sigaction(sig, &dfl, nullptr);
    }
    gResetLength = 0;
    sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
    delete[] altStack_;
    altStack_ = nullptr;
}

void TerminalSignals::acceptPending() {
    if (!installed_) return;
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    bool any = sigismember(&pending, SIGTSTP) == 1;
    for (const int s : kEndSignals) any = any || sigismember(&pending, s) == 1;
    if (!any) return;
    // The handlers run while the mask is open; they only set the flags.
    sigset_t blocked;
    sigprocmask(SIG_SETMASK, &waitMask_, &blocked);
    sigprocmask(SIG_SETMASK, &blocked, nullptr);
}

int TerminalSignals::takeEndSignal() {
    const int sig = gEndSignal;
    gEndSignal = 0;
    return sig;
}

bool TerminalSignals::takeSuspend() {
    const bool s = gSuspend != 0;
    gSuspend = 0;
    return s;
}

void TerminalSignals::stopProcess() {
    struct sigaction dfl{};
    struct sigaction ours{};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    raise(SIGTSTP);  // pending while blocked; delivered (and stopping) on the unblock
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    sigprocmask(SIG_BLOCK, &tstp, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace vk
