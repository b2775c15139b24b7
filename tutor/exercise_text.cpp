// Placeholder definitions; replaced by the real module.
#include "tutor/exercise_text.hpp"

namespace vk::tutor {
void fillLessonLine(Tutor&) {}
void fillDrillLine(Tutor&) {}
void selectFocusKeys(Tutor&) {}
void showFocusKeys(Tutor&) {}
void clearBoxText(Tutor&) {}
void clearWorkArea(Tutor&) {}
int drillStartRow(int) { return 1; }
}  // namespace vk::tutor
