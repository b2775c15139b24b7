// Stand-in for the one form of fixed screen texts that moves to common/; removed
// when it lands there.
#pragma once
#include <span>

#include "common/runtime.hpp"

namespace vk {

struct ScreenText {
    int row;
    int col;
    const char* text;
};

inline void drawTexts(Runtime& rt, std::span<const ScreenText> texts) {
    for (const ScreenText& t : texts) rt.printAt(t.row, t.col, t.text);
}

}  // namespace vk
