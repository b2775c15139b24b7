// Which lesson and which word of it GAME shows next, for the falling words and the
// chase lines alike. The rules are pure functions of their random number; pickLesson and
// pickWord draw that number.
#pragma once
#include <string_view>

#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk::game {

// The lesson row for a category, key-set answer ("1" lesson keys only, else all keys),
// lesson pointer and r in [0, 1).
int lessonFor(int category, std::string_view keySetChoice, int pointer, double r);
// The word list index inside lesson row j's practice range (columns 2 and 3).
int wordIndexFor(int column2, int column3, double r);

int pickLesson(Runtime& rt, const SharedState& s, int category, std::string_view keySetChoice);
int pickWord(Runtime& rt, const SharedState& s, int lesson);

}  // namespace vk::game
