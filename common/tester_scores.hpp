// The tester score table: eight rows of seven fields, kept by TEST and shown (and
// zeroed) by CHARTS, travelling in shared flags slots 150 to 205.
#pragma once
#include <array>

#include "common/shared_state.hpp"

namespace vk {

// Fields of a row.
constexpr int kTestWords = 1;
constexpr int kTestErrors = 2;
constexpr int kTestAccuracy = 3;
constexpr int kAverageSpeed = 4;
constexpr int kBestSpeed = 5;
constexpr int kBestAccuracy = 6;
constexpr int kWordsTyped = 7;

// rows[test][field], tests 1 to 8, fields 1 to 7; reals while TEST computes them.
using TesterScoreTable = std::array<std::array<double, 8>, 9>;

// Slot 150 + 7 x (test - 1) + (field - 1).
constexpr int testerScoreSlot(int test, int field) { return kTesterScoreBase + 7 * (test - 1) + (field - 1); }

TesterScoreTable loadTesterScores(const SharedState& s);
// Each field rounded to a whole number, halves away from zero.
void storeTesterScores(SharedState& s, const TesterScoreTable& table);

}  // namespace vk
