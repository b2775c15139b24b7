// Placeholder definitions; replaced by the real module.
#include "tutor/trainer.hpp"

namespace vk::tutor {
TutorScreen categoryMenu(Tutor&, bool) { return TutorScreen::TrainerMenu; }
}  // namespace vk::tutor
