// Exercise texts: lesson lines, drill lines, focus keys and clearing.
#pragma once
#include "tutor/tutor_run.hpp"

namespace vk::tutor {

void fillLessonLine(Tutor& t);
void fillDrillLine(Tutor& t);
void selectFocusKeys(Tutor& t);
void showFocusKeys(Tutor& t);
void clearBoxText(Tutor& t);
void clearWorkArea(Runtime& rt);
// Punctuation lessons whose practice lines are sentences (two blanks after a mark).
bool practisesSentences(int lesson);
// The drill start row of the category (18, 7, 5, 1).
int drillStartRow(int category);
// The row the drill cycle wraps to (5, 1, 5, 1).
int firstDrillRow(int category);
// Four key texts empty, four rows 0 (a word file load and the start of the drills).
void clearFocusSlots(DrillState& drill);

}  // namespace vk::tutor
