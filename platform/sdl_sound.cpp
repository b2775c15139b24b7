// Square waves through SDL2's audio callback. Tones are segments on a sample
// timeline, so a tone that follows the previous one at once (the notes of a tune)
// starts on the exact sample where that one ended, with no gap or click.
//
// SDL2 is loaded when sound is wanted, not at start: Debian's build pulls in some
// fifty libraries (X11, Wayland, PulseAudio, ...), which a run with --no-audio or
// without a sound device should not pay for in start time and memory.
#include "platform/sdl_sound.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <deque>

namespace vk {
namespace {

constexpr int kRate = 44100;
constexpr Uint16 kBlock = 512;  // a power of two: SDL overruns other sizes
constexpr double kAmplitude = 6000;
// A tone started this soon after the previous one's end continues it seamlessly.
constexpr double kFollowOn = 0.050;

// SDL and alsa-lib write to stderr when there is no sound hardware, which would
// garble the screen: their words go to /dev/null while the device is set up.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// The runtime passes 0 for a silent stretch; it alone knows which tones sound.
bool isAudible(double hz) { return hz > 0 && hz < 20000; }

// The SDL functions in use, looked up in the library loaded at run time.
struct SdlApi {
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_Quit) quit = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_LockAudioDevice) lockAudioDevice = nullptr;
    decltype(&SDL_UnlockAudioDevice) unlockAudioDevice = nullptr;
    void (*tlsCleanup)() = nullptr;  // optional: absent before SDL 2.0.16

    void* lib = nullptr;

    // The device is set up on a thread of its own; what SDL keeps for that thread
    // goes with it.
    void cleanUpThread() const {
        if (tlsCleanup != nullptr) tlsCleanup();
    }

    // False when the library or one of the functions is missing.
    bool load() {
        lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr) return false;
        find(lib, "SDL_TLSCleanup", tlsCleanup);
        return find(lib, "SDL_SetHint", setHint) && find(lib, "SDL_InitSubSystem", initSubSystem) &&
               find(lib, "SDL_QuitSubSystem", quitSubSystem) && find(lib, "SDL_Quit", quit) &&
               find(lib, "SDL_OpenAudioDevice", openAudioDevice) &&
               find(lib, "SDL_CloseAudioDevice", closeAudioDevice) &&
               find(lib, "SDL_PauseAudioDevice", pauseAudioDevice) &&
               find(lib, "SDL_LockAudioDevice", lockAudioDevice) &&
               find(lib, "SDL_UnlockAudioDevice", unlockAudioDevice);
    }

    // Without a device nothing of SDL is needed any more, and its libraries would
    // stay resident. A library with an open device stays loaded to the end: its
    // threads and exit handlers may outlive us.
    void unload() {
        if (lib != nullptr) dlclose(lib);
        lib = nullptr;
    }

    template <typename F>
    static bool find(void* lib, const char* name, F& f) {
        f = reinterpret_cast<F>(dlsym(lib, name));
        return f != nullptr;
    }
};

}  // namespace

struct SdlSound::Device {
    struct Segment {
        uint64_t begin = 0;
        uint64_t end = 0;
        double hz = 0;  // 0: silence that still takes its time
    };

    SdlApi sdl;
    SDL_AudioDeviceID id = 0;
    bool sdlStarted = false;
    // Shared with the callback, under the device lock.
    std::deque<Segment> segments;
    uint64_t rendered = 0;
    uint64_t lastEnd = 0;
    double lastEndElapsed = -1;

    static void callback(void* self, Uint8* stream, int length) {
        static_cast<Device*>(self)->render(reinterpret_cast<int16_t*>(stream), length / 2);
    }

