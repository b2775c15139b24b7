// Category bar graphs, the overview graph of the Typing Trainer menu and the frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/cp437.hpp"
#include "tests/harness.hpp"
#include "tests/screen_asserts.hpp"
#include "tutor/graphs.hpp"

namespace vk::tutor {
namespace {

using test::Rig;
using test::rowWith;

using ExpectedRow = test::Row;

std::string line(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "═";
    return out;
}

// Key entries of the lessons, written into the word list as a loaded file would hold them.
void setLessons(SharedState& s, const std::vector<std::string>& keys) {
    for (size_t j = 0; j < keys.size(); ++j) {
        const int lesson = static_cast<int>(j) + 1;
        s.lessonTable[lesson][1] = static_cast<int16_t>(2 * lesson - 1);
        s.wordList[2 * lesson - 1] = keys[j];
    }
    s.lessonRowCount = static_cast<int16_t>(keys.size());
}

const std::vector<std::string> kPunctuationKeys{"Shift-L", "Shift-R", ".", ",", ";", "'",
                                                "\"", ":", "/", "?", "!"};
const std::vector<std::string> kSymbolKeys{"$", "#", "%", "&", "()", "-", "=", "+", "*",
                                           "<>", "^", "@", "[]", "{}", "_", "\\", "|"};

struct Fixture {
    Rig rig;
    Tutor t{rig.rt, rig.shared, {}};
    explicit Fixture(int category) {
        t.run.ex.category = static_cast<int16_t>(category);
        rig.rt.color(15, 0);
        rig.rt.cls();
        if (category == kPunctuation) setLessons(rig.shared, kPunctuationKeys);
        if (category == kSymbols) setLessons(rig.shared, kSymbolKeys);
    }
    int16_t& rating(int slot) { return rig.shared.flags[slot]; }
    // Rows of a bar column that show the graph's cell, top to bottom.
    std::vector<int> barRows(int col) const {
        std::vector<int> rows;
        for (int r = 14; r <= 23; ++r)
            if (rig.ch(r, col) == 178) rows.push_back(r);
        return rows;
    }
};

TEST(Frames, ScreenFrameSurroundsRowsTwoToTwentyFive) {
    Fixture f(kAlphabet);
    drawScreenFrame(f.t.rt);
    EXPECT_EQ(f.rig.row(2), "╔" + line(77) + "╗ ");
    for (int r : {3, 13, 24}) EXPECT_EQ(f.rig.row(r), ExpectedRow{}.at(1, "║").at(79, "║").text()) << r;
    EXPECT_EQ(f.rig.row(25), "╚" + line(77) + "╝ ");
    EXPECT_EQ(f.rig.row(1), rowWith(1, ""));
    EXPECT_EQ(f.rig.attr(2, 1), 2);
    EXPECT_EQ(f.rig.attr(25, 79), 2);
    EXPECT_FALSE(f.rig.rt.screen().cursor().visible);
}

struct BarCase {
    int bar;
    int slot;    // rating slot the bar shows
    int rating;
    int column;
    int level;
};

struct GraphCase {
    int category;
    int left, right;  // frame columns
    int scaleColumn;
    int labelColumn;
    std::string labels;
    std::vector<BarCase> bars;
};

const std::vector<GraphCase> kGraphCases{
    {kAlphabet, 13, 69, 8, 16, "a b c d e f g h i j k l m n o p q r s t u v w x y z",
     {{1, 'a' - 32, 46, 16, 10}, {2, 'b' - 32, 23, 18, 5}, {26, 'z' - 32, 3, 66, 1}}},
    {kPunctuation, 25, 57, 20, 28, "Shift-L-R . , ; ' \" : / ? !",
     {{1, kLeftShiftSlot, 46, 34, 10}, {2, kRightShiftSlot, 23, 36, 5}, {11, '!' - 32, 3, 54, 1}}},
    {kNumberKeys, 29, 53, 24, 32, "0 1 2 3 4 5 6 7 8 9",
     {{1, '0' - 32, 46, 32, 10}, {2, '1' - 32, 23, 34, 5}, {10, '9' - 32, 3, 50, 1}}},
    {kSymbols, 22, 60, 17, 25, "$ # % & ( - = + * < ^ @ [ { _ \\ |",
     {{1, '$' - 32, 46, 25, 10}, {5, '(' - 32, 23, 33, 5}, {17, '|' - 32, 3, 57, 1}}},
};

TEST(CategoryGraph, FreshScreenShowsFrameScaleLabelsAndBarsOfEachCategory) {
    const char* percents[] = {"100% ", " 90% ", " 80% ", " 70% ", " 60% ",
                              " 50% ", " 40% ", " 30% ", " 20% ", " 10% "};
    for (const GraphCase& g : kGraphCases) {
        SCOPED_TRACE(g.category);
        Fixture f(g.category);
        for (const BarCase& b : g.bars) f.rating(b.slot) = static_cast<int16_t>(b.rating);
        drawCategoryGraph(f.t);

        const int inner = g.right - g.left - 1;
        std::vector<ExpectedRow> rows(26);
        rows[13].at(g.left, "╔" + line(inner) + "╗");
        for (int r = 14; r <= 23; ++r)
            rows[r].at(g.scaleColumn, std::string(percents[r - 14]) + "╫").at(g.right, "║");
        rows[24].at(g.left, "╚" + line(inner) + "╝").at(g.labelColumn, g.labels);
        for (const BarCase& b : g.bars)
            for (int h = 1; h <= b.level; ++h) rows[24 - h].at(b.column, "▓");
        for (int r = 12; r <= 25; ++r) EXPECT_EQ(f.rig.row(r), rows[r].text()) << "row " << r;

        for (const BarCase& b : g.bars) {
            EXPECT_EQ(f.rig.shared.progress[kKeyBase[g.category] + b.bar], b.level) << b.bar;
            EXPECT_EQ(f.rig.attr(23, b.column), 12);
        }
        EXPECT_EQ(f.rig.attr(13, g.left), 2);
        EXPECT_EQ(f.rig.attr(14, g.scaleColumn), 2);
        EXPECT_EQ(f.rig.attr(24, g.labelColumn), 15);
        // On a fresh screen the graph appears at once and in silence.
        EXPECT_TRUE(f.rig.tones().empty());
        EXPECT_EQ(f.rig.console.now(), 0);
    }
}

TEST(CategoryGraph, BarHeightFollowsTheRating) {
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {0, {}}, {1, {23}}, {5, {23}}, {6, {22, 23}}, {45, {15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {46, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23}}, {3199, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23}}};
    for (const auto& [rating, rows] : cases) {
        Fixture f(kNumberKeys);
        f.rating('5' - 32) = static_cast<int16_t>(rating);
        drawCategoryGraph(f.t);
        EXPECT_EQ(f.barRows(42), rows) << "rating " << rating;
    }
    Fixture f(kNumberKeys);
    f.rating('5' - 32) = 46;
    drawCategoryGraph(f.t);
    EXPECT_EQ(f.rig.text(14, 24, 6), "100% ╫");
    EXPECT_EQ(f.rig.ch(13, 42), 205);  // the bar stops below the frame
}

TEST(CategoryGraph, RedrawOverAStandingGraphAnimatesEachChangedBar) {
    for (const bool soundOff : {false, true}) {
        SCOPED_TRACE(soundOff);
        Fixture f(kAlphabet);
        f.rig.shared.flags[kSoundOffSlot] = soundOff ? 1 : 0;
        f.rating('a' - 32) = 10;  // level 2
        f.rating('b' - 32) = 30;  // level 6
        f.rating('c' - 32) = 20;  // level 4, unchanged below
        drawCategoryGraph(f.t);
        ASSERT_TRUE(f.rig.tones().empty());
        // A mark inside the frame shows that the standing frame is not drawn again.
        f.rig.rt.printAt(20, 40, "x");

        f.rating('a' - 32) = 46;  // up to 10
        f.rating('b' - 32) = 12;  // down to 3
        drawCategoryGraph(f.t);

        EXPECT_EQ(f.barRows(16), (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
        EXPECT_EQ(f.barRows(18), (std::vector<int>{21, 22, 23}));
        EXPECT_EQ(f.rig.text(18, 18, 1), " ");
        EXPECT_EQ(f.barRows(20), (std::vector<int>{20, 21, 22, 23}));
        EXPECT_EQ(f.rig.text(20, 40, 1), "x");
        EXPECT_EQ(f.rig.shared.progress[1], 10);
        EXPECT_EQ(f.rig.shared.progress[2], 3);

        // 0.15 s on the clock per changed bar; the clock counts in whole ticks.
        const double tick = 1 / kTicksPerSecond;
        EXPECT_NEAR(f.rig.console.now(), 0.3, 2 * tick);
        const auto tones = f.rig.tones();
        if (soundOff) {
            EXPECT_TRUE(tones.empty());
            continue;
        }
        ASSERT_EQ(tones.size(), 2u);
        EXPECT_EQ(tones[0].hz, 200);
        EXPECT_EQ(tones[1].hz, 100);
        for (const auto& tone : tones) EXPECT_NEAR(tone.seconds, 0.5 / kTicksPerSecond, 1e-9);
        EXPECT_EQ(tones[0].at, 0);
        EXPECT_NEAR(tones[1].at, 0.15, tick);
        // The speaker is silenced at the end.
        EXPECT_EQ(f.rig.sound.tones.back().hz, 0);
    }
}

TEST(CategoryGraph, ResetLevelsLetsAFreshScreenDrawBarsFromTheBottom) {
    Fixture f(kPunctuation);
    for (int slot = 28; slot <= 42; ++slot) f.rig.shared.progress[slot] = 7;
    f.rating(kRightShiftSlot) = 50;
    resetGraphLevels(f.t);
    for (int slot = 30; slot <= 40; ++slot) EXPECT_EQ(f.rig.shared.progress[slot], 0) << slot;
    for (int slot : {28, 29, 41, 42}) EXPECT_EQ(f.rig.shared.progress[slot], 7) << slot;
    drawCategoryGraph(f.t);
    EXPECT_EQ(f.barRows(36).size(), 10u);
    EXPECT_TRUE(f.barRows(34).empty());
}

TEST(CategoryGraph, PairedSymbolsShowTheRatingOfTheirOpeningMember) {
    Fixture f(kSymbols);
    f.rating('<' - 32) = 46;
    f.rating('>' - 32) = 0;
    f.rating('{' - 32) = 21;  // level 5
    drawCategoryGraph(f.t);
    EXPECT_EQ(f.barRows(43).size(), 10u);  // bar 10, "<"
    EXPECT_EQ(f.barRows(51).size(), 5u);   // bar 14, "{"
    EXPECT_EQ(f.rig.text(24, 43, 1), "<");
    EXPECT_EQ(f.rig.text(24, 51, 1), "{");
}

const char* kKeyRow =
    "abcdefghijklmnopqrstuvwxyz   LR.,;'\":/?!   0123456789   $#%&(-=+*<^@[{_\\|";
const char* kBottom = "╚══Alphabet═════════════════════Punctuation═══Numbers══════Symbols════════════╝";

TEST(OverallGraph, NewUserSeesTheNote) {
    Fixture f(kAlphabet);
    f.rating('a' - 32) = 46;  // ratings alone draw nothing: the overview shows drawn levels
    drawOverallGraph(f.t);
    std::vector<ExpectedRow> rows(26);
    rows[13].at(1, "╔" + line(77) + "╗");
    for (int r = 14; r <= 24; ++r) rows[r].at(1, "║").at(79, "║");
    rows[15].at(17, "Note...");
    rows[16].at(17, "     After you begin using the program, a graph");
    rows[17].at(17, "will be drawn here to show how your typing skills");
    rows[18].at(17, "compare with a built-in typing expert.");
    rows[20].at(17, "     For more information about these menu choices,");
    rows[21].at(17, "press the HELP key, F1.");
    rows[24].at(4, kKeyRow);
    rows[25].at(1, kBottom);
    for (int r = 13; r <= 25; ++r) EXPECT_EQ(f.rig.row(r), rows[r].text()) << "row " << r;
    EXPECT_EQ(f.rig.text(24, 39, 1), "\"");
    EXPECT_EQ(f.rig.attr(15, 17), 2);
    EXPECT_EQ(f.rig.attr(25, 4), 2);
    EXPECT_EQ(f.rig.attr(24, 4), 15);
}

TEST(OverallGraph, BarsStandAboveTheirKeysAndAStandingOverviewIsKept) {
    Fixture f(kAlphabet);
    SharedState& s = f.rig.shared;
    s.progress[1] = 10;   // a
    s.progress[30] = 3;   // left Shift
    s.progress[44] = 12;  // 0, no higher than the 100% row
    s.progress[73] = 1;   // |
    drawOverallGraph(f.t);
    auto shadeRows = [&](int col) {
        std::vector<int> rows;
        for (int r = 13; r <= 25; ++r)
            if (f.rig.ch(r, col) == 176) rows.push_back(r);
        return rows;
    };
    const std::vector<int> full{14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    EXPECT_EQ(shadeRows(4), full);
    EXPECT_EQ(shadeRows(33), (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(shadeRows(47), full);
    EXPECT_EQ(shadeRows(76), (std::vector<int>{23}));
    EXPECT_EQ(f.rig.text(24, 33, 1), "L");
    EXPECT_EQ(f.rig.text(24, 47, 1), "0");
    EXPECT_EQ(f.rig.text(24, 76, 1), "|");
    EXPECT_EQ(f.rig.attr(23, 4), 12);
    EXPECT_EQ(f.rig.row(15), ExpectedRow{}.at(1, "║").at(4, "░").at(47, "░").at(79, "║").text());

    s.progress[5] = 10;  // e
    drawOverallGraph(f.t);
    EXPECT_TRUE(shadeRows(8).empty());
}

TEST(CategoryGraph, DamagedStoredLevelsStayInsideTheBars) {
    Fixture f(kAlphabet);
    f.rig.shared.progress[1] = -30000;  // as a damaged history file could hold
    f.rig.shared.progress[2] = 999;
    f.rating('a' - 32) = -500;
    f.rating('b' - 32) = 46;
    drawCategoryGraph(f.t);
    EXPECT_EQ(f.rig.shared.progress[1], 0);
    EXPECT_EQ(f.rig.shared.progress[2], 10);
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(f.rig.row(r), test::padRow("")) << r;
}

}  // namespace
}  // namespace vk::tutor
