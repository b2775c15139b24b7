// Loading a word file from disk into the lesson table and word list, loading screen
// and the key checks after every entry included, on the real terminal console (a
// pseudo-terminal here): it is done at every change of category.
#include <benchmark/benchmark.h>

#include "bench/pty_terminal.hpp"
#include "common/shared_state.hpp"
#include "common/word_file.hpp"
#include "platform/terminal_console.hpp"
#include "tests/harness.hpp"
#include "tutor/word_loader.hpp"

namespace {

using namespace vk;
using namespace vk::tutor;

void BM_LoadWordFile(benchmark::State& state) {
    const int category = static_cast<int>(state.range(0));
    bench::PtyTerminal pty;
    {
        TerminalConsole console;
        SilentSound sound;
        SharedState shared;
        Runtime rt{console, sound, RuntimeOptions{test::sourceData(), {}, 1}};
        Tutor t{rt, shared, {}};
        t.run.category = categoryDescriptor(category);
        for (auto _ : state) {
            shared.flags[kLoadedCategorySlot] = 0;  // force the load
            loadWordFile(t);
            benchmark::DoNotOptimize(shared.wordList[1]);
        }
        console.restore();
    }
    state.SetLabel(categoryFile(category));
}
BENCHMARK(BM_LoadWordFile)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
