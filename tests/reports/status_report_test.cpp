// Reports 1 and 2 row by row against the system's texts: the status report and the
// progress graph, for a new user and for a user with results.
#include <gtest/gtest.h>

#include "tests/reports/charts_screens.hpp"

namespace vk::test {
namespace {

const char* kHeading = "Status Report...           Alphabet   Punctuation    Numbers   Symbols";
const char* kLessonTotals = "Total number of lessons       23          11          10          17";

Canvas statusScreen() {
    Canvas c = reportScreen("Reports Menu:  1. Status Report");
    c.put(7, 4, kHeading).put(8, 1, kRule).put(13, 1, kRule);
    c.put(9, 4, "Best speed with no errors").put(10, 4, kLessonTotals);
    c.put(11, 4, "Total lessons completed").put(12, 4, "Total Prescription Drills");
    c.put(14, 4, "Keys learned (fast) ").put(15, 4, "Keys learned (medium)");
    c.put(16, 4, "Keys learned (slow) ").put(17, 4, "Keys not learned  ");
    return c;
}

// Columns of the four categories.
void putColumns(Canvas& c, int row, int col, std::array<const char*, 4> texts) {
    for (int i = 0; i < 4; ++i) c.put(row, col + 12 * i, texts[static_cast<size_t>(i)]);
}

TEST(ChartsStatusReport, NewUser) {
    ChartsRig x;
    x.keys({'1'});
    x.run();
    Canvas want = statusScreen();
    putColumns(want, 9, 33, {" --    ", " --    ", " --    ", " --    "});
    putColumns(want, 11, 33, {" --", " --", " --", " --"});
    putColumns(want, 12, 33, {" --", " --", " --", " --"});
    for (int row = 14; row <= 16; ++row) putColumns(want, row, 34, {"--", "--", "--", "--"});
    putColumns(want, 17, 34, {"26", "11", "10", "17"});
    expectScreen(x.rig, want);
    EXPECT_EQ(x.rig.attr(6, 1), 0x02);
    EXPECT_EQ(x.rig.attr(8, 40), 0x02);
    EXPECT_EQ(x.rig.attr(13, 79), 0x02);
    EXPECT_EQ(x.rig.attr(9, 4), 0x0F);
    EXPECT_EQ(x.rig.attr(17, 70), 0x0F);
    EXPECT_FALSE(x.rig.rt.screen().cursor().visible);
}

TEST(ChartsStatusReport, UserWithResults) {
    ChartsRig x;
    SharedState& s = x.s;
    // Alphabet: the clean lesson beats the faster drill with errors; all 23 lessons done.
    x.setBests(1, 45, 100, 52, 98);
    lessonPointer(s, kAlphabet) = 24;
    drillCount(s, kAlphabet) = 7;
    // Punctuation: both clean, the drill faster.
    x.setBests(2, 30, 100, 33, 100);
    lessonPointer(s, kPunctuation) = 2;
    // Numbers: both clean, the lesson faster; Symbols: neither clean.
    x.setBests(3, 28, 100, 21, 100);
    x.setBests(4, 40, 99, 0, 0);
    drillCount(s, kSymbols) = 125;
    const int alphabet[] = {7, 10, 12, 4, 6, 1, 3, -1};  // 3 fast, 2 medium, 2 slow, one in no class
    for (int k = 0; k < 8; ++k) x.setProgress(1 + k, alphabet[k]);
    for (int k = 1; k <= 11; ++k) x.setProgress(29 + k, 5);
    x.setProgress(44, 2);
    x.setProgress(41, 9);  // between the categories: counted nowhere
    x.keys({'1'});
    x.run();
    Canvas want = statusScreen();
    putColumns(want, 9, 33, {" 45 wpm", " 33 wpm", " 28 wpm", " --    "});
    putColumns(want, 11, 33, {" 23    ", "  1    ", " --", " --"});
    putColumns(want, 12, 33, {"  7    ", " --", " --", "125    "});
    putColumns(want, 14, 34, {" 3", "--", "--", "--"});
    putColumns(want, 15, 34, {" 2", "11", "--", "--"});
    putColumns(want, 16, 34, {" 2", "--", " 1", "--"});
    putColumns(want, 17, 34, {"18", "--", " 9", "17"});
    expectScreen(x.rig, want);
}

// The best speed counts only at 100 %; of two clean results the faster one shows.
TEST(ChartsStatusReport, BestSpeedWithNoErrors) {
    struct Case {
        int lesson, lessonAccuracy, drill, drillAccuracy;
        const char* shown;
    };
    const Case cases[] = {
        {45, 100, 52, 98, " 45 wpm"}, {45, 100, 52, 100, " 52 wpm"}, {60, 100, 52, 100, " 60 wpm"},
        {45, 100, 45, 100, " 45 wpm"}, {45, 99, 52, 100, " 52 wpm"}, {45, 99, 52, 99, " --    "},
        {0, 0, 0, 0, " --    "},
    };
    for (const Case& c : cases) {
        ChartsRig x;
        x.setBests(2, c.lesson, c.lessonAccuracy, c.drill, c.drillAccuracy);
        x.keys({'1'});
        x.run();
        EXPECT_EQ(x.rig.text(9, 45, 7), c.shown) << c.lesson << "/" << c.lessonAccuracy << " " << c.drill << "/" << c.drillAccuracy;
    }
}

const char* kKeyLabels = "abcdefghijklmnopqrstuvwxyz   LR.,;'\":/?!   0123456789   $#%&(-=+*<^@[{_\\|";
const char* kGraphBottom = "╚══Alphabet═════════════════════Punctuation═══Numbers══════Symbols════════════╝";

Canvas graphScreen() {
    Canvas c = reportScreen("Reports Menu:  2. Progress Graph");
    c.put(17, 4, kKeyLabels).put(18, 1, kGraphBottom);
    return c;
}

TEST(ProgressGraph, NewUserHasNoBars) {
    ChartsRig x;
    x.keys({'2'});
    x.run();
    expectScreen(x.rig, graphScreen());
    EXPECT_EQ(x.rig.ch(17, 39), 34) << "the label of the double quote key";
    EXPECT_EQ(x.rig.attr(18, 5), 0x02);
    EXPECT_EQ(x.rig.attr(17, 4), 0x0F);
}

// Each bar stands above its key's label, one cell per level, at most ten cells.
TEST(ProgressGraph, BarsOfTheGraphLevels) {
    ChartsRig x;
    const std::pair<int, int> levels[] = {{1, 3}, {2, 10}, {3, 12}, {4, -2}, {26, 1}, {30, 6}, {40, 7},
                                          {44, 9}, {73, 4}, {28, 5}};
    for (const auto& [slot, level] : levels) x.setProgress(slot, level);
    x.keys({'2'});
    x.run();
    Canvas want = graphScreen();
    for (const auto& [slot, level] : levels)
        for (int h = 1; h <= std::min(level, 10); ++h) want.put(17 - h, slot + 3, "░");
    expectScreen(x.rig, want);
    EXPECT_EQ(x.rig.attr(16, 4), 0x0C);
    EXPECT_EQ(x.rig.attr(7, 6), 0x0C) << "level 12 fills rows 7 to 16 like level 10";
    EXPECT_EQ(x.rig.ch(7, 5), 176);
    EXPECT_EQ(x.rig.attr(7, 1), 0x02) << "the frame's side stays green";
}

}  // namespace
}  // namespace vk::test
