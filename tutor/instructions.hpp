// Instruction texts, the two notes and the help band.
#pragma once
#include <span>
#include <string_view>

#include "tutor/tutor_run.hpp"

namespace vk::tutor {

void drawHelpBand(Tutor& t, int top, int height);
void clearHelpBand(Tutor& t);
void showInstructions(Tutor& t);
void showBackspaceNote(Tutor& t);
void showWrapNote(Tutor& t);

// The instruction text of a category, box mode and lesson: its first screen row and
// its lines, one per row. Empty (no lines) for a category or box mode that has none.
struct InstructionText {
    int firstRow = 0;
    std::span<const std::string_view> lines;
};
InstructionText instructionText(int category, int boxMode, int lesson);

}  // namespace vk::tutor
