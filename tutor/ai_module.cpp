// Placeholder definitions; replaced by the real module.
#include "tutor/ai_module.hpp"

namespace vk::tutor {
int16_t speedScore(double, int, double&) { return 0; }
int ratingSlot(const SharedState&, int keyIndex, int) { return keyIndex; }
void updateKeyRating(SharedState&, int, bool, int16_t) {}
int graphLevel(int) { return 0; }
void showResults(Tutor&) {}
void checkAdvance(Tutor&) {}
}  // namespace vk::tutor
