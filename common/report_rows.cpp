#include "common/report_rows.hpp"

#include "common/number_format.hpp"
#include "common/progress.hpp"

namespace vk {

namespace {
int16_t flag(const SharedState& s, int base, int c) { return s.flags[static_cast<size_t>(base + c)]; }
}  // namespace

ResultFigures lessonFigures(const SharedState& s, int c) {
    return {flag(s, kBestLessonSpeedBase, c), flag(s, kBestLessonAccuracyBase, c), flag(s, kLessonSpeedBase, c),
            flag(s, kLessonAccuracyBase, c)};
}

ResultFigures drillFigures(const SharedState& s, int c) {
    return {flag(s, kBestDrillSpeedBase, c), flag(s, kBestDrillAccuracyBase, c), flag(s, kDrillSpeedBase, c),
            flag(s, kDrillAccuracyBase, c)};
}

void writeResultColumns(Runtime& rt, int row, const ResultFigures& f) {
    if (f.bestAccuracy > 0) {
        rt.printAt(row, 37, formatUsing("### wpm", f.bestSpeed));
        rt.printAt(row, 45, formatUsing("###%", f.bestAccuracy));
    } else {
        rt.printAt(row, 37, " --      --  ");
    }
    rt.printAt(row, 52, f.speed > 0 ? formatUsing("### wpm", f.speed) : std::string(" --    "));
    rt.printAt(row, 60, f.accuracy > 0 ? formatUsing("###%", f.accuracy) : std::string(" -- "));
}

namespace {
std::string countText(int n, bool none) { return none ? std::string(" --") : formatUsing("###    ", n); }
}  // namespace

std::string lessonsCompletedText(const SharedState& s, int c) {
    const int lessons = lessonsCompleted(s, c);
    return countText(lessons, lessons < 1);
}

std::string drillsDoneText(const SharedState& s, int c) {
    const int drills = drillCount(s, c);
    return countText(drills, drills == 0);
}

std::string classCountText(int n) { return n == 0 ? std::string("--") : formatUsing("##", n); }

}  // namespace vk
