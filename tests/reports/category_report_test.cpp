// Reports 3 to 6 row by row against the system's texts: results, completed
// lessons and drills, and the keys by learning class.
#include <gtest/gtest.h>

#include "tests/reports/charts_screens.hpp"

namespace vk::test {
namespace {

Canvas categoryScreen(int report, const std::string& name) {
    Canvas c = reportScreen("Reports Menu:  " + std::to_string(report) + ". " + name);
    c.put(7, 4, "                                     Best          Current       Number");
    c.put(8, 4, "                                  Performance   Speed Accuracy  Completed");
    c.put(8, 4, name + " Report");
    c.put(9, 1, kRule).put(11, 1, kRule).put(13, 1, kRule);
    c.put(10, 4, "All " + name + " lessons").put(12, 4, "All Prescription Drills");
    c.put(14, 4, "Keys learned (fast)  ").put(15, 4, "Keys learned (medium)");
    c.put(16, 4, "Keys learned (slow)  ").put(17, 4, "Keys not learned    ");
    return c;
}

void putNothingDone(Canvas& c, int row) { c.put(row, 37, " --      --  ").put(row, 52, " --    ").put(row, 60, " -- "); }

TEST(ChartsCategoryReport, NewUserInEachCategory) {
    struct Case {
        int report;
        const char* name;
        const char* keys;
    };
    const Case cases[] = {
        {3, "Alphabet Keys", "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "},
        {4, "Punctuation", "Shift-L Shift-R . , ; ' \" : / ? ! "},
        {5, "Number Keys", "0 1 2 3 4 5 6 7 8 9 "},
        {6, "Symbols", "$ # % & () - = + * <> ^ @ [] {} _ \\ | "},
    };
    for (const Case& c : cases) {
        ChartsRig x;
        x.keys({'0' + c.report});
        x.run();
        Canvas want = categoryScreen(c.report, c.name);
        putNothingDone(want, 10);
        putNothingDone(want, 12);
        want.put(10, 68, " none").put(12, 68, " none").put(17, 26, c.keys);
        SCOPED_TRACE(c.name);
        expectScreen(x.rig, want);
        EXPECT_EQ(x.rig.attr(11, 40), 0x02);
        EXPECT_EQ(x.rig.attr(17, 26), 0x0F);
    }
}

TEST(ChartsCategoryReport, UserWithResults) {
    ChartsRig x;
    x.setBests(kPunctuation, 31, 97, 28, 100);
    x.set(kLessonSpeedBase + kPunctuation, 27);
    x.set(kLessonAccuracyBase + kPunctuation, 92);
    x.set(kDrillSpeedBase + kPunctuation, 0);  // a drill not yet timed
    x.set(kDrillAccuracyBase + kPunctuation, 100);
    drillCount(x.s, kPunctuation) = 12;
    lessonPointer(x.s, kPunctuation) = 12;  // all 11 lessons done
    // Shift-L fast, Shift-R medium, the double quote slow, "!" in no class.
    const int levels[] = {8, 5, 0, 0, 0, 0, 2, 0, 0, 0, -3};
    for (int k = 1; k <= 11; ++k) x.setProgress(29 + k, levels[k - 1]);
    x.keys({'4'});
    x.run();
    Canvas want = categoryScreen(4, "Punctuation");
    want.put(10, 37, " 31 wpm").put(10, 45, " 97%").put(10, 52, " 27 wpm").put(10, 60, " 92%").put(10, 68, " all");
    want.put(12, 37, " 28 wpm").put(12, 45, "100%").put(12, 52, " --    ").put(12, 60, "100%").put(12, 68, "  12 ");
    want.put(14, 26, "Shift-L ").put(15, 26, "Shift-R ").put(16, 26, "\" ").put(17, 26, ". , ; ' : / ? ");
    expectScreen(x.rig, want);
}

// A best result counts only with its accuracy: a speed with 0 % shows dashes.
TEST(ChartsCategoryReport, ABestSpeedWithoutAccuracyShowsDashes) {
    ChartsRig x;
    x.setBests(1, 40, 0, 35, -1);
    x.keys({'3'});
    x.run();
    EXPECT_EQ(x.rig.text(10, 37, 13), " --      --  ");
    EXPECT_EQ(x.rig.text(12, 37, 13), " --      --  ");
}

// Completed lessons: " none" at the start, the count on the way, " all" at the end,
// and nothing for a pointer outside the course.
TEST(ChartsCategoryReport, CompletedLessons) {
    struct Case {
        int category, pointer;
        const char* shown;
    };
    const Case cases[] = {
        {kAlphabet, 1, " none"}, {kAlphabet, 2, "   1 "}, {kAlphabet, 23, "  22 "}, {kAlphabet, 24, " all "},
        {kSymbols, 18, " all "}, {kSymbols, 17, "  16 "}, {kNumberKeys, 11, " all "}, {kNumberKeys, 12, "     "},
        {kNumberKeys, 0, "     "},
    };
    for (const Case& c : cases) {
        ChartsRig x;
        lessonPointer(x.s, c.category) = static_cast<int16_t>(c.pointer);
        x.keys({'2' + c.category});
        x.run();
        EXPECT_EQ(x.rig.text(10, 68, 5), c.shown) << c.category << " at " << c.pointer;
    }
}

}  // namespace
}  // namespace vk::test
