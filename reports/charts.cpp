// Start check of the program: a direct start (history not loaded) leads to a normal
// first start of TUTOR. Its screens come later; for now it goes back to TUTOR.
#include "reports/charts.hpp"

namespace vk::reports {

Program runCharts(SharedState& s, Runtime& rt) {
    if (s.flags[kHistoryLoadedSlot] == 0) return Program::Tutor;
    rt.color(15, 0);
    rt.cls();
    rt.printAt(1, 1, "Main Menu");
    return Program::Tutor;
}

}  // namespace vk::reports
