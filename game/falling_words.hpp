// The falling-words wave: up to six words in their lanes fall one step a second while
// the player types them in any order.
#pragma once
#include <string>
#include <string_view>

#include "game/game_run.hpp"

namespace vk::game {

// Words of a wave: 6, fewer with lesson keys only early in the alphabet and symbols.
int fallingWordCount(int category, std::string_view keySetChoice, int pointer);
// Rows a word falls in one step: the wave number, one more when r is above 0.6.
int fallRows(int wave, double r);
// Column of a slot's lane.
constexpr int laneColumn(int slot) { return 12 * slot - 6; }
// A falling word has 3 to 12 characters and a first character no earlier word of the
// wave has (compared exactly).
bool fitsFallingWave(std::string_view word, std::string_view firstLetters);
// Tries of the word choice for one slot before the wave goes on with fewer words.
constexpr int kWordChoiceTries = 2000;

// Chooses and reveals the words, then runs the timing loop until the wave ends.
WaveEnd startFallingWave(Game& g);

}  // namespace vk::game
