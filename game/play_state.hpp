// The state of one game being played: waves, score, lives, the chaser.
#pragma once

namespace vk::game {

struct PlayState {};

}  // namespace vk::game
