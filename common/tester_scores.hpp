// The tester score table: eight rows of seven fields, kept by TEST and shown (and
// zeroed) by CHARTS, travelling in shared flags slots 150 to 205.
#pragma once
#include <array>

#include "common/shared_state.hpp"

namespace vk {

// Fields of a row, numbered from 1 as the table and its slots count them.
enum TesterField : int { kTestWords = 1, kTestErrors, kTestAccuracy, kAverageSpeed, kBestSpeed, kBestAccuracy, kWordsTyped };

// rows[test][field], tests 1 to 8, fields 1 to 7; reals while TEST computes them.
using TesterScoreTable = std::array<std::array<double, 8>, 9>;

// Slot 150 + 7 x (test - 1) + (field - 1).
constexpr int testerScoreSlot(int test, int field) { return kTesterScoreBase + 7 * (test - 1) + (field - 1); }

TesterScoreTable loadTesterScores(const SharedState& s);
// Each field rounded to a whole number, halves away from zero.
void storeTesterScores(SharedState& s, const TesterScoreTable& table);

}  // namespace vk
