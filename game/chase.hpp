// The chase wave: three lines of words typed left to right into a dotted trail that
// the chaser "<" eats behind the player.
#pragma once
#include <cstdint>

#include "game/game_run.hpp"

namespace vk::game {

// Seconds the chaser waits after the typing begins: 22 - 4 x wave, at least 3.
int chaseStartDelay(int wave);
// The step time of a chase wave: halved for every chase wave above 2.
float chaseStepTime(float stepTime, int wave);
// What a typed character of a line leaves behind: a dot at an even position, else a blank.
uint8_t trailCode(int position);
// A word of a chase line is a bonus word when its random number is above 0.8.
constexpr bool isChaseBonus(double r) { return r > 0.8; }
// The colour byte of a bonus word on the screen (black on white).
constexpr uint8_t kBonusAttr = 112;
// Picks per line before a line is taken as full, so that a word file of empty entries
// cannot keep the choice going.
constexpr int kChaseLinePicks = 500;

// Chooses the three lines and shows them as blocks (at the end of a falling wave).
void prepareChaseText(Game& g);
// Reveals the lines and runs the typing and the chaser until the wave ends.
WaveEnd startChaseWave(Game& g);

}  // namespace vk::game
