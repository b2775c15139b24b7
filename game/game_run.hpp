// GAME's own state for one start: created fresh every time GAME starts, so that
// everything outside the shared state block begins zero or empty.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"
#include "game/play_state.hpp"

namespace vk::game {

struct GameRun {
    PlayState play;
};

// What every GAME routine that reads or writes the program's own record works on.
struct Game {
    Runtime& rt;
    SharedState& s;
    GameRun run;
};

}  // namespace vk::game
