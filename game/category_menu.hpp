// GAME's start, its category menu and the category selection.
#pragma once
#include "game/game_run.hpp"

namespace vk::game {

// Everything before the first screen: the record from the shared block, then the
// typed-ahead key (a digit selects at once, Esc leaves, anything else shows the menu).
GameScreen gameStart(Game& g);
// The menu as a first visit shows it, its help included.
GameScreen categoryMenuFirst(Game& g);
// The way back to the menu from a game, the key-set question or a broken-off load.
GameScreen returnToCategoryMenu(Game& g);
// Selection of run.selectDigit: the word file, the key-set question, then a new game.
GameScreen selectCategory(Game& g);

// The sound line of the menu help for the current sound-off slot.
const char* soundLine(const SharedState& s);

}  // namespace vk::game