    void render(int16_t* out, int count) {
        for (int i = 0; i < count; ++i) {
            const uint64_t pos = rendered + static_cast<uint64_t>(i);
            while (!segments.empty() && segments.front().end <= pos) segments.pop_front();
            int16_t value = 0;
            if (!segments.empty() && segments.front().begin <= pos && segments.front().hz > 0) {
                const Segment& s = segments.front();
                const double cycles = static_cast<double>(pos - s.begin) * s.hz / kRate;
                value = static_cast<int16_t>(cycles - std::floor(cycles) < 0.5 ? kAmplitude : -kAmplitude);
            }
            out[i] = value;
        }
        rendered += static_cast<uint64_t>(count);
    }

    void open() {
        QuietStderr quiet;
        if (!sdl.load()) return;
        sdl.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl.initSubSystem(SDL_INIT_AUDIO) != 0) {
            sdl.quit();
            sdl.cleanUpThread();
            sdl.unload();
            return;
        }
        sdlStarted = true;
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = kBlock;
        want.callback = &Device::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        id = sdl.openAudioDevice(nullptr, 0, &want, &have, 0);
        if (id == 0) {
            sdl.quitSubSystem(SDL_INIT_AUDIO);
            sdlStarted = false;
            sdl.quit();
            sdl.cleanUpThread();
            sdl.unload();
            return;
        }
        sdl.pauseAudioDevice(id, 0);
        sdl.cleanUpThread();
    }

    void close() {
        QuietStderr quiet;
        if (id != 0) sdl.closeAudioDevice(id);
        id = 0;
        if (sdlStarted) {
            sdl.quitSubSystem(SDL_INIT_AUDIO);
            sdl.quit();
        }
        sdlStarted = false;
    }

    void start(double hz, double seconds, double atElapsed) {
        const auto length = static_cast<uint64_t>(std::llround(seconds * kRate));
        sdl.lockAudioDevice(id);
        // The callback renders up to a block ahead; starting one block later still
        // leaves room to continue a tone exactly where it ends.
        uint64_t begin = rendered + kBlock;
        const bool follows = lastEndElapsed >= 0 && atElapsed >= lastEndElapsed - 0.002 &&
                             atElapsed - lastEndElapsed < kFollowOn && lastEnd >= rendered;
        if (follows) begin = lastEnd;
        // A new tone replaces whatever would still sound from its start on.
        while (!segments.empty() && segments.back().begin >= begin) segments.pop_back();
        if (!segments.empty() && segments.back().end > begin) segments.back().end = begin;
        segments.push_back({begin, begin + length, isAudible(hz) ? hz : 0});
        lastEnd = begin + length;
        lastEndElapsed = atElapsed + seconds;
        sdl.unlockAudioDevice(id);
    }

    void stop() {
        sdl.lockAudioDevice(id);
        segments.clear();
        lastEndElapsed = -1;
        sdl.unlockAudioDevice(id);
    }

    bool idle() {
        sdl.lockAudioDevice(id);
        const bool done = segments.empty() || segments.back().end <= rendered;
        sdl.unlockAudioDevice(id);
        return done;
    }
};

SdlSound::SdlSound(bool enabled) : device_(std::make_unique<Device>()), enabled_(enabled) {
    if (!enabled) {
        ready_.store(true, std::memory_order_release);
        return;
    }
    opener_ = std::thread([this] {
        device_->open();
        ready_.store(true, std::memory_order_release);
    });
}

SdlSound::~SdlSound() {
    waitReady();
    device_->close();
}

void SdlSound::waitReady() {
    if (opener_.joinable()) opener_.join();
}

void SdlSound::start(double hz, double seconds, double atElapsed) {
    if (isReady() && device_->id != 0 && seconds > 0) device_->start(hz, seconds, atElapsed);
}

void SdlSound::stop(double) {
    if (isReady() && device_->id != 0) device_->stop();
}

bool SdlSound::audible() {
    waitReady();
    return device_->id != 0;
}

bool SdlSound::idle() {
    waitReady();
    return device_->id == 0 || device_->idle();
}

bool SdlSound::unheard() { return enabled_ && isReady() && device_->id == 0; }

int SdlSound::sampleRate() const { return kRate; }

}  // namespace vk
