// TUTOR's loadWordFile with its loading screen and key checks.
#pragma once
#include "tutor/tutor_run.hpp"

namespace vk::tutor {

// Loads run.category's word file unless it is in memory; leaves the loaded-category
// slot 0 when the user broke the load off, and run.pendingChoice.
void loadWordFile(Tutor& t);

}  // namespace vk::tutor
