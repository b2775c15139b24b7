// INTRO: a few pages on how to use the trainer; it then starts TUTOR again with the
// shared state block unchanged.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk::intro {

Program runIntro(SharedState& s, Runtime& rt);

}  // namespace vk::intro
