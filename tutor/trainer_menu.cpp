// Placeholder definitions; replaced by the real module.
#include "tutor/trainer.hpp"

namespace vk::tutor {
TutorScreen trainerMenu(Tutor&) { return TutorScreen::MainMenuEntry; }
}  // namespace vk::tutor
