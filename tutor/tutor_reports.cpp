// Placeholder definitions; replaced by the real module.
#include "tutor/trainer.hpp"

namespace vk::tutor {
void showStatusReport(Tutor&) {}
void showCategoryReport(Tutor&) {}
}  // namespace vk::tutor
