// One typed key through the exercise engine: judged against the screen, rated and
// echoed. A key must be handled well within the time between two fast keystrokes.
#include <benchmark/benchmark.h>

#include <string>

#include "common/shared_state.hpp"
#include "platform/headless_console.hpp"
#include "tutor/exercise_engine.hpp"

namespace {

using namespace vk;
using namespace vk::tutor;

struct KeyRig {
    HeadlessConsole console;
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
    }
};

// Keeps the cursor inside the line (no end of the exercise) and the counts in range.
void typeOne(KeyRig& k, int& col, int key) {
    if (col > 55) {
        col = 22;
        k.t.run.ex.correctCount = 1;
        k.t.run.ex.errorCount = 1;
    }
    k.rt.locate(7, col, true);
    benchmark::DoNotOptimize(exerciseKey(k.t, key));
    ++col;
}

void BM_CorrectKey(benchmark::State& state) {
    KeyRig k;
    k.t.run.ex.correctCount = 1;
    int col = 22;
    for (auto _ : state) typeOne(k, col, 'a');
}
BENCHMARK(BM_CorrectKey);

void BM_WrongKey(benchmark::State& state) {
    KeyRig k;
    k.t.run.ex.correctCount = 1;
    int col = 22;
    for (auto _ : state) typeOne(k, col, 's');
}
BENCHMARK(BM_WrongKey);

}  // namespace

BENCHMARK_MAIN();
