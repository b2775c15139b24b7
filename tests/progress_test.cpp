// The progress rules the reports of TUTOR and CHARTS share, and the key-bar graph
// drawn at the rows CHARTS gives it.
#include <gtest/gtest.h>

#include <optional>

#include "common/key_graph.hpp"
#include "common/progress.hpp"
#include "common/report_rows.hpp"
#include "tests/harness.hpp"
#include "tests/screen_asserts.hpp"

namespace vk {
namespace {

TEST(Progress, LearningClassEitherSideOfEachLimit) {
    struct Case {
        int level;
        LearningClass cls;
    };
    const Case cases[] = {
        {-1, LearningClass::None},   {0, LearningClass::NotLearned}, {1, LearningClass::Slow},
        {3, LearningClass::Slow},    {4, LearningClass::Medium},     {6, LearningClass::Medium},
        {7, LearningClass::Fast},    {10, LearningClass::Fast},      {12, LearningClass::Fast},
        {-30000, LearningClass::None},
    };
    for (const Case& c : cases) EXPECT_EQ(learningClass(c.level), c.cls) << c.level;
}

TEST(Progress, ClassCountsLeaveOutKeysInNoClass) {
    SharedState s;
    for (int k = 1; k <= 17; ++k) s.progress[56 + k] = static_cast<int16_t>(k % 11);  // 1..10, 0, 1..6
    s.progress[57] = -4;
    s.progress[74] = 9;  // past the symbols
    const auto counts = learningClassCounts(s, kSymbols);
    EXPECT_EQ(counts, (std::array<int, 4>{4, 6, 5, 1}));  // 7-10 / 4,5,6 x2 / 2,3,1,2,3 / 0
}

// The best speed counts only at 100 %; of a clean lesson and a clean drill the drill's
// stands unless the lesson's is at least as fast.
TEST(Progress, BestSpeedWithNoErrors) {
    struct Case {
        int lesson, lessonAcc, drill, drillAcc;
        std::optional<int> best;
    };
    const Case cases[] = {
        {45, 100, 52, 98, 45}, {45, 100, 52, 100, 52}, {60, 100, 52, 100, 60},
        {45, 100, 45, 100, 45}, {45, 99, 52, 100, 52}, {45, 99, 52, 99, std::nullopt},
        {0, 0, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SharedState s;
        s.flags[kBestLessonSpeedBase + kSymbols] = static_cast<int16_t>(c.lesson);
        s.flags[kBestLessonAccuracyBase + kSymbols] = static_cast<int16_t>(c.lessonAcc);
        s.flags[kBestDrillSpeedBase + kSymbols] = static_cast<int16_t>(c.drill);
        s.flags[kBestDrillAccuracyBase + kSymbols] = static_cast<int16_t>(c.drillAcc);
        EXPECT_EQ(bestCleanSpeed(s, kSymbols), c.best) << c.lesson << "/" << c.lessonAcc << " " << c.drill << "/" << c.drillAcc;
        EXPECT_EQ(bestCleanSpeed(s, kAlphabet), std::nullopt) << "other categories untouched";
    }
}

TEST(Progress, LessonsCompletedAndTheEndOfTheCourse) {
    SharedState s;
    lessonPointer(s, kAlphabet) = 1;
    lessonPointer(s, kPunctuation) = 12;
    lessonPointer(s, kNumberKeys) = 10;
    EXPECT_EQ(lessonsCompleted(s, kAlphabet), 0);
    EXPECT_FALSE(courseCompleted(s, kAlphabet));
    EXPECT_EQ(lessonsCompleted(s, kPunctuation), 11);
    EXPECT_TRUE(courseCompleted(s, kPunctuation));
    EXPECT_EQ(lessonsCompleted(s, kNumberKeys), 9);
    EXPECT_FALSE(courseCompleted(s, kNumberKeys));
}

// A category report's result columns at the row CHARTS gives them; a best speed whose
// accuracy is 0 shows dashes, not the speed.
TEST(ReportRows, ResultColumnsFiguresAndDashes) {
    struct Case {
        ResultFigures f;
        std::string shown;  // columns 37 to 63: best (to 51), then current
    };
    const Case cases[] = {
        {{31, 97, 27, 92}, std::string(" 31 wpm  97%   ") + " 27 wpm  92%"},
        {{45, 0, 0, 0}, std::string(" --      --    ") + " --      -- "},
        {{100, 100, -3, 0}, std::string("100 wpm 100%   ") + " --      -- "},
    };
    for (const Case& c : cases) {
        test::Rig rig;
        writeResultColumns(rig.rt, 10, c.f);
        EXPECT_EQ(rig.text(10, 37, static_cast<int>(c.shown.size())), c.shown) << c.f.bestSpeed;
    }
    EXPECT_EQ(classCountText(0), "--");
    EXPECT_EQ(classCountText(7), " 7");
    EXPECT_EQ(classCountText(26), "26");
}

// CHARTS' progress graph: label line on row 17, labelled bottom line on 18, bars from 16 up.
TEST(KeyBarGraph, StandsOnTheBottomRowItIsGiven) {
    test::Rig rig;
    rig.shared.progress[1] = 3;     // a
    rig.shared.progress[30] = 12;   // left Shift: 10 cells at the most
    rig.shared.progress[73] = -2;   // no bar, but a level other than 0
    rig.rt.color(15, 0);
    EXPECT_TRUE(drawKeyBarGraph(rig.rt, rig.shared, 18));
    EXPECT_EQ(rig.row(17), test::Row().at(4, "abcdefghijklmnopqrstuvwxyz   LR.,;'\":/?!   0123456789   $#%&(-=+*<^@[{_\\|").text());
    EXPECT_EQ(rig.row(18), test::Row("╚══Alphabet═════════════════════Punctuation═══Numbers══════Symbols════════════╝").text());
    EXPECT_EQ(rig.attr(18, 1), 2);
    EXPECT_EQ(rig.row(16), test::Row().at(4, "░").at(33, "░").text());
    EXPECT_EQ(rig.row(14), test::Row().at(4, "░").at(33, "░").text());
    EXPECT_EQ(rig.row(13), test::Row().at(33, "░").text());
    EXPECT_EQ(rig.row(7), test::Row().at(33, "░").text());
    EXPECT_EQ(rig.row(6), test::Row().text());
    EXPECT_EQ(rig.attr(16, 4), 12);
    EXPECT_EQ(rig.rt.screen().foreground(), 15);

    test::Rig fresh;
    EXPECT_FALSE(drawKeyBarGraph(fresh.rt, fresh.shared, 18));
}

}  // namespace
}  // namespace vk
