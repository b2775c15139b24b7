// Placeholder definitions; replaced by the real module.
#include "tutor/exercise_engine.hpp"

namespace vk::tutor {
void runExercise(Tutor&) {}
void drawTypingBox(Tutor&) {}
BoxGeometry boxGeometry(int, int) { return {}; }
void promptBegin(Tutor&) {}
int promptContinue(Tutor&) { return 0; }
int flushAndWaitKey(Tutor&) { return 0; }
int waitKey(Tutor&) { return 0; }
}  // namespace vk::tutor
