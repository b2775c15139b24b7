// The tone generator on SDL2: square waves rendered in the audio callback. The
// runtime keeps the timeline; this only renders it, and without a device (or with
// --no-audio) it renders nothing while the timing stays the same.
#pragma once
#include <memory>

#include "common/runtime.hpp"

namespace vk {

class SdlSound : public Sound {
public:
    // Opens the default audio device unless `enabled` is false; silent when it cannot.
    explicit SdlSound(bool enabled = true);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void start(double hz, double seconds, double atElapsed) override;
    void stop(double atElapsed) override;

    // A device is open and tones are heard.
    bool audible() const;
    // Everything started has been rendered (for tests).
    bool idle() const;
    int sampleRate() const;

    struct Device;

private:
    std::unique_ptr<Device> device_;
};

}  // namespace vk
