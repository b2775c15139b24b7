// The Reports program's entry point.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk::reports {

Program runReports(SharedState& s, Runtime& rt);

}  // namespace vk::reports
