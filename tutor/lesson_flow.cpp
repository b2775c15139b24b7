// Placeholder definitions; replaced by the real module.
#include "tutor/trainer.hpp"

namespace vk::tutor {
TutorScreen runLessonFlow(Tutor&) { return TutorScreen::CategoryFromFlow; }
}  // namespace vk::tutor
