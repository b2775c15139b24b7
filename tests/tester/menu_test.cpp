// TEST's start and menu: the first drawing with its help, F1, the blinking prompt,
// TITLE.TT's fields and lengths, type-ahead, and the way back to TUTOR.
#include <gtest/gtest.h>

#include <string>

#include "tests/tester/tester_fixture.hpp"

namespace vk::test {
namespace {

constexpr const char* kHelp[] = {
    "     Select a test by number and begin typing each character above the    ",
    "cursor as soon as the test appears.  If you make an error, you can use the ",
    "BACKSPACE key to erase and correct your mistake.  At the end of each line,",
    "press the RETURN key or just continue typing and let the computer move    ",
    "down to the next line.",
};

Canvas menuWithoutHelp() {
    Canvas c;
    c.put(1, 1, "Typing Tester").put(1, 77, "Ann").put(2, 70, "12-22-2026");
    c.box(3, 14, 40);
    const char* titles[] = {"The Lighthouse",      "A Letter to a Customer",    "The Town Budget", "Finishing the Report",
                            "Alphabet Keys Words", "Sentences and Punctuation", "Number Keys Mix", "Symbols Mix"};
    for (int i = 0; i < 8; ++i) c.put(5 + i, 23, " " + std::to_string(i + 1) + ". " + titles[i]);
    c.put(13, 23, " 9. Score Card");
    c.put(15, 30, "  select (1-9) ");
    c.put(25, 24, "Press Esc to quit or F1 for HELP.");
    return c;
}

Canvas menuWithHelp() {
    Canvas c = menuWithoutHelp();
    for (int i = 0; i < 5; ++i) c.put(19 + i, 4, kHelp[i]);
    c.put(25, 24, "      Press Esc to quit.         ");
    return c;
}

TEST(TesterMenu, FirstDrawingShowsItsHelpByItselfAndF1TogglesIt) {
    TesterRig first;
    EXPECT_EQ(first.runTester(), Program::End);
    expectScreen(first, menuWithHelp());
    EXPECT_EQ(first.attr(19, 4), 0x02);
    EXPECT_EQ(first.attr(3, 20), 0x03);
    EXPECT_EQ(first.attr(5, 23), 0x0F);
    const auto& cur = first.rt.screen().cursor();
    EXPECT_EQ(cur.row, 15);
    EXPECT_EQ(cur.col, 45);
    EXPECT_TRUE(cur.visible);

    TesterRig once;
    once.console.key(kKeyF1, 0.2);
    once.runTester();
    expectScreen(once, menuWithoutHelp());

    TesterRig twice;
    twice.console.key(kKeyF1, 0.2).key(kKeyF1, 0.2);
    twice.runTester();
    expectScreen(twice, menuWithHelp());
}

TEST(TesterMenu, AKeyWithoutMeaningBlinksThePromptWithABeep) {
    TesterRig r;
    r.console.key('x', 0.2).key('0', 0.0);  // the second key is flushed
    r.runTester();
    EXPECT_AT(r, 15, 30, "  select (1-9) ");
    const auto tones = r.tones();
    ASSERT_EQ(tones.size(), 1U);
    EXPECT_EQ(tones[0].hz, 300);
    // The pause of 0.4 s ends with the tone silenced.
    bool silenced = false;
    for (const auto& t : r.sound.tones) silenced = silenced || (t.hz == 0 && t.at >= tones[0].at + 0.39);
    EXPECT_TRUE(silenced);
    EXPECT_NEAR(r.console.now(), 0.2 + 0.4, 0.06);

    TesterRig quiet;
    quiet.shared.flags[kSoundOffSlot] = 1;
    quiet.console.key('x', 0.2);
    quiet.runTester();
    EXPECT_TRUE(quiet.tones().empty());
}

TEST(TesterMenu, EscLeavesWithTheScoreTableAndTheLoadedCategoryCleared) {
    TesterRig r;
    r.shared.flags[kLoadedCategorySlot] = 2;
    r.shared.flags[kTesterScoreBase] = 12;
    r.shared.flags[kTesterScoreBase + 55] = 7;
    r.console.key(kKeyEsc, 0.2);
    EXPECT_EQ(r.runTester(), Program::Tutor);
    EXPECT_EQ(r.shared.flags[kLoadedCategorySlot], 0);
    EXPECT_EQ(r.shared.flags[kTesterScoreBase], 12);
    EXPECT_EQ(r.shared.flags[kTesterScoreBase + 55], 7);
    EXPECT_EQ(r.row(1), Row("Main Menu").text());
    EXPECT_TRUE(r.rt.screen().cursor().visible);

    // A direct start goes to TUTOR at once, the table given back as the block holds it.
    TesterRig direct;
    direct.shared.flags[kHistoryLoadedSlot] = 0;
    EXPECT_EQ(direct.runTester(), Program::Tutor);
    EXPECT_EQ(direct.row(1), Row("Main Menu").text());

    // Esc typed ahead leaves before the menu is drawn.
    TesterRig ahead;
    ahead.console.key(kKeyEsc);
    EXPECT_EQ(ahead.runTester(), Program::Tutor);
}

TEST(TesterMenu, FewerThanTwelveFieldsLeaveEmptyTitlesAndLengthsOfOneScreen) {
    DataDir data({{"TITLE.TT", crlf({"One", "Two", "Three", "Four", "Five", "Six"})}});
    TesterRig r(data.path());
    r.console.key(kKeyF1, 0.2);
    r.runTester();
    EXPECT_AT(r, 10, 23, " 6. Six ");
    EXPECT_AT(r, 11, 23, " 7.                ");
    EXPECT_AT(r, 12, 23, " 8.                ");

    // Test 7's length is one screen: "Screen 1 of 1".
    TesterRig seven(data.path());
    seven.console.key('7', 0.2);
    seven.runTester();
    EXPECT_AT(seven, 1, 33, "Screen 1 of 1     ");
}

TEST(TesterMenu, TitlesAreCutTo31AndLengthsFollowTheirSettings) {
    const std::string forty = "A title of forty characters cut here at";  // 39 + 1
    DataDir data({{"TITLE.TT", crlf({forty + "!", "2", "3", "4", "5", "6", "7", "8", "3", "20", "21", "x"})}});
    TesterRig r(data.path());
    r.console.key(kKeyF1, 0.2);
    r.runTester();
    EXPECT_AT(r, 5, 23, " 1. " + forty.substr(0, 31) + "   │");
    struct Case {
        char test;
        const char* screens;
    };
    for (const Case c : {Case{'5', "Screen 1 of 3 "}, Case{'6', "Screen 1 of 20 "}, Case{'7', "Screen 1 of 1 "},
                         Case{'8', "Screen 1 of 1 "}}) {
        TesterRig t(data.path());
        t.console.key(c.test);
        t.runTester();
        EXPECT_AT(t, 1, 33, c.screens) << "test " << c.test;
    }
}

TEST(TesterMenu, ATypedAheadChoiceStartsAtOnce) {
    TesterRig r;
    r.console.key('3');
    r.runTester();
    EXPECT_EQ(r.row(1).substr(0, 15), "The Town Budget");
    EXPECT_AT(r, 1, 33, "Screen 1 of ");
    EXPECT_AT(r, 25, 22, "Press Esc to quit or F2 for Score Card.");

    // Typed while TUTOR's main menu hands over to TEST.
    Rig chain;
    chain.shared.flags[kHistoryLoadedSlot] = 1;
    chain.shared.userName = "Ann";
    chain.console.key('3', 0.2).key('3', 0.0);
    chain.run();
    EXPECT_EQ(chain.row(1).substr(0, 15), "The Town Budget") << chain.screenDump();

    TesterRig card;
    card.console.key('9');
    card.runTester();
    EXPECT_EQ(card.row(1).substr(0, 24), "Typing Tester Score Card");
}

TEST(TesterMenu, AMissingTitleFileOrTestFileIsFatal) {
    DataDir noTitles(std::map<std::string, std::string>{{"TITLE.TT", ""}});
    TesterRig r(noTitles.path());
    try {
        r.runTester();
        FAIL() << "no error";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.file, "TITLE.TT");
    }

    DataDir noTest(std::map<std::string, std::string>{{"Test2.tt", ""}});
    TesterRig t(noTest.path());
    t.console.key('2');
    try {
        t.runTester();
        FAIL() << "no error";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.file, "Test2.tt");
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
}

}  // namespace
}  // namespace vk::test
