// GAME's loader of the chosen category's word file and the key-set question.
#pragma once
#include <string>

#include "game/game_run.hpp"

namespace vk::game {

// Loads run.wordFile unless the shared word list holds it already. Esc while it loads
// leaves the loaded-category slot 0. A missing or unusable file is a FatalError.
void loadWordFile(Game& g);

// Asks whether to play with the lesson keys only or all keys of the category and
// leaves "1" or "2" in run.keySetChoice; false (choice empty) when the player left
// with Esc.
bool askKeySet(Game& g);

// Row 17 of the key-set help for `completed` lessons.
std::string lessonsCompletedLine(int completed);

}  // namespace vk::game
