// The tone generator on SDL2: square waves rendered in the audio callback. The
// runtime keeps the timeline; this only renders it, and without a device (or with
// --no-audio) it renders nothing while the timing stays the same.
#pragma once
#include <atomic>
#include <memory>
#include <thread>

#include "common/runtime.hpp"

namespace vk {

class SdlSound : public Sound {
public:
    // Opens the default audio device unless `enabled` is false; silent when it cannot.
    // The device is opened beside the program, since finding that there is none can
    // take a tenth of a second; tones before it is ready keep their time unheard.
    explicit SdlSound(bool enabled = true);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void start(double hz, double seconds, double atElapsed) override;
    void stop(double atElapsed) override;

    // Waits until the device is open or known to be missing (also before anything is
    // printed to stderr, which is silenced while the device is set up).
    void waitReady();
    // A device is open and tones are heard.
    bool audible();
    // Sound was wanted and no device could be opened (not yet known: false).
    bool unheard() override;
    // Everything started has been rendered (for tests).
    bool idle();
    int sampleRate() const;

    struct Device;

private:
    std::unique_ptr<Device> device_;
    std::thread opener_;
    std::atomic<bool> ready_{false};
    bool enabled_;
    bool isReady() const { return ready_.load(std::memory_order_acquire); }
};

}  // namespace vk
