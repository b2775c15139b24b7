// The tester score table to and from the shared block.
#include "common/tester_scores.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/number_format.hpp"

namespace vk {

TesterScoreTable loadTesterScores(const SharedState& s) {
    TesterScoreTable table{};
    for (int test = 1; test <= 8; ++test)
        for (int field = 1; field <= 7; ++field) table[test][field] = s.flags[testerScoreSlot(test, field)];
    return table;
}

void storeTesterScores(SharedState& s, const TesterScoreTable& table) {
    // A value past the 16-bit slots (a score computed from damaged data) is kept at
    // the nearest limit instead of wrapping around.
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    for (int test = 1; test <= 8; ++test)
        for (int field = 1; field <= 7; ++field)
            s.flags[testerScoreSlot(test, field)] =
                static_cast<int16_t>(roundHalfAway(std::clamp(table[test][field], lo, hi)));
}

}  // namespace vk
