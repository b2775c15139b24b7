// Frame pieces of CHARTS' report screens (stand-in until common/ has them).
#pragma once
#include "common/runtime.hpp"

namespace vk::reports {

void drawReportFrame(Runtime& rt);
void drawReportRule(Runtime& rt, int row);

}  // namespace vk::reports
