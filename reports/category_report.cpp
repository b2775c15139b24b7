// Reports 3 to 6: one category's best and latest results, its completed lessons
// and drills, and its keys listed by learning class.
#include <array>
#include <string>

#include "common/number_format.hpp"
#include "common/progress.hpp"
#include "common/screen_routines.hpp"
#include "reports/category_tables.hpp"
#include "reports/reports_screens.hpp"

namespace vk::reports {

namespace {

constexpr std::array<ScreenText, 7> kCategoryTexts{{
    {7, 4, "                                     Best          Current       Number"},
    {8, 4, "                                  Performance   Speed Accuracy  Completed"},
    {12, 4, "All Prescription Drills"},
    {14, 4, "Keys learned (fast)  "},
    {15, 4, "Keys learned (medium)"},
    {16, 4, "Keys learned (slow)  "},
    {17, 4, "Keys not learned    "},
}};

int flag(const SharedState& s, int base, int c) { return s.flags[static_cast<size_t>(base + c)]; }

void writeResults(Runtime& rt, int row, int best, int bestAccuracy, int speed, int accuracy) {
    if (bestAccuracy > 0) {
        rt.printAt(row, 37, formatUsing("### wpm", best));
        rt.printAt(row, 45, formatUsing("###%", bestAccuracy));
    } else {
        rt.printAt(row, 37, " --      --  ");
    }
    rt.printAt(row, 52, speed > 0 ? formatUsing("### wpm", speed) : std::string(" --    "));
    rt.printAt(row, 60, accuracy > 0 ? formatUsing("###%", accuracy) : std::string(" -- "));
}

// Nothing is written for a pointer outside the course (0, or beyond its end).
std::string completedText(const SharedState& s, int c) {
    const int done = lessonsCompleted(s, c);
    if (courseCompleted(s, c)) return " all";
    if (done == 0) return " none";
    if (done > 0 && done < kLessonsPerCategory[c]) return formatUsing("#### ", done);
    return {};
}

void writeKeyLists(Runtime& rt, const SharedState& s, int c) {
    std::array<std::string, 4> rows;
    for (int k = 1; k <= kKeysPerCategory[c]; ++k) {
        const auto cls = learningClass(keyGraphLevel(s, c, k));
        if (cls == LearningClass::None) continue;
        rows[static_cast<size_t>(cls)] += keyName(c, k) + " ";
    }
    for (int i = 0; i < 4; ++i) rt.printAt(14 + i, 26, rows[static_cast<size_t>(i)]);
}

}  // namespace

void drawCategoryReport(Reports& r, int c) {
    Runtime& rt = r.rt;
    const SharedState& s = r.s;
    const std::string name = reportCategoryName(c);
    r.run.reportNumber = c + 2;
    r.run.helpShown = 0;
    rt.cls();
    rt.color(15, 0);
    drawHeader(rt, s, "Reports Menu: " + numberText(c + 2) + ". " + name);
    drawDoubleFrame(rt, 6, 18, 1, 77);
    drawTexts(rt, kCategoryTexts);
    rt.printAt(8, 4, name + " Report");
    for (const int row : {9, 11, 13}) drawRule(rt, row);
    rt.printAt(10, 4, "All " + name + " lessons");
    writeResults(rt, 10, flag(s, kBestLessonSpeedBase, c), flag(s, kBestLessonAccuracyBase, c),
                 flag(s, kLessonSpeedBase, c), flag(s, kLessonAccuracyBase, c));
    rt.printAt(10, 68, completedText(s, c));
    writeResults(rt, 12, flag(s, kBestDrillSpeedBase, c), flag(s, kBestDrillAccuracyBase, c),
                 flag(s, kDrillSpeedBase, c), flag(s, kDrillAccuracyBase, c));
    const int drills = drillCount(s, c);
    rt.printAt(12, 68, drills > 0 ? formatUsing("#### ", drills) : std::string(" none"));
    writeKeyLists(rt, s, c);
}

}  // namespace vk::reports
