// Graphs, frames and keyboard pictures.
#pragma once
#include "tutor/tutor_run.hpp"

namespace vk::tutor {

void drawGraphFrame(Tutor& t, int top, int height, int innerWidth);
void drawScreenFrame(Tutor& t);
void drawGraphScale(Tutor& t, int scaleColumn);
void resetGraphLevels(Tutor& t);
void drawCategoryGraph(Tutor& t);
void drawOverallGraph(Tutor& t);
void drawKeyboard(Tutor& t);

}  // namespace vk::tutor
