// The help lines of CHARTS' screens, as they stand on the screen.
#pragma once
#include <span>

#include "common/screen_text.hpp"
#include "reports/reports_run.hpp"

namespace vk::reports {

// The help of the menu (report number 10) or of report 1 to 9; empty for 0.
std::span<const ScreenText> helpText(int reportNumber);

}  // namespace vk::reports
