// A player that reads the screen and answers it, mostly right and sometimes wrong,
// plays GAME for hours of virtual time in every category: waves up to the twelfth,
// catches, lost words, the life bonus, cards and replays, with nothing ever crashing
// or hanging, and every game recorded.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/game.hpp"
#include "tests/harness.hpp"

namespace vk {
namespace {

// A console whose keys come from a player looking at the screen whenever the program
// waits for one; the clock is virtual and the session ends at `end` seconds.
struct PlayerConsole : Console {
    const Runtime* rt = nullptr;
    std::mt19937 gen;
    double now = 0;
    double end;
    int pending = 0;
    double readyAt = 0;
    int maxWave = 0;

    PlayerConsole(unsigned seed, double endAt) : gen(seed), end(endAt) {}

    void present(Screen&) override {}
    double elapsed() override { return now; }
    double startSecondsSinceMidnight() override { return 36000; }
    std::string date() override { return "12-22-2026"; }

    bool chance(int percent) { return static_cast<int>(gen() % 100) < percent; }
    int digit(int n) { return '1' + static_cast<int>(gen() % static_cast<unsigned>(n)); }
    bool shows(int row, std::string_view text) const {
        return rt->screen().rowText(row).find(text) != std::string::npos;
    }

    int answer() {
        const Screen& s = rt->screen();
        if (chance(1)) {
            const int odd[] = {kKeyEsc, kKeyF1, kKeyF2, 'x', ' ', '+'};
            return odd[gen() % std::size(odd)];
        }
        if (shows(25, "SPACEBAR to go again")) return chance(70) ? ' ' : digit(4);
        if (shows(5, "Press SPACEBAR to begin.")) return ' ';
        if (shows(10, "select (1-4)")) return digit(4);
        if (shows(10, "select (1-2)")) return digit(2);
        if (!shows(3, "Wave:")) return 'q';
        const int tens = s.charAt(3, 18) == ' ' ? 0 : s.charAt(3, 18) - '0';
        maxWave = std::max(maxWave, 10 * tens + s.charAt(3, 19) - '0');
        // A word being typed or a chase line: the character under the cursor.
        const auto& c = s.cursor();
        if (c.visible && c.row >= 5 && c.row <= 22) return chance(95) ? s.charAt(c.row, c.col) : 'z';
        // Otherwise the first character of the lowest falling word.
        for (int row = 22; row >= 5; --row)
            for (int col = 2; col <= 79; ++col) {
                const uint8_t ch = s.charAt(row, col);
                if (ch != ' ' && ch != 219 && ch != 250) return ch;
            }
        return 'q';
    }

    int readKey() override {
        if (now >= end) throw ScriptEnd{};
        if (pending == 0 || now < readyAt) return 0;
        const int k = pending;
        pending = 0;
        return k;
    }
    void waitInput(double seconds, bool forKey) override {
        if (now >= end) throw ScriptEnd{};
        if (forKey && pending == 0) {
            pending = answer();
            readyAt = now + 0.02 + 0.01 * static_cast<int>(gen() % 10);
        }
        double until = std::min(now + seconds, end);
        if (pending != 0) until = std::min(until, readyAt);
        now = std::max(until, now + 1e-4);
    }
};

TEST(GamePlayer, HoursOfPlayInEveryCategoryNeverBreakGame) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        test::TempDir home;
        PlayerConsole console(seed, 4000);
        RecordingSound sound;
        Runtime rt(console, sound, RuntimeOptions{test::sourceData(), home.path, seed});
        console.rt = &rt;
        SharedState s;
        s.userName = "Player";
        s.flags[kHistoryLoadedSlot] = 1;
        s.flags[kSoundOffSlot] = seed % 2 == 0 ? 1 : 0;
        for (int c = 1; c <= 4; ++c) lessonPointer(s, c) = static_cast<int16_t>(seed * 3);
        try {
            // Esc on a card or at the start bar hands back to TUTOR; GAME starts again.
            for (;;) {
                rt.beginProgram(Program::Game);
                EXPECT_EQ(game::runGame(s, rt), Program::Tutor);
            }
        } catch (const ScriptEnd&) {
        }
        EXPECT_EQ(console.maxWave, 12);
        for (int c = 1; c <= 4; ++c) {
            EXPECT_GT(s.flags[kGameRecordBase + c], 0) << c;
            EXPECT_GE(s.flags[kGameRecordBase + c], s.flags[kLastGameBase + c]) << c;
        }
    }
}

}  // namespace
}  // namespace vk
