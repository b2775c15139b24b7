// The progress chart of the command line: speed and accuracy by day, per category,
// from the progress log, in block characters within 80 columns.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/progress_log.hpp"

namespace vk {

// The groups of the chart: categories 1 to 4, and 5 for tests 1 to 4, which type
// paragraphs of no category. Games score points, not speed: they are in no group.
constexpr int kTesterGroup = 5;
std::string chartGroupName(int group);
int chartGroupOf(const ProgressEntry& e);  // 0: none
// "alphabet", "Number Keys", "3", "tester" ...; nullopt for none of them.
std::optional<int> chartGroupNamed(const std::string& text);

// The chart of one group, or "" when the log holds no result of it.
std::string progressChart(const std::vector<ProgressEntry>& entries, int group);

}  // namespace vk
