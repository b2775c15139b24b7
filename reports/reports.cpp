// Its screens come with a later change; until then the program passes the start
// check and goes straight back to TUTOR.
#include "reports/reports.hpp"

#include "common/hand_over.hpp"

namespace vk::reports {

Program runReports(SharedState& s, Runtime& rt) {
    if (startedDirectly(s)) return Program::Tutor;
    return handBackToTutor(rt);
}

}  // namespace vk::reports
