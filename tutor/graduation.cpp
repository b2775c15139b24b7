// Placeholder definitions; replaced by the real module.
#include "tutor/trainer.hpp"

namespace vk::tutor {
TutorScreen showGraduation(Tutor&) { return TutorScreen::TrainerMenu; }
}  // namespace vk::tutor
