// The status report and the category report below the trainer menus, compared row
// by row with the system's texts, for a new user and for one with results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp437.hpp"
#include "tests/harness.hpp"
#include "tests/screen_asserts.hpp"
#include "tutor/trainer.hpp"

namespace vk::tutor {
namespace {

using test::Rig;

std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

using test::Row;

Row inside() { return Row("║" + std::string(77, ' ') + "║"); }
const std::string kRule = "╟" + repeated("─", 77) + "╢ ";

struct ReportRig {
    Rig rig;
    Tutor t{rig.rt, rig.shared, {}};
    SharedState& s = rig.shared;

    ReportRig() {
        s.userName = "Robin";
        for (int c = 1; c <= 4; ++c) lessonPointer(s, c) = 1;
    }
    void expectRows(const std::vector<std::string>& rows) {  // rows 13 to 25
        ASSERT_EQ(rows.size(), 13u);
        for (int r = 13; r <= 25; ++r) EXPECT_EQ(rig.row(r), rows[static_cast<size_t>(r - 13)]) << "row " << r;
    }
    void setResults(int c, int bestLesson, int bestLessonAcc, int bestDrill, int bestDrillAcc) {
        s.flags[kBestLessonSpeedBase + c] = static_cast<int16_t>(bestLesson);
        s.flags[kBestLessonAccuracyBase + c] = static_cast<int16_t>(bestLessonAcc);
        s.flags[kBestDrillSpeedBase + c] = static_cast<int16_t>(bestDrill);
        s.flags[kBestDrillAccuracyBase + c] = static_cast<int16_t>(bestDrillAcc);
    }
    void showCategory(int c) {
        t.run.category = categoryDescriptor(c);
        showCategoryReport(t);
    }
};

const std::string kTop = "╔" + repeated("═", 77) + "╗ ";
const std::string kBottom = "╚" + repeated("═", 77) + "╝ ";
const char* kStatusHeading = "Status Report...           Alphabet   Punctuation   Numbers     Symbols";
const char* kLessonTotals = "Total number of lessons       23          11          10          17";

TEST(StatusReport, NewUser) {
    ReportRig x;
    showStatusReport(x.t);
    const char* dash7 = " --    ";
    x.expectRows({
        kTop,
        inside().at(4, kStatusHeading),
        kRule,
        inside().at(4, "Best speed with no errors").at(33, dash7).at(45, dash7).at(57, dash7).at(69, dash7),
        inside().at(4, kLessonTotals),
        inside().at(4, "Total lessons completed").at(33, " --").at(45, " --").at(57, " --").at(69, " --"),
        inside().at(4, "Total Perscription Drills").at(33, " --").at(45, " --").at(57, " --").at(69, " --"),
        kRule,
        inside().at(4, "Keys learned (fast) ").at(34, "--").at(46, "--").at(58, "--").at(70, "--"),
        inside().at(4, "Keys learned (medium)").at(34, "--").at(46, "--").at(58, "--").at(70, "--"),
        inside().at(4, "Keys learned (slow) ").at(34, "--").at(46, "--").at(58, "--").at(70, "--"),
        inside().at(4, "Keys not learned  ").at(34, "26").at(46, "11").at(58, "10").at(70, "17"),
        kBottom,
    });
    EXPECT_EQ(x.rig.attr(15, 40), 2);
    EXPECT_EQ(x.rig.attr(16, 4), 15);
}

TEST(StatusReport, UserWithResults) {
    ReportRig x;
    SharedState& s = x.s;
    lessonPointer(s, kAlphabet) = 6;
    lessonPointer(s, kPunctuation) = 12;  // completed
    lessonPointer(s, kNumberKeys) = 2;
    drillCount(s, kAlphabet) = 3;
    drillCount(s, kSymbols) = 125;
    x.setResults(kAlphabet, 45, 100, 52, 98);
    x.setResults(kNumberKeys, 20, 95, 18, 100);
    x.setResults(kSymbols, 9, 99, 12, 97);
    // Alphabet: a-c fast (7, 10, 8), d-e medium (4, 6), f slow (1); the rest not learned.
    const int alphabet[] = {7, 10, 8, 4, 6, 1};
    for (int k = 0; k < 6; ++k) s.progress[static_cast<size_t>(1 + k)] = static_cast<int16_t>(alphabet[k]);
    for (int k = 1; k <= 11; ++k) s.progress[static_cast<size_t>(29 + k)] = 5;  // punctuation medium
    s.progress[44] = 3;  // the number key 0 slow
    s.progress[73] = 9;  // the last symbol slot fast
    s.progress[74] = 9;  // beyond the symbols: not counted
    showStatusReport(x.t);
    x.expectRows({
        kTop,
        inside().at(4, kStatusHeading),
        kRule,
        inside().at(4, "Best speed with no errors").at(33, " 45 wpm").at(45, " --    ").at(57, " 18 wpm").at(69, " --    "),
        inside().at(4, kLessonTotals),
        inside().at(4, "Total lessons completed").at(33, "  5    ").at(45, " 11    ").at(57, "  1    ").at(69, " --"),
        inside().at(4, "Total Perscription Drills").at(33, "  3    ").at(45, " --").at(57, " --").at(69, "125    "),
        kRule,
        inside().at(4, "Keys learned (fast) ").at(34, " 3").at(46, "--").at(58, "--").at(70, " 1"),
        inside().at(4, "Keys learned (medium)").at(34, " 2").at(46, "11").at(58, "--").at(70, "--"),
        inside().at(4, "Keys learned (slow) ").at(34, " 1").at(46, "--").at(58, " 1").at(70, "--"),
        inside().at(4, "Keys not learned  ").at(34, "20").at(46, "--").at(58, " 9").at(70, "16"),
        kBottom,
    });
}

TEST(StatusReport, NotRedrawnWhileOnTheScreen) {
    ReportRig x;
    showStatusReport(x.t);
    drillCount(x.s, kAlphabet) = 7;
    showStatusReport(x.t);
    EXPECT_EQ(x.rig.text(19, 33, 7), " --    ");
    x.rig.rt.printAt(15, 4, " ");  // something else covers the rule
    showStatusReport(x.t);
    EXPECT_EQ(x.rig.text(19, 33, 7), "  7    ");
}

// Only a damaged history holds these: a key with a negative level is in no class, so
// it is neither counted nor listed; a negative drill count is written as it stands.
TEST(StatusReport, NegativeValuesOfADamagedHistory) {
    ReportRig x;
    SharedState& s = x.s;
    s.progress[1] = -1;   // a
    s.progress[2] = 0;    // b
    s.progress[3] = -10;  // c
    s.progress[30] = -2;  // Shift-L
    drillCount(s, kNumberKeys) = -3;
    showStatusReport(x.t);
    EXPECT_EQ(x.rig.text(19, 57, 7), " -3    ");
    EXPECT_EQ(x.rig.text(24, 34, 2), "24");
    EXPECT_EQ(x.rig.text(24, 46, 2), "10");
    for (int row = 21; row <= 23; ++row) EXPECT_EQ(x.rig.text(row, 34, 2), "--") << row;

    x.rig.rt.cls();
    x.showCategory(kAlphabet);
    EXPECT_EQ(x.rig.text(24, 26, 50), "B D E F G H I J K L M N O P Q R S T U V W X Y Z   ");
    for (int row = 21; row <= 23; ++row) EXPECT_EQ(x.rig.text(row, 26, 10), std::string(10, ' ')) << row;
}

const char* kCategoryHeading = "                                     Best          Current       Number";
const char* kCategoryColumns = "                                  Performance   Speed Accuracy  Completed";

TEST(CategoryReport, NewUser) {
    ReportRig x;
    x.showCategory(kAlphabet);
    x.expectRows({
        kTop,
        inside().at(4, kCategoryHeading),
        inside().at(4, kCategoryColumns).at(4, "Alphabet Keys Report"),
        kRule,
        inside().at(4, "All Alphabet Keys lessons").at(37, " --      --  ").at(52, " --    ").at(60, " -- ").at(68, " none"),
        kRule,
        inside().at(4, "All Prescription Drills").at(37, " --      --  ").at(52, " --    ").at(60, " -- ").at(68, " none"),
        kRule,
        inside().at(4, "Keys learned (fast)  "),
        inside().at(4, "Keys learned (medium)"),
        inside().at(4, "Keys learned (slow)  "),
        inside().at(4, "Keys not learned    ").at(26, "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "),
        kBottom,
    });
    EXPECT_EQ(x.rig.attr(16, 2), 2);
    EXPECT_EQ(x.rig.attr(17, 4), 15);
}

// Symbols label their keys by the lessons' key entries, pairs included.
TEST(CategoryReport, UserWithResults) {
    ReportRig x;
    SharedState& s = x.s;
    const char* entries[] = {"$", "#", "%", "&", "()", "-", "=", "+", "*", "<>", "^", "@", "[]", "{}", "_", "\\", "|"};
    for (int k = 1; k <= 17; ++k) {
        s.wordList[static_cast<size_t>(100 + k)] = entries[k - 1];
        s.lessonTable[static_cast<size_t>(k)][1] = static_cast<int16_t>(100 + k);
    }
    for (int k = 1; k <= 17; ++k) s.progress[static_cast<size_t>(56 + k)] = static_cast<int16_t>(k % 11);
    lessonPointer(s, kSymbols) = 5;
    x.setResults(kSymbols, 31, 97, 28, 100);
    s.flags[kLessonSpeedBase + kSymbols] = 27;
    s.flags[kLessonAccuracyBase + kSymbols] = 92;
    s.flags[kDrillSpeedBase + kSymbols] = 0;  // a drill result not yet counted
    s.flags[kDrillAccuracyBase + kSymbols] = 100;
    drillCount(s, kSymbols) = 12;
    x.showCategory(kSymbols);
    x.expectRows({
        kTop,
        inside().at(4, kCategoryHeading),
        inside().at(4, kCategoryColumns).at(4, "Symbols Report"),
        kRule,
        inside().at(4, "All Symbols lessons").at(37, " 31 wpm").at(45, " 97%").at(52, " 27 wpm").at(60, " 92%").at(68, "   4 "),
        kRule,
        inside().at(4, "All Prescription Drills").at(37, " 28 wpm").at(45, "100%").at(52, " --    ").at(60, "100%").at(68, "  12 "),
        kRule,
        // Levels k mod 11: 7 to 10 fast, 4 to 6 medium, 1 to 3 slow, 0 not learned.
        inside().at(4, "Keys learned (fast)  ").at(26, "= + * <> "),
        inside().at(4, "Keys learned (medium)").at(26, "& () - _ \\ | "),
        inside().at(4, "Keys learned (slow)  ").at(26, "$ # % @ [] {} "),
        inside().at(4, "Keys not learned    ").at(26, "^ "),
        kBottom,
    });
}

// A completed course: " all" below Number Completed, every lesson in the status report.
TEST(CategoryReport, CompletedCourse) {
    const char* completed[] = {"", " 23    ", " 11    ", " 10    ", " 17    "};
    ReportRig x;
    for (int c = 1; c <= 4; ++c) lessonPointer(x.s, c) = static_cast<int16_t>(kLessonsPerCategory[c] + 1);
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        x.rig.rt.cls();
        x.showCategory(c);
        EXPECT_EQ(x.rig.text(17, 68, 5), " all ");
    }
    x.rig.rt.cls();
    showStatusReport(x.t);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(x.rig.text(18, 12 * c + 21, 7), completed[c]) << c;
}

TEST(CategoryReport, LessonsInProgressAndNumberKeyLabels) {
    ReportRig x;
    lessonPointer(x.s, kNumberKeys) = 10;
    x.s.progress[44] = 10;  // 0
    x.s.progress[53] = 2;   // 9
    x.showCategory(kNumberKeys);
    EXPECT_EQ(x.rig.text(17, 68, 5), "   9 ");
    EXPECT_EQ(x.rig.text(21, 26, 4), "0   ");
    EXPECT_EQ(x.rig.text(23, 26, 4), "9   ");
    EXPECT_EQ(x.rig.text(24, 26, 18), "1 2 3 4 5 6 7 8   ");
}

}  // namespace
}  // namespace vk::tutor
