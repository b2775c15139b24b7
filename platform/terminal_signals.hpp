// Signals while the terminal is in program mode. Handlers only set flags; the
// console acts on them in its next key read or wait. Crash signals put the
// terminal back with a prepared string before the process dies.
#pragma once
#include <signal.h>
#include <termios.h>

#include <string>

namespace vk {

class TerminalSignals {
public:
    // `resetText` is written to the terminal on a crash, then `shellModes` is restored.
    void install(const std::string& resetText, const termios& shellModes);
    // Puts every disposition and the signal mask back; safe to call twice.
    void uninstall();
    // Replaces the text a crash writes (the terminal's state changed meanwhile).
    void setResetText(const std::string& resetText);

    // Lets in a flag signal that is pending while blocked, so that a busy program (keys
    // queued, no sleep) sees it at its next key read rather than at its next sleep.
    void acceptPending();
    // SIGHUP, SIGTERM, SIGINT or SIGQUIT since the last call, or 0.
    int takeEndSignal();
    // Ctrl-Z since the last call.
    bool takeSuspend();
    // The mask to wait with: the flag signals are blocked outside waits, so that
    // none can slip in between a flag check and the wait.
    const sigset_t& waitMask() const { return waitMask_; }
    // Stops the process as Ctrl-Z would; returns after it is continued.
    void stopProcess();

private:
    bool installed_ = false;
    sigset_t oldMask_{};
    sigset_t waitMask_{};
    struct sigaction oldActions_[12]{};
    bool replaced_[12]{};
    char* altStack_ = nullptr;
};

}  // namespace vk
