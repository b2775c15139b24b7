// The bar graph of every key's graph level with its label line: TUTOR shows it below
// the Typing Trainer menu, CHARTS as its progress graph, each at its own rows.
#pragma once
#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk {

// The label line from column 4: character k labels the key of shared progress slot k.
void drawKeyLabelLine(Runtime& rt, int row);

// The labelled bottom line of the frame at bottomRow (green), the label line above it,
// and a bar of "░" (light red) above the label line for every slot 1-73 with a level
// of 1 or more, 10 cells at the most. True when any slot holds a level other than 0.
// Afterwards colour 15 on 0.
bool drawKeyBarGraph(Runtime& rt, const SharedState& s, int bottomRow);

}  // namespace vk
