// The Tester program's entry point.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk::tester {

Program runTester(SharedState& s, Runtime& rt);

}  // namespace vk::tester
