// Instruction texts, the two notes and the help band.
#pragma once
#include "tutor/tutor_run.hpp"

namespace vk::tutor {

void drawHelpBand(Tutor& t, int top, int height);
void clearHelpBand(Tutor& t);
void showInstructions(Tutor& t);
void showBackspaceNote(Tutor& t);
void showWrapNote(Tutor& t);

}  // namespace vk::tutor
