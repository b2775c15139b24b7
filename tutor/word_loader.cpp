// Placeholder definitions; replaced by the real module.
#include "tutor/word_loader.hpp"

namespace vk::tutor {
void loadWordFile(Tutor&) {}
}  // namespace vk::tutor
