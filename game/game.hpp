// The Game program's entry point.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk::game {

Program runGame(SharedState& s, Runtime& rt);

}  // namespace vk::game
