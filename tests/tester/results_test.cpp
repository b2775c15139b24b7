// Results of a test run: per-line figures, totals, and the best-performance rounds,
// with the cases and numbers the tester's rules are built around.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tester/results.hpp"

namespace vk::tester {
namespace {

// A run of q lines, each {length, typed, errors, seconds the line took}; lines not
// listed stay zero. The test's first key comes at clock 1000.
std::vector<TestLine> runOf(int q, const std::vector<std::array<double, 4>>& shown, double start = 1000) {
    std::vector<TestLine> lines(static_cast<size_t>(q) + 1);
    lines[0].endTime = start;
    double clock = start;
    for (size_t i = 0; i < shown.size(); ++i) {
        TestLine& l = lines[i + 1];
        l.length = shown[i][0];
        l.typed = shown[i][1];
        l.errors = shown[i][2];
        if (shown[i][3] > 0) {
            clock += shown[i][3];
            l.endTime = clock;
        }
    }
    return lines;
}

TEST(BestRounds, TheWholePartOfAThirdAndABitAtLeastOne) {
    struct Case {
        int q, b;
    };
    for (const Case c : {Case{7, 2}, Case{14, 5}, Case{21, 7}, Case{49, 17}, Case{1, 1}, Case{2, 1}, Case{0, 1},
                         Case{3, 1}, Case{5, 1}, Case{6, 2}, Case{140, 50}})
        EXPECT_EQ(bestRounds(c.q), c.b) << c.q << " lines";
}

TEST(LineFigures, AccuracyAndSpeedEitherSideOfTheirLimits) {
    struct Case {
        double length, typed, errors, seconds;
        long accuracy, speed;
    };
    const std::vector<Case> cases = {
        {40, 40, 0, 12, 100, 40},   // 40 characters in 12 s: 3.33 a second, 40 wpm
        {40, 40, 40, 12, 0, 40},    // all wrong
        {40, 10, 30, 3, 0, 40},     // more errors than typed: raised to 0
        {40, 39, 0, 12, 97, 39},    // 97.5
        {3, 2, 0, 1, 66, 24},       // 66.67
        {0, 5, 0, 1, 0, 60},        // never shown: accuracy 0
        {40, 40, 0, 0, 100, 0},     // not ended (no time): speed 0
        {40, 40, 0, -86000, 100, 0},  // a negative time: speed 0
        {70, 70, 0, 1, 100, 200},   // 840 wpm: cut to 200
        {70, 70, 0, 4.2, 100, 200},  // exactly 200
        {70, 69, 0, 4.2, 98, 197},
        {50, 50, 0, 3, 100, 200},
        {100, 100, 0, 6.0, 100, 200},
        {25, 25, 0, 2.5, 100, 120},  // exactly 120: never 119 by a rounding error
        {29, 29, 0, 2.9, 100, 120},
    };
    for (const Case& c : cases) {
        TestLine l;
        l.length = c.length;
        l.typed = c.typed;
        l.errors = c.errors;
        EXPECT_EQ(lineAccuracy(l), c.accuracy) << c.length << "/" << c.typed << "/" << c.errors;
        EXPECT_EQ(lineSpeed(l, c.seconds), c.speed) << c.typed << " in " << c.seconds << " s";
    }
}

TEST(WholePercent, ExactFiguresAreNeverDroppedByOne) {
    // In single precision 29/100 x 100 comes out as 28.999998; so do many others.
    for (int whole = 1; whole <= 300; ++whole)
        for (int part = 0; part <= whole; ++part) {
            const long expect = part * 100 / whole;
            ASSERT_EQ(wholePercent(part, whole), expect) << part << "/" << whole;
        }
    EXPECT_EQ(wholePercent(-1, 250), -1);  // rounded down, also below 0
    EXPECT_EQ(wholePercent(-250, 250), -100);
    EXPECT_EQ(wholePercent(5, 0), 0);
}

TEST(Results, SevenLinesTypedWithoutErrorAtSteadySpeed) {
    // Seven 60-character lines, each in 12 s: 60 wpm on every line.
    std::vector<std::array<double, 4>> shown(7, {60, 60, 0, 12});
    auto lines = runOf(7, shown);
    const ScoreRow r = computeResults(lines, 7, 1000, 1000 + 84);
    EXPECT_EQ(r.testWords, 84);
    EXPECT_EQ(r.wordsTyped, 84);
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.accuracy, 100);
    EXPECT_EQ(r.averageSpeed, 60);
    EXPECT_EQ(r.bestSpeed, 60);
    EXPECT_EQ(r.bestAccuracy, 100);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)].speed, 60) << "line " << i;
}

TEST(Results, BestSpeedIsTheMeanOfTheTwoFastestOfTheMostAccurateLines) {
    // Speeds 60, 72, 48, 90 (but 97 %), 80, 40, 66; best: 80 and 72 at 100 %.
    auto lines = runOf(7, {{60, 60, 0, 12},
                           {60, 60, 0, 10},
                           {60, 60, 0, 15},
                           {60, 60, 1, 8},
                           {60, 60, 0, 9},
                           {60, 60, 0, 18},
                           {60, 60, 0, 60.0 * 12 / 66}});
    const ScoreRow r = computeResults(lines, 7, 1000, 1000);
    EXPECT_EQ(r.bestAccuracy, 100);
    EXPECT_EQ(r.bestSpeed, (80 + 72) / 2);
    EXPECT_EQ(r.averageSpeed, 0);  // no screen finished in this run
}

