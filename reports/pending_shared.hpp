// Stand-ins for pieces that move to common/; removed when they land there.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk {

using TesterScores = std::array<std::array<int16_t, 8>, 9>;  // rows 1-8, fields 1-7
using TitleList = std::array<std::string, 13>;                // slots 1-12

struct ScreenText {
    int row;
    int col;
    const char* text;
};

}  // namespace vk

#include <span>
namespace vk {
inline void drawTexts(Runtime& rt, std::span<const ScreenText> texts) {
    for (const ScreenText& t : texts) rt.printAt(t.row, t.col, t.text);
}
}  // namespace vk

#include <optional>
namespace vk {
TesterScores loadTesterScores(const SharedState& s);
void storeTesterScores(SharedState& s, const TesterScores& t);
TitleList readTitleList(Runtime& rt);

enum class LearningClass { Fast, Medium, Slow, NotLearned, None };
LearningClass learningClass(int level);
std::optional<int> bestSpeedWithNoErrors(const SharedState& s, int c);
}  // namespace vk
