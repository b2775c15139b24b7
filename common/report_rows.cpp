#include "common/report_rows.hpp"

#include <optional>

#include "common/number_format.hpp"
#include "common/progress.hpp"

namespace vk {

ResultFigures lessonFigures(const SharedState& s, int c) {
    return {s.flags[kBestLessonSpeedBase + c], s.flags[kBestLessonAccuracyBase + c], s.flags[kLessonSpeedBase + c],
            s.flags[kLessonAccuracyBase + c]};
}

ResultFigures drillFigures(const SharedState& s, int c) {
    return {s.flags[kBestDrillSpeedBase + c], s.flags[kBestDrillAccuracyBase + c], s.flags[kDrillSpeedBase + c],
            s.flags[kDrillAccuracyBase + c]};
}

void drawResultRow(Runtime& rt, int row, const ResultFigures& f, std::string_view completed) {
    if (f.bestAccuracy > 0) {
        rt.printAt(row, 37, formatUsing("### wpm", f.best));
        rt.printAt(row, 45, formatUsing("###%", f.bestAccuracy));
    } else {
        rt.printAt(row, 37, " --      --  ");
    }
    rt.printAt(row, 52, f.speed > 0 ? formatUsing("### wpm", f.speed) : std::string(" --    "));
    rt.printAt(row, 60, f.accuracy > 0 ? formatUsing("###%", f.accuracy) : std::string(" -- "));
    rt.printAt(row, 68, completed);
}

std::string bestSpeedText(const SharedState& s, int c) {
    const std::optional<int> speed = bestCleanSpeed(s, c);
    return speed ? formatUsing("### wpm", *speed) : std::string(" --    ");
}

std::string keyCountText(int n) { return n == 0 ? std::string("--") : formatUsing("##", n); }

}  // namespace vk
