// A word file as any bytes for a GAME category, key set and lesson pointer: GAME loads it
// (or ends with its fatal message), then the word choice, a falling wave's words and
// the three chase lines come out of it in bounded time, and a player types a chase.
#include <string>

#include "common/runtime.hpp"
#include "common/shared_state.hpp"
#include "common/word_file.hpp"
#include "game/chase.hpp"
#include "game/falling_words.hpp"
#include "game/game_category.hpp"
#include "game/game_run.hpp"
#include "game/word_choice.hpp"
#include "game/word_loading.hpp"
#include "platform/headless_console.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    using namespace vk::game;
    static const std::filesystem::path dir = fuzz::freshFolder("game_words");
    fuzz::Input in{data, size};
    const int category = 1 + in.byte() % 4;
    const uint8_t keySet = in.byte() % 3;
    const GameCategory& row = gameCategory(category);
    const int pointer = 1 + in.byte() % (row.lastLesson + 1);
    const int wave = 1 + in.byte() % 12;
    const size_t typed = in.byte() * 2u;
    const std::string content(in.rest());
    fuzz::writeBytes(dir / categoryFile(category), content);

    HeadlessConsole console;
    SilentSound sound;
    Runtime rt(console, sound, RuntimeOptions{dir, dir, 5});
    rt.beginProgram(Program::Game);
    SharedState s;
    s.flags[kHistoryLoadedSlot] = 1;
    s.flags[kSoundOffSlot] = 1;
    s.userName = "Fuzz";
    lessonPointer(s, category) = static_cast<int16_t>(pointer);
    Game g{rt, s, {}};
    // As the category selection leaves the record.
    g.run.category = static_cast<int16_t>(category);
    g.run.categoryName = row.name;
    g.run.wordFile = row.wordFile;
    g.run.lastLesson = row.lastLesson;
    g.run.gameLessonCount = row.gameLessonCount;
    g.run.lessonShift = row.lessonShift;
    g.run.keySetChoice = keySet == 0 ? "" : keySet == 1 ? "1" : "2";
    resetChaserStepTime(g.run.play, category);
    try {
        loadWordFile(g);
    } catch (const FatalError&) {
        VK_FUZZ_CHECK(!parseWordFile(content, category == kPunctuation).file);
        return 0;
    }
    VK_FUZZ_CHECK(s.flags[kLoadedCategorySlot] == category);

    for (int n = 0; n < 50; ++n) {
        const int lesson = pickLesson(rt, s, category, g.run.keySetChoice);
        const int word = pickWord(rt, s, lesson);
        VK_FUZZ_CHECK(word >= 0 && static_cast<size_t>(word) < s.wordList.size());
    }

    PlayState& p = g.run.play;
    p.wave = static_cast<int16_t>(wave);
    p.waveKind = WaveKind::Falling;
    try {
        startFallingWave(g);  // the word choice and reveal; the empty script ends the wave's loop
    } catch (const ScriptEnd&) {
    }
    VK_FUZZ_CHECK(p.wordCount >= 0 && p.wordCount <= 6);
    for (int i = 1; i <= p.wordCount; ++i) {
        const std::string& w = p.falling[static_cast<size_t>(i)].full;
        VK_FUZZ_CHECK(w.size() >= 3 && w.size() <= 12);
    }

    prepareChaseText(g);
    // Below 60 before the last entry and its 6 blanks: at most 65, up to column 74.
    for (int i = 1; i <= 3; ++i) VK_FUZZ_CHECK(p.chaseLines[static_cast<size_t>(i)].size() <= 65);
    // The player types the lines as shown, blanks included, a key every 50 ms.
    std::string keys;
    for (int i = 1; i <= 3; ++i) keys += p.chaseLines[static_cast<size_t>(i)];
    for (size_t k = 0; k < keys.size() && k < typed; ++k) console.key(static_cast<uint8_t>(keys[k]), 0.05);
    p.waveKind = WaveKind::Chase;
    p.chaser = Chaser{};
    try {
        startChaseWave(g);
    } catch (const ScriptEnd&) {
    }
    VK_FUZZ_CHECK(p.chaser.row >= 0 && p.chaser.row <= 12);
    return 0;
}
