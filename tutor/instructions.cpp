// Placeholder definitions; replaced by the real module.
#include "tutor/instructions.hpp"

namespace vk::tutor {
void drawHelpBand(Tutor&, int, int) {}
void clearHelpBand(Tutor&) {}
void showInstructions(Tutor&) {}
void showBackspaceNote(Tutor&) {}
void showWrapNote(Tutor&) {}
}  // namespace vk::tutor