TEST(Results, OneOrTwoLinesTakeTheMostAccurateAndOfEqualOnesTheFaster) {
    struct Case {
        std::vector<std::array<double, 4>> shown;
        double bestSpeed, bestAccuracy;
    };
    const std::vector<Case> cases = {
        {{{60, 60, 0, 12}}, 60, 100},
        {{{60, 60, 3, 6}, {60, 60, 0, 12}}, 60, 100},  // the accurate line, though slower
        {{{60, 60, 0, 12}, {60, 60, 0, 10}}, 72, 100},  // equal accuracy: the faster
        {{{60, 60, 0, 10}, {60, 60, 0, 10}}, 72, 100},
        {{{60, 60, 60, 12}, {60, 60, 60, 10}}, 72, 0},  // all at 0 %: the top stays 0, the faster is picked
    };
    for (const Case& c : cases) {
        const int q = static_cast<int>(c.shown.size());
        auto lines = runOf(q, c.shown);
        const ScoreRow r = computeResults(lines, q, 1000, 1000);
        EXPECT_EQ(r.bestSpeed, c.bestSpeed) << q << " lines";
        EXPECT_EQ(r.bestAccuracy, c.bestAccuracy) << q << " lines";
    }
}

TEST(Results, TestAccuracyTakesTheWholePartAndIsNever100WithErrors) {
    struct Case {
        double length, typed, errors;
        double accuracy;
    };
    const std::vector<Case> cases = {
        {250, 250, 1, 99},   // 99.6 %
        {250, 250, 0, 100},
        {100, 101, 1, 99},   // 100 % by the counts, but with an error
        {100, 100, 100, 0},
        {100, 50, 100, -50},  // below 0 it stays so
        {100, 29, 0, 29},     // 29 exactly, never 28
    };
    for (const Case& c : cases) {
        auto lines = runOf(1, {{c.length, c.typed, c.errors, 10}});
        EXPECT_EQ(computeResults(lines, 1, 1000, 1010).accuracy, c.accuracy)
            << c.typed << " typed, " << c.errors << " errors of " << c.length;
    }
}

TEST(Results, F2OnTheFirstScreenBeforeAnyLineEnded) {
    // Half of line 1 typed, nothing ended, no screen finished: the screen end time is
    // that of an earlier test (or 0).
    for (const double screenEnd : {0.0, 900.0}) {
        auto lines = runOf(7, {{60, 30, 2, 0}});
        const ScoreRow r = computeResults(lines, 7, 1000, screenEnd);
        EXPECT_EQ(r.averageSpeed, 0);
        EXPECT_EQ(r.bestSpeed, 0);
        EXPECT_EQ(r.wordsTyped, 6);
        EXPECT_EQ(r.errors, 2);
        EXPECT_EQ(r.testWords, 12);
        EXPECT_EQ(r.accuracy, 46);  // 28 / 60
    }
}

TEST(Results, AThreeScreenTestLeftOnItsSecondScreen) {
    // Screen 1 finished (7 lines of 50 at 60 wpm), screen 2 shown, 3 of its lines typed.
    std::vector<std::array<double, 4>> shown(7, {50, 50, 0, 10});
    for (int i = 0; i < 3; ++i) shown.push_back({50, 50, 0, 10});
    for (int i = 0; i < 4; ++i) shown.push_back({50, 0, 0, 0});
    auto lines = runOf(21, shown);
    const double screenEnd = 1000 + 70;  // the end of screen 1
    const ScoreRow r = computeResults(lines, 21, 1000, screenEnd);
    EXPECT_EQ(r.testWords, 14 * 50 / 5);  // fourteen lines shown
    EXPECT_EQ(r.wordsTyped, 10 * 50 / 5);
    EXPECT_EQ(r.averageSpeed, 85);  // 500 characters in 70 s: 85.7
    // 21 lines give 7 rounds: the ten typed lines at 100 % and 60 wpm fill them.
    EXPECT_EQ(r.bestSpeed, 60);
    EXPECT_EQ(r.bestAccuracy, 100);
    for (int i = 15; i <= 21; ++i) {
        EXPECT_EQ(lines[static_cast<size_t>(i)].accuracy, 0);
        EXPECT_EQ(lines[static_cast<size_t>(i)].speed, 0);
    }
}

TEST(Results, UnshownLinesStillCountAmongTheRounds) {
    // 21 lines, only 2 typed: 7 rounds take 100 % twice, then five rounds of 0 %
    // add the last picked speed again, as no line is found.
    auto lines = runOf(21, {{50, 50, 0, 10}, {50, 50, 0, 5}});
    const ScoreRow r = computeResults(lines, 21, 1000, 1015);
    EXPECT_EQ(r.bestAccuracy, 200 / 7);  // 28
    EXPECT_EQ(r.bestSpeed, (120 + 60 + 5 * 60) / 7);  // 68
}

TEST(Results, AverageSpeedRunsToTheLastFinishedScreenAndIsCutTo200) {
    struct Case {
        double typed, seconds, speed;
    };
    for (const Case c : {Case{300, 60, 60}, Case{300, 0, 0}, Case{300, -5, 0}, Case{300, 10, 200}, Case{300, 18, 200},
                         Case{300, 18.1, 198}}) {
        auto lines = runOf(1, {{300, c.typed, 0, 1}});
        EXPECT_EQ(computeResults(lines, 1, 1000, 1000 + c.seconds).averageSpeed, c.speed) << c.seconds << " s";
    }
}

}  // namespace
}  // namespace vk::tester
