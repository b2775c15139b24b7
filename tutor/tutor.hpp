// TUTOR, the program the user starts.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk::tutor {

// Runs TUTOR from its start-up until it hands over to another program or ends.
Program runTutor(SharedState& s, Runtime& rt);

// The end of the system after a signal or a fatal file fault: saves the history as
// Exit does when it was loaded and a name is set, without the screens of Exit.
void saveAtAbnormalEnd(SharedState& s, Runtime& rt);

}  // namespace vk::tutor
