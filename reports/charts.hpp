// The Charts program's entry point.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk::reports {

Program runCharts(SharedState& s, Runtime& rt);

}  // namespace vk::reports
