#include "common/game_scores.hpp"

#include "common/number_format.hpp"

namespace vk {

std::string gameScoreField(long score) {
    return score > 0 ? formatUsing("########", score) : std::string("   -----");
}

void drawGameScores(Runtime& rt, const SharedState& s) {
    long records = 0;
    long lasts = 0;
    for (int c = 1; c <= 4; ++c) {
        const int16_t record = s.flags[kGameRecordBase + c];
        const int16_t last = s.flags[kLastGameBase + c];
        rt.printAt(10 + c, 40, gameScoreField(record));
        rt.printAt(10 + c, 60, gameScoreField(last));
        records += record;
        lasts += last;
    }
    rt.printAt(15, 38, "   =======");
    rt.printAt(15, 58, "   =======");
    rt.printAt(16, 30, "  totals");
    rt.printAt(16, 40, gameScoreField(records));
    rt.printAt(16, 60, gameScoreField(lasts));
}

}  // namespace vk
