// Placeholder definitions; replaced by the real module.
#include "tutor/startup.hpp"

namespace vk::tutor {
TutorScreen startUp(Tutor&) { return TutorScreen::Exit; }
TutorScreen mainMenuEntry(Tutor&) { return TutorScreen::Exit; }
TutorScreen mainMenuHelp(Tutor&) { return TutorScreen::Exit; }
TutorScreen mainMenuKey(Tutor&) { return TutorScreen::Exit; }
TutorScreen handOver(Tutor&, TutorScreen to) { return to; }
void exitTutor(Tutor&) {}
}  // namespace vk::tutor
