// The game loops' wait for a key or the next moment they act on.
#include "game/play_wait.hpp"

namespace vk::game {

int pollKeyUntil(Runtime& rt, double limit) {
    if (const int k = rt.inkey()) return k;
    // clock() is at most one tick behind the true time, so this never sleeps past the
    // tick before `limit`.
    const double ahead = limit - rt.clock() - 1.5 / kTicksPerSecond;
    if (ahead > 0) {
        rt.present();
        rt.console().waitInput(ahead, true);
        if (const int k = rt.inkey()) return k;
    }
    return rt.pollKey();
}

}  // namespace vk::game
