// The AI Module: key ratings, speed scores, results and advancement.
#pragma once
#include "tutor/tutor_run.hpp"

namespace vk::tutor {

// Speed score 0-60 of a correct key; `previousRaw` is used again for a negative
// interval and receives the new raw score.
int16_t speedScore(double interval, int expertFactor, double& previousRaw);
// The rating slot a key index counts for (Shift slots in punctuation, shared pairs).
int ratingSlot(const SharedState& s, int keyIndex, int category);
// Changes one rating; a slot outside the ratings changes nothing.
void updateKeyRating(SharedState& s, int slot, bool correct, int16_t score);
int graphLevel(int rating);
void showResults(Tutor& t);
void checkAdvance(Tutor& t);

}  // namespace vk::tutor
