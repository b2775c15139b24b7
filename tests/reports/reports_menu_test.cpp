// The Reports Menu and the keys that move between CHARTS' screens: the help at
// start, Esc climbing one step at a time, the digits and F1 everywhere, keys typed
// while TUTOR hands over, and the invalid-key answer.
#include <gtest/gtest.h>

#include "tests/reports/charts_screens.hpp"

namespace vk::test {
namespace {

constexpr double kTick = 1.0 / kTicksPerSecond;

TEST(ReportsMenu, ComesUpWithItsHelpAndF1RemovesIt) {
    ChartsRig x;
    EXPECT_EQ(x.run(), Program::End);
    Canvas withHelp = menuScreen();
    expectScreen(x.rig, menuHelp(withHelp));
    EXPECT_EQ(x.rig.attr(17, 10), 0x02);
    EXPECT_EQ(x.rig.attr(4, 15), 0x03);
    EXPECT_EQ(x.rig.attr(6, 19), 0x0F);
    const auto& cur = x.rig.rt.screen().cursor();
    EXPECT_TRUE(cur.visible);
    EXPECT_EQ(cur.row, 12);
    EXPECT_EQ(cur.col, 47);

    ChartsRig y;
    y.keys({kKeyF1});
    y.run();
    expectScreen(y.rig, menuScreen());
    EXPECT_TRUE(y.rig.rt.screen().cursor().visible);
    EXPECT_EQ(y.rig.rt.cursorCol(), 47);

    ChartsRig z;  // and F1 again brings it back
    z.keys({kKeyF1, kKeyF1});
    z.run();
    EXPECT_EQ(z.rig.row(17), withHelp.row(17));
}

TEST(ReportsMenu, EscOnTheMenuLeavesAlsoWithItsHelpShown) {
    for (const bool helpFirst : {true, false}) {
        ChartsRig x;
        if (!helpFirst) x.keys({kKeyF1});
        x.keys({kKeyEsc});
        EXPECT_EQ(x.run(), Program::Tutor);
        Canvas want;
        want.put(1, 1, "Main Menu");
        expectScreen(x.rig, want);
        EXPECT_TRUE(x.rig.rt.screen().cursor().visible);
    }
}

// Esc climbs one step: the report's help, then the report, then CHARTS itself.
TEST(ReportsMenu, EscClimbsFromAReportsHelpToTheMenuAndOut) {
    ChartsRig x;
    x.keys({'3', kKeyF1});
    x.run();
    EXPECT_EQ(x.rig.text(20, 5, 20), "     This report sho");
    EXPECT_EQ(x.rig.attr(20, 10), 0x02);

    ChartsRig y;
    y.keys({'3', kKeyF1, kKeyEsc});
    y.run();
    Canvas none;
    for (int r = 19; r <= 25; ++r) EXPECT_EQ(y.rig.row(r), none.row(r)) << r;
    EXPECT_EQ(y.rig.text(1, 1, 30), "Reports Menu:  3. Alphabet Key");

    ChartsRig z;
    z.keys({'3', kKeyF1, kKeyEsc, kKeyEsc});
    z.run();
    expectScreen(z.rig, menuScreen());  // the menu drawn again comes without its help

    ChartsRig out;
    out.keys({'3', kKeyF1, kKeyEsc, kKeyEsc, kKeyEsc});
    EXPECT_EQ(out.run(), Program::Tutor);
}

TEST(ReportsMenu, F1OnAReportShowsAndHidesItsHelp) {
    ChartsRig x;
    x.keys({'7', kKeyF1, kKeyF1});
    x.run();
    for (int r = 19; r <= 25; ++r) EXPECT_EQ(x.rig.row(r), rowWith(1, "")) << r;
    EXPECT_EQ(x.rig.text(1, 1, 26), "Reports Menu:  7. Keys-GO!");
}

// The digits reach every report from every screen, help shown or not.
TEST(ReportsMenu, DigitsReachEveryReportFromAnyScreen) {
    const char* titles[] = {"",
                            "Reports Menu:  1. Status Report",
                            "Reports Menu:  2. Progress Graph",
                            "Reports Menu:  3. Alphabet Keys",
                            "Reports Menu:  4. Punctuation",
                            "Reports Menu:  5. Number Keys",
                            "Reports Menu:  6. Symbols",
                            "Reports Menu:  7. Keys-GO!",
                            "Reports Menu:  8. Typing Tester",
                            "Reports Menu:  9. Typing Tester"};
    for (int from = 1; from <= 9; ++from) {
        for (const int to : {1, 5, 8, 9}) {
            ChartsRig x;
            x.keys({'0' + from, kKeyF1, '0' + to});
            x.run();
            EXPECT_EQ(x.rig.row(1), rowWith(1, std::string(titles[to]) + std::string(74 - std::string(titles[to]).size(), ' ') + kName))
                << from << " -> " << to;
            EXPECT_EQ(x.rig.row(22), rowWith(1, "")) << from << " -> " << to << ": no help left behind";
        }
    }
}

// A key typed while TUTOR was handing over acts before anything is drawn.
TEST(ReportsMenu, TypedAheadKeys) {
    ChartsRig five;
    five.rig.console.key('5');
    five.run();
    EXPECT_EQ(five.rig.text(1, 1, 29), "Reports Menu:  5. Number Keys");
    ChartsRig fiveEsc;
    fiveEsc.rig.console.key('5').key(kKeyEsc, 0.2);
    fiveEsc.run();
    expectScreen(fiveEsc.rig, menuScreen());

    // "0": the tester card over what TUTOR left on row 1, without its own title.
    ChartsRig zero;
    zero.rig.console.key('0');
    zero.run();
    EXPECT_EQ(zero.rig.row(1), rowWith(1, "Reports Menu" + std::string(62, ' ') + kName));
    EXPECT_EQ(zero.rig.text(8, 3, 11), "Report Card");

    ChartsRig esc;
    esc.rig.console.key(kKeyEsc);
    EXPECT_EQ(esc.run(), Program::Tutor);
    EXPECT_EQ(esc.rig.row(1), rowWith(1, "Main Menu"));

    ChartsRig other;  // any other key typed ahead is dropped and the menu comes with help
    other.rig.console.key('x');
    other.run();
    Canvas withHelp = menuScreen();
    expectScreen(other.rig, menuHelp(withHelp));
    EXPECT_TRUE(other.rig.tones().empty());
}

// An invalid key at the menu beeps (when the sound is on), blanks the prompt for
// 0.3 s and brings it back as "select (0-9) "; "0" and Z are such keys there.
TEST(ReportsMenu, AnInvalidKeyAtTheMenuBeepsAndBlinksThePrompt) {
    for (const bool soundOff : {false, true}) {
        for (const int key : std::initializer_list<int>{'0', 'z', 'x', kKeyF2, kKeyLeft}) {
            ChartsRig x;
            x.set(kSoundOffSlot, soundOff ? 1 : 0);
            x.keys({kKeyF1, key}, 0.5);
            x.run();
            const auto tones = x.rig.tones();
            if (soundOff) {
                EXPECT_TRUE(tones.empty()) << key;
            } else {
                ASSERT_EQ(tones.size(), 1u) << key;
                EXPECT_NEAR(tones[0].at, 1.0, 1e-6);
                EXPECT_EQ(tones[0].hz, 300);
                EXPECT_NEAR(tones[0].seconds, kTick, 1e-6);
            }
            EXPECT_NEAR(x.rig.console.now(), 1.3, kTick) << key << ": the prompt stays away 0.3 s";
            Canvas want = menuScreen();
            want.put(12, 34, "select (0-9) ");
            expectScreen(x.rig, want);
            EXPECT_TRUE(x.rig.rt.screen().cursor().visible);
        }
    }
    // Halfway through the blink: the prompt is away, the cursor still shown.
    ChartsRig mid;
    mid.rig.console.setTimeLimit(1.15);
    mid.keys({kKeyF1, 'x'}, 0.5);
    EXPECT_EQ(mid.run(), Program::End);
    EXPECT_EQ(mid.rig.text(12, 34, 13), std::string(13, ' '));
    EXPECT_TRUE(mid.rig.rt.screen().cursor().visible);
}

// On a report an invalid key only beeps; Z there is invalid except on the tester card.
TEST(ReportsMenu, AnInvalidKeyOnAReportOnlyBeeps) {
    for (const int key : {'0', 'z', 'Z', 'q'}) {
        ChartsRig x;
        x.keys({'1'});
        x.run();
        const Canvas before = [&] {
            Canvas c;
            for (int r = 1; r <= 25; ++r) c.put(r, 1, x.rig.row(r));
            return c;
        }();
        ChartsRig y;
        y.keys({'1', key});
        y.run();
        expectScreen(y.rig, before);
        EXPECT_EQ(y.rig.tones().size(), 1u) << key;
        EXPECT_NEAR(y.rig.console.now(), 0.4, 1e-6) << key << ": no pause on a report";
    }
}

TEST(ReportsMenu, ADirectStartHandsStraightBackToTutor) {
    Rig rig;
    EXPECT_EQ(rig.runOne(Program::Reports), Program::Tutor);
    EXPECT_EQ(rig.row(1), rowWith(1, "Main Menu"));
}

TEST(ReportsMenu, AMissingTitleFileEndsTheProgram) {
    TempDir data;
    for (const auto& entry : std::filesystem::directory_iterator(sourceData()))
        if (entry.path().filename() != "TITLE.TT") std::filesystem::copy(entry.path(), data.path / entry.path().filename());
    ChartsRig x(data.path);
    try {
        x.run();
        FAIL() << "CHARTS went on without TITLE.TT";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.file, "TITLE.TT");
    }
}

// A tour of every report with its help leaves the shared state block as it was.
TEST(ReportsMenu, ATourOfTheReportsChangesNothingInTheSharedBlock) {
    ChartsRig x;
    for (int k = 1; k <= 150; ++k) x.set(k, k % 37);
    x.set(kSoundOffSlot, 1);
    for (int k = 1; k <= 110; ++k) x.setProgress(k, k % 13 - 2);
    const SharedState before = x.s;
    for (const int key : {'1', '2', '3', '4', '5', '6', '7', '8', '9'}) x.keys({key, kKeyF1, kKeyF1});
    x.keys({kKeyEsc, kKeyEsc});
    EXPECT_EQ(x.run(), Program::Tutor);
    EXPECT_EQ(x.s.progress, before.progress);
    EXPECT_EQ(x.s.flags, before.flags);
    EXPECT_EQ(x.s.userName, before.userName);
    EXPECT_EQ(x.s.wordList, before.wordList);
}

}  // namespace
}  // namespace vk::test
