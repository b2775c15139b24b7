#include "reports/report_frame.hpp"

#include <string>

#include "common/screen_routines.hpp"

namespace vk::reports {

void drawReportFrame(Runtime& rt) {
    rt.color(2, 0);
    rt.printAt(6, 1, "╔" + repeated("═", 77) + "╗");
    for (int row = 7; row <= 17; ++row) {
        rt.printAt(row, 1, "║");
        rt.printAt(row, 79, "║");
    }
    rt.printAt(18, 1, "╚" + repeated("═", 77) + "╝");
    rt.color(15, 0);
}

void drawReportRule(Runtime& rt, int row) {
    rt.color(2, 0);
    rt.printAt(row, 1, "╟" + repeated("─", 77) + "╢");
    rt.color(15, 0);
}

}  // namespace vk::reports
