// One typed key through the exercise engine: judged against the screen, rated and
// echoed, the echo including the bytes the terminal renderer makes of it. A key
// must be handled well within the time between two fast keystrokes.
#include <benchmark/benchmark.h>

#include <string>

#include "common/shared_state.hpp"
#include "platform/headless_console.hpp"
#include "platform/terminal_renderer.hpp"
#include "tests/platform/xterm_caps.hpp"
#include "tutor/exercise_engine.hpp"

namespace {

using namespace vk;
using namespace vk::tutor;

// The headless console with the terminal renderer behind it: what a key costs up to
// the bytes for the terminal (their write is left out).
class RenderingConsole : public HeadlessConsole {
public:
    void present(Screen& screen) override {
        const std::string out = renderer_.render(screen);
        screen.markShown();
        bytes += static_cast<double>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    double bytes = 0;

private:
    TerminalRenderer renderer_{test::xtermCaps()};
};

struct KeyRig {
    RenderingConsole console;
    SilentSound sound;
    SharedState shared;
    Runtime rt{console, sound, RuntimeOptions{}};
    Tutor t{rt, shared, {}};

    KeyRig() {
        shared.flags[kSoundOffSlot] = 1;
        for (int k = 1; k <= 93; ++k) shared.expertFactor[k] = 10;
        t.run.category = categoryDescriptor(kAlphabet);
        t.run.ex.boxMode = kKeyPresentation;
        t.run.ex.category = kAlphabet;
        t.run.ex.lessonNumber = 1;
        drawTypingBox(t);
        rt.printAt(6, 21, std::string(38, 'a'));
        beginExercise(t);
        rt.present();
        console.bytes = 0;
    }
};

// Keeps the cursor inside the line (no end of the exercise) and the counts in range;
// a full line is blanked again outside the timing, so that every timed key is
// echoed on a blank cell as in a real exercise.
void typeOne(benchmark::State& state, KeyRig& k, int& col, int key) {
    if (col > 55) {
        state.PauseTiming();
        col = 22;
        k.t.run.ex.correctCount = 1;
        k.t.run.ex.errorCount = 1;
        const double bytes = k.console.bytes;
        k.rt.printAt(7, 22, std::string(35, ' '));
        k.rt.locate(7, col, true);
        k.rt.present();
        k.console.bytes = bytes;
        state.ResumeTiming();
    }
    k.rt.locate(7, col, true);
    benchmark::DoNotOptimize(exerciseKey(k.t, key));
    k.rt.present();
    ++col;
}

void countBytes(benchmark::State& state, const KeyRig& k) {
    state.counters["bytes/key"] = benchmark::Counter(k.console.bytes / static_cast<double>(state.iterations()));
}

void BM_CorrectKey(benchmark::State& state) {
    KeyRig k;
    k.t.run.ex.correctCount = 1;
    int col = 22;
    for (auto _ : state) typeOne(state, k, col, 'a');
    countBytes(state, k);
}
BENCHMARK(BM_CorrectKey);

void BM_WrongKey(benchmark::State& state) {
    KeyRig k;
    k.t.run.ex.correctCount = 1;
    int col = 22;
    for (auto _ : state) typeOne(state, k, col, 's');
    countBytes(state, k);
}
BENCHMARK(BM_WrongKey);

}  // namespace

BENCHMARK_MAIN();
