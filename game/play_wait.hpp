// The wait of the game's loops while nobody types.
#pragma once
#include "common/runtime.hpp"

namespace vk::game {

// A key if one is there; otherwise waits until a key comes or the clock is one tick
// short of passing `limit`, then goes on tick by tick as pollKey does. The loops see
// the same clock values that matter as a spinning loop (the first one past `limit`, the
// moment a key comes) but wake a few times a second instead of at every tick.
int pollKeyUntil(Runtime& rt, double limit);

}  // namespace vk::game
