// Placeholder definitions; replaced by the real module.
#include "tutor/history.hpp"

namespace vk::tutor {
void enterName(Tutor&) {}
void loadHistory(Tutor&) {}
void saveHistory(Tutor&) {}
TutorScreen eraseHistory(Tutor&) { return TutorScreen::TrainerMenu; }
void loadStartFile(Tutor&) {}
std::string historyText(const SharedState&) { return {}; }
std::string freshHistoryText() { return {}; }
}  // namespace vk::tutor
