// The chaining loop: one program at a time, each with fresh state of its own.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk {

Program runProgram(Program p, SharedState& s, Runtime& rt);
// Runs programs from `start` until one ends the system. A signal ends the system as
// Esc on the main menu would. A FatalError from any program saves the history the
// same way, then goes on to the caller, which restores the terminal and reports it.
void runChain(Program start, SharedState& s, Runtime& rt);

}  // namespace vk
