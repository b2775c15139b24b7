// The Reports program's entry point.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk::reports {

Program runReports(SharedState& s, Runtime& rt);

// Report `number` (1 to 9) drawn as its digit at the Reports Menu draws it, with the
// tester data read as CHARTS' start reads it; the command line prints it from there.
void drawReport(SharedState& s, Runtime& rt, int number);

}  // namespace vk::reports
