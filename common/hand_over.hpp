// The hand-over back to TUTOR that ends GAME, TEST, CHARTS and INTRO.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk {

// Clears the screen, writes "Main Menu" at (1, 1) and names TUTOR as the next program.
Program handBackToTutor(Runtime& rt);

// The start check of the programs other than TUTOR: a direct start, with the history
// not loaded, leads to a normal first start of TUTOR.
inline bool startedDirectly(const SharedState& s) { return s.flags[kHistoryLoadedSlot] == 0; }

}  // namespace vk
