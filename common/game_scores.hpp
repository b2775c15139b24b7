// The figures of the Keys-GO! Score Card, which GAME shows after a game and CHARTS as
// its report 7: one rule for both, so that the two cards never disagree.
#pragma once
#include <string>

#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk {

// A score as the card writes it: nothing recorded and a negative result alike are dashes.
std::string gameScoreField(long score);

// The record and last game of each category on rows 11 to 14 (columns 40 and 60), the
// double rules on row 15 and the totals on row 16, in the colour set. The totals count
// negative results too and are summed wider than 16 bits, so four records near the top
// of the range do not overflow.
void drawGameScores(Runtime& rt, const SharedState& s);

}  // namespace vk
