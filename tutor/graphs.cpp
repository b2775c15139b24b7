// Placeholder definitions; replaced by the real module.
#include "tutor/graphs.hpp"

namespace vk::tutor {
void drawGraphFrame(Tutor&, int, int, int) {}
void drawScreenFrame(Tutor&) {}
void drawGraphScale(Tutor&, int) {}
void resetGraphLevels(Tutor&) {}
void drawCategoryGraph(Tutor&) {}
void drawOverallGraph(Tutor&) {}
void drawKeyboard(Tutor&) {}
}  // namespace vk::tutor
