// The tally at the end of a wave: words and bonus words counted down into the score,
// and after wave 12 the life bonus.
#pragma once
#include "game/game_run.hpp"

namespace vk::game {

// endWave; true when the game is over (wave 12 tallied with lives left), so the
// caller goes on with endGame instead of the next wave.
bool endWave(Game& g);

// Points of the tally, for the tests of the scoring rules.
constexpr int kWordPoints = 5;
constexpr int kBonusPoints = 10;
constexpr int kLifePoints = 100;

}  // namespace vk::game
