// The typing engine on boxes filled by the real fillers from the real word files:
// what the screen shows is typed back, and the wrap, the two-blank rule and the end
// on the last character hold for the course material as it ships.
#include <gtest/gtest.h>

#include <string>

#include "common/cp437.hpp"
#include "tests/harness.hpp"
#include "tutor/exercise_engine.hpp"
#include "tutor/exercise_text.hpp"
#include "tutor/history.hpp"
#include "tutor/word_loader.hpp"

namespace vk::tutor {
namespace {

struct RealBox {
    test::Rig rig;
    Tutor t{rig.rt, rig.shared, {}};

    RealBox(int category, int mode, int lesson) {
        rig.shared.flags[kSoundOffSlot] = 1;
        loadStartFile(t);
        t.run.category = categoryDescriptor(category);
        loadWordFile(t);
        ExerciseState& ex = t.run.ex;
        ex.category = static_cast<int16_t>(category);
        ex.boxMode = static_cast<int16_t>(mode);
        ex.lessonNumber = static_cast<int16_t>(lesson);
        ex.attemptNumber = 1;
        drawTypingBox(t);
        clearBoxText(t);
        if (mode == kDrills) {
            t.run.wordPointer = drillStartRow(category);
            t.run.drill.focusPointer = 1;
            for (int n = 1; n <= 3; ++n) {
                ex.lineNumber = static_cast<int16_t>(n);
                fillDrillLine(t);
            }
        } else {
            t.run.wordPointer = mode == kKeyPresentation ? lessonCell(rig.shared, lesson, 1) + 2
                                                         : lessonCell(rig.shared, lesson, 2);
            for (int n = 1; n <= (mode == kKeyPresentation ? 1 : 2); ++n) {
                ex.lineNumber = static_cast<int16_t>(n);
                fillLessonLine(t);
            }
        }
        ex.lineNumber = 1;
    }
    int frameRight() const { return 41 + t.run.box.innerWidth / 2; }
    int textRow(int line) const {
        const int mode = t.run.ex.boxMode;
        return mode == 1 ? 6 : mode == 2 ? 3 * line + 2 : 3 * line;
    }
    // The text of a line as the screen shows it, without the blanks behind it.
    std::string lineText(int line) const {
        std::string codes;
        for (int c = t.run.box.leftMargin; c < frameRight(); ++c) codes += static_cast<char>(rig.ch(textRow(line), c));
        while (!codes.empty() && codes.back() == ' ') codes.pop_back();
        return codes;
    }
    // Starts the exercise; true when it ended before the scripted keys ran out.
    bool run() {
        try {
            runExercise(t);
            return true;
        } catch (const ScriptEnd&) {
            return false;
        }
    }
    // Goes on with the same exercise after more keys were scripted.
    bool resume() {
        try {
            while (!exerciseKey(t, rig.rt.waitKey())) {
            }
            return true;
        } catch (const ScriptEnd&) {
            return false;
        }
    }
    std::string typed(int line) const {
        std::string codes;
        for (int c = t.run.box.leftMargin; c < frameRight(); ++c) codes += static_cast<char>(rig.ch(textRow(line) + 1, c));
        while (!codes.empty() && codes.back() == ' ') codes.pop_back();
        return codes;
    }
};

TEST(EngineOnRealText, AlphabetPracticeWrapsAfterTheBlankAndEndsOnTheLastLetter) {
    RealBox box(kAlphabet, kLessonPractice, 5);
    const std::string first = box.lineText(1);
    const std::string second = box.lineText(2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    box.rig.console.type(first, 0.2);
    EXPECT_FALSE(box.run());
    EXPECT_EQ(box.rig.rt.cursorRow(), 6) << "the line wraps only on the blank after its last word";
    box.rig.console.type(" ", 0.2);
    EXPECT_FALSE(box.resume());
    EXPECT_EQ(box.rig.rt.cursorRow(), 9);
    EXPECT_EQ(box.rig.rt.cursorCol(), box.t.run.box.leftMargin);
    box.rig.console.type(second, 0.2);
    EXPECT_TRUE(box.resume()) << "the last letter of the last line ends the exercise";
    EXPECT_EQ(box.typed(1), first);
    EXPECT_EQ(box.typed(2), second);
    EXPECT_EQ(box.t.run.ex.correctCount, static_cast<int>(first.size() + 1 + second.size()));
    EXPECT_EQ(box.t.run.ex.errorCount, 0);
    // Keys typed at 0.2 s against expert factors of the real key data raise the ratings.
    EXPECT_GT(box.rig.shared.flags['e' - 32], 0);
}

TEST(EngineOnRealText, PunctuationSentencesWaitForTheSecondBlank) {
    RealBox box(kPunctuation, kLessonPractice, 3);
    const std::string first = box.lineText(1);
    ASSERT_EQ(first.back(), '.');
    box.rig.console.type(first + " ", 0.2);
    EXPECT_FALSE(box.run());
    EXPECT_EQ(box.rig.rt.cursorRow(), 6) << "one blank after the period is not the end of the line";
    box.rig.console.type(" ", 0.2);
    EXPECT_FALSE(box.resume());
    EXPECT_EQ(box.rig.rt.cursorRow(), 9);
    EXPECT_EQ(box.t.run.ex.errorCount, 0);
}

TEST(EngineOnRealText, KeyPresentationOfEveryCategoryTypesThrough) {
    for (int c = 1; c <= 4; ++c) {
        RealBox box(c, kKeyPresentation, 2);
        const std::string line = box.lineText(1);
        ASSERT_FALSE(line.empty()) << c;
        box.rig.console.type(line, 0.1);
        EXPECT_TRUE(box.run()) << "category " << c << ": " << line;
        EXPECT_EQ(box.t.run.ex.correctCount, static_cast<int>(line.size())) << c;
        EXPECT_EQ(box.t.run.ex.errorCount, 0) << c;
    }
}

TEST(EngineOnRealText, NumberDrillTakesPlusForEveryBlank) {
    RealBox box(kNumberKeys, kDrills, 1);
    std::string keys;
    for (int n = 1; n <= 3; ++n) {
        std::string line = box.lineText(n);
        ASSERT_FALSE(line.empty()) << n;
        for (char& ch : line)
            if (ch == ' ') ch = '+';
        keys += line;
        if (n < 3) keys += '+';
    }
    box.rig.console.type(keys, 0.1);
    EXPECT_TRUE(box.run());
    EXPECT_EQ(box.t.run.ex.errorCount, 0);
    EXPECT_EQ(box.t.run.ex.correctCount, static_cast<int>(keys.size()));
    EXPECT_EQ(box.typed(3), box.lineText(3));
}

}  // namespace
}  // namespace vk::tutor
